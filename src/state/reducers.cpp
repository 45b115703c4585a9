/*
 * Computes the next application state for each action. A visitor with one call operator per action
 * type changes the state in place, records the touched control ids in an optional change set and
 * appends effects for the session. Page events (size, brightness, media, window) touch the page
 * record and queue server messages only once the page is live. Actions that add controls check
 * insert positions first, log their changes in an undo record, then search for loops from the
 * added controls and restore the map before throwing.
 */
#include "state/reducers.h"

#include "state/control_tree.h"
#include "base/json_writer.h"
#include "base/debug_print.h"
#include "base/number_text.h"

namespace {

const QString kPageTarget = QStringLiteral("page");

QString brightnessName(Brightness brightness) {
    return brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

QString sizeText(const QSizeF& size) {
    return QStringLiteral("Size(%1, %2)").arg(realToText(size.width()), realToText(size.height()));
}

// Attribute changes of the page, applied here when `local`, and always sent to the server only.
void setPageProps(AppState& state, Effects& effects, ChangedControls* changed,
                  std::vector<ControlAttr> values, bool local) {
    // Precondition: the page record exists; every caller reaches this only after pageIsLive has
    // confirmed it.
    ControlPropsUpdate update{kPageControlId, std::move(values)};
    if (local) {
        const auto page = state.controls.constFind(kPageControlId);
        ControlAttrs attrs = page->attrs();
        for (const ControlAttr& value : update.values) {
            attrs.insert(value.name, value.value);
        }
        // The page record is replaced by a changed copy, so only the page id is reported as
        // changed.
        state.controls.insert(kPageControlId, page->copyWith(std::nullopt, std::move(attrs)));
        if (changed) {
            changed->add(kPageControlId);
        }
    }
    effects.push_back(SendControlProps{std::move(update)});
}

void sendPageEvent(Effects& effects, const QString& name, const QString& data) {
    effects.push_back(SendPageEvent{kPageTarget, name, data});
}

void sendRouteChangeEvent(Effects& effects, const QString& route) {
    // The route reaches the server first as a page attribute, then as a route_change event, in
    // that order in the effect list.
    effects.push_back(
        SendControlProps{{kPageControlId, {{QStringLiteral("route"), route}}}});
    sendPageEvent(effects, QStringLiteral("route_change"), route);
}

bool pageIsLive(const AppState& state) {
    // Before registration ends, or while the tree lacks the page record, page events are not
    // forwarded; the reducers only remember the new values.
    return !state.isLoading && state.controls.contains(kPageControlId);
}

void checkBatch(const PageControlsBatchPayload& batch) {
    // Every add message of a batch is validated up front, so a bad "at" throws before the first
    // message has changed the map.
    for (const Message& message : batch.messages) {
        if (const auto* add = std::get_if<AddPageControlsPayload>(&message.payload)) {
            checkInsertPositions(add->controls);
        }
    }
}

// changed may be null, so every report of a changed id is guarded by a check.
struct Reducer {
    AppState& state;
    Effects& effects;
    ChangedControls* changed;

    void operator()(const PageLoadAction& action) {
        state.pageUri = action.pageUri;
        state.assetsDir = action.assetsDir;
        // Loading stays on until a registration answer arrives; the first route seen in that time
        // starts the session.
        state.isLoading = true;
    }

    void operator()(const SetPageRouteAction& action) {
        const auto page = state.controls.constFind(kPageControlId);
        if (page != state.controls.constEnd()) {
            ControlAttrs attrs = page->attrs();
            attrs.insert(QStringLiteral("route"), action.route);
            state.controls.insert(kPageControlId, page->copyWith(std::nullopt, std::move(attrs)));
            if (changed) {
                changed->add(kPageControlId);
            }
            // Three cases. The first route while loading starts the session; a later route while
            // still loading is buffered as the deep link; once loaded, it goes to the server at
            // once. Example: routes "/" then "/a" before registration: "/" starts the session and
            // "/a" is buffered. Without a page record, only the route is stored.
            if (state.route.isEmpty() && state.isLoading) {
                debugPrint(QStringLiteral("Registering web client with route: %1").arg(action.route));
                effects.push_back(StartSession{action.route, pageNameFromUri(state.pageUri)});
            } else if (state.isLoading) {
                state.deepLinkingRoute = action.route;
            } else {
                debugPrint(QStringLiteral("New page route: %1").arg(action.route));
                sendRouteChangeEvent(effects, action.route);
            }
        }
        // Stored after the branch so the empty-route test above sees the previous route.
        state.route = action.route;
    }

    void operator()(const PageSizeChangeAction& action) {
        debugPrint(QStringLiteral("New page size: %1").arg(sizeText(action.size)));
        if (pageIsLive(state)) {
            std::vector<ControlAttr> values{
                {QStringLiteral("width"), realToText(action.size.width())},
                {QStringLiteral("height"), realToText(action.size.height())},
            };
            if (action.windowMedia) {
                for (ControlAttr& value : windowMediaEventProps(*action.windowMedia)) {
                    values.push_back(std::move(value));
                }
            }
            // Local: width, height and window media are written into the page record as well as
            // sent.
            setPageProps(state, effects, changed, std::move(values), true);
            // The resized event data is a JSON object holding the width and height as numbers.
            JsonWriter json;
            json.startObject();
            json.key("width");
            json.real(action.size.width());
            json.key("height");
            json.real(action.size.height());
            json.endObject();
            sendPageEvent(effects, QStringLiteral("resized"), json.toString());
        }
        // Registration flag and size are recorded even when the page is not live yet.
        state.isRegistered = true;
        state.size = action.size;
    }

    void operator()(const PageBrightnessChangeAction& action) {
        const QString brightness = brightnessName(action.brightness);
        debugPrint(QStringLiteral("New platform brightness: %1").arg(brightness));
        if (pageIsLive(state)) {
            // Not local: the page record keeps its old value; the new one is kept in
            // displayBrightness and sent to the server.
            setPageProps(state, effects, changed, {{QStringLiteral("platformbrightness"), brightness}},
                         false);
            sendPageEvent(effects, QStringLiteral("platformBrightnessChange"), brightness);
        }
        state.displayBrightness = action.brightness;
    }

    void operator()(const PageMediaChangeAction& action) {
        const QString media = action.media.toJson();
        debugPrint(QStringLiteral("New page media: %1").arg(media));
        if (pageIsLive(state)) {
            setPageProps(state, effects, changed, {{QStringLiteral("media"), media}}, false);
            sendPageEvent(effects, QStringLiteral("mediaChange"), media);
        }
        state.media = action.media;
    }

    void operator()(const WindowEventAction& action) {
        debugPrint(QStringLiteral("Window event: %1").arg(action.eventName));
        if (pageIsLive(state)) {
            setPageProps(state, effects, changed, windowMediaEventProps(action.windowMedia), true);
            sendPageEvent(effects, QStringLiteral("window_event"), action.eventName);
        }
    }

    void operator()(const PageReconnectingAction& action) {
        state.isLoading = true;
        state.error.clear();
        state.reconnectDelayMs = action.delayMs;
    }

    void operator()(const RegisterWebClientAction& action) {
        const RegisterWebClientResponse& response = action.response;
        // An empty error string counts as no error. With an error, loading stays on only when the
        // answer marks the app inactive.
        if (response.error && !response.error->isEmpty()) {
            state.isLoading = response.appInactive;
            state.reconnectDelayMs = 0;
            state.error = *response.error;
            return;
        }
        if (!response.session) {
            // Both checks throw before any field changes, so a refused answer leaves the state as
            // it was.
            throw ReducerError("A registration answer without error has no session");
        }
        const ControlMap& tree = response.session->controls;
        // The whole received tree is searched for loops before it replaces the map.
        if (const std::optional<QString> looped = findControlLoop(tree)) {
            throw ReducerError("Control " + looped->toStdString() +
                               " would be its own ancestor; the session's tree is dropped");
        }
        if (!state.deepLinkingRoute.isEmpty()) {
            debugPrint(QStringLiteral("Sending buffered deep link route: %1")
                           .arg(state.deepLinkingRoute));
            // The route buffered while loading goes out now that the session exists, and is
            // cleared below.
            sendRouteChangeEvent(effects, state.deepLinkingRoute);
        }
        state.isLoading = false;
        state.deepLinkingRoute.clear();
        state.reconnectDelayMs = 0;
        state.sessionId = response.session->id;
        state.error.clear();
        state.controls = response.session->controls;
        // The whole map was replaced, so the change is reported as all rather than id by id.
        if (changed) {
            changed->all = true;
        }
    }

    void operator()(const AppBecomeActiveAction&) {
        effects.push_back(RegisterAgain{});
        state.error.clear();
    }

    void operator()(const AppBecomeInactiveAction&) {
        state.isLoading = true;
        state.error.clear();
    }

    void operator()(const SessionCrashedAction& action) { state.error = action.payload.message; }

    void operator()(const InvokeMethodAction& action) {
        const InvokeMethodPayload& call = action.payload;
        QStringList arguments;
        for (auto it = call.arguments.cbegin(); it != call.arguments.cend(); ++it) {
            // The arguments are joined as "key: value" only for the debug line; the effect carries
            // the payload unchanged.
            arguments << it.key() + QStringLiteral(": ") + it.value();
        }
        debugPrint(QStringLiteral("InvokeMethodAction: %1 (controlId: %2) ({%3})")
                       .arg(call.methodName, call.controlId, arguments.join(QStringLiteral(", "))));
        effects.push_back(InvokeMethod{call});
    }

    void operator()(const AddPageControlsAction& action) {
        // Add, then trim, both into the same undo record, so a loop found afterwards restores the
        // trimmed records too.
        checkInsertPositions(action.payload.controls);
        ControlMapUndo undo;
        addControls(state.controls, action.payload.controls, changed, &undo);
        removeControls(state.controls, action.payload.trimIds, changed, &undo);
        refuseLoops(undo, addedIds(action.payload.controls));
    }

    void operator()(const ReplacePageControlsAction& action) {
        checkInsertPositions(action.payload.controls);
        ControlMapUndo undo;
        // Removal or cleaning comes before adding. With remove false, the listed controls stay but
        // lose their descendants before the new controls are linked in.
        if (action.payload.remove) {
            removeControls(state.controls, action.payload.ids, changed, &undo);
        } else {
            cleanControls(state.controls, action.payload.ids, changed, &undo);
        }
        addControls(state.controls, action.payload.controls, changed, &undo);
        refuseLoops(undo, addedIds(action.payload.controls));
    }

    void operator()(const PageControlsBatchAction& action) {
        checkBatch(action.payload);
        // One undo record serves every message of the batch, so a loop anywhere takes the whole
        // batch back. Message kinds not named below are skipped.
        ControlMapUndo undo;
        QStringList added;
        for (const Message& message : action.payload.messages) {
            std::visit(
                [&](const auto& payload) {
                    using Payload = std::decay_t<decltype(payload)>;
                    if constexpr (std::is_same_v<Payload, AddPageControlsPayload>) {
                        addControls(state.controls, payload.controls, changed, &undo);
                        removeControls(state.controls, payload.trimIds, changed, &undo);
                        added << addedIds(payload.controls);
                    } else if constexpr (std::is_same_v<Payload, UpdateControlPropsPayload>) {
                        changeProps(state.controls, payload.props, changed, &undo);
                    } else if constexpr (std::is_same_v<Payload, CleanControlPayload>) {
                        cleanControls(state.controls, payload.ids, changed, &undo);
                    } else if constexpr (std::is_same_v<Payload, RemoveControlPayload>) {
                        removeControls(state.controls, payload.ids, changed, &undo);
                    }
                },
                message.payload);
        }
        refuseLoops(undo, added);
    }

    // Only added child lists can close a loop, so the search starts at the added controls.
    // A loop found takes the whole message back.
    void refuseLoops(const ControlMapUndo& undo, const QStringList& added) {
        if (const std::optional<QString> looped = findControlLoop(state.controls, added)) {
            undo.restore(state.controls);
            throw ReducerError("Control " + looped->toStdString() +
                               " would be its own ancestor; the message is dropped");
        }
    }

    // The ids of the given controls in their order, duplicates kept.
    static QStringList addedIds(const std::vector<Control>& controls) {
        QStringList ids;
        ids.reserve(static_cast<qsizetype>(controls.size()));
        for (const Control& control : controls) {
            ids << control.id();
        }
        return ids;
    }

    void operator()(const UpdateControlPropsAction& action) {
        // The single-message actions apply directly, with no undo record and no loop search.
        changeProps(state.controls, action.payload.props, changed);
    }
    void operator()(const AppendControlPropsAction& action) {
        appendProps(state.controls, action.payload.props, changed);
    }
    void operator()(const CleanControlAction& action) {
        cleanControls(state.controls, action.payload.ids, changed);
    }
    void operator()(const RemoveControlAction& action) {
        removeControls(state.controls, action.payload.ids, changed);
    }
};

}  // namespace

QString pageNameFromUri(const std::optional<QUrl>& pageUri) {
    if (!pageUri) {
        return QString();
    }
    // Example: "/apps/demo/extra/" is trimmed to "apps/demo/extra" and gives "apps/demo". "/demo"
    // gives "demo", and an empty path gives an empty name.
    QString path = pageUri->path();
    if (path.startsWith(QLatin1Char('/'))) {
        path.remove(0, 1);
    }
    if (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    const QStringList parts = path.split(QLatin1Char('/'));
    if (!path.isEmpty() && parts.size() > 1) {
        return parts.at(0) + QLatin1Char('/') + parts.at(1);
    }
    return path;
}

void reduceInPlace(AppState& state, const AppAction& action, Effects& effects,
                   ChangedControls* changed) {
    // std::visit calls the Reducer operator that matches the action's type.
    std::visit(Reducer{state, effects, changed}, action);
}

AppState appReducer(const AppState& state, const AppAction& action, Effects& effects,
                    ChangedControls* changed) {
    // The reducer works on a copy, so a throw leaves the caller's state untouched.
    AppState next = state;
    reduceInPlace(next, action, effects, changed);
    return next;
}
