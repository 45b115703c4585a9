/*
 * Declares the store's action records, the AppAction variant over them and the mapping from server
 * messages to actions. The first seven records hold client-side inputs such as the page URI,
 * route, size, brightness, media, window events and reconnect delay. The other twelve each match
 * one server message kind, and actionForMessage produces them.
 */
#pragma once

#include <QSizeF>
#include <QUrl>

#include <optional>
#include <variant>

#include "base/window_media_data.h"
#include "protocol/message.h"
#include "style/brightness.h"

// Every change of the store is one of these plain records, dispatched on the store.

struct PageLoadAction {
    QUrl pageUri;
    QString assetsDir;
};
struct SetPageRouteAction {
    QString route;
};
struct PageSizeChangeAction {
    QSizeF size;
    std::optional<WindowMediaData> windowMedia;
};
struct PageBrightnessChangeAction {
    // Defaults to light until a change says otherwise.
    Brightness brightness = Brightness::light;
};
struct PageMediaChangeAction {
    PageMediaData media;
};
struct WindowEventAction {
    QString eventName;
    WindowMediaData windowMedia;
};
struct PageReconnectingAction {
    // Zero unless the dispatcher sets a delay.
    int delayMs = 0;
};
struct RegisterWebClientAction {
    RegisterWebClientResponse response;
};
// Empty records: the variant alternative alone tells what happened.
struct AppBecomeActiveAction {};
struct AppBecomeInactiveAction {};
struct SessionCrashedAction {
    SessionCrashedPayload payload;
};
struct InvokeMethodAction {
    InvokeMethodPayload payload;
};
struct AddPageControlsAction {
    AddPageControlsPayload payload;
};
struct ReplacePageControlsAction {
    ReplacePageControlsPayload payload;
};
struct PageControlsBatchAction {
    PageControlsBatchPayload payload;
};
struct UpdateControlPropsAction {
    UpdateControlPropsPayload payload;
};
struct AppendControlPropsAction {
    AppendControlPropsPayload payload;
};
struct CleanControlAction {
    CleanControlPayload payload;
};
struct RemoveControlAction {
    RemoveControlPayload payload;
};

using AppAction =
    std::variant<PageLoadAction, SetPageRouteAction, PageSizeChangeAction,
                 PageBrightnessChangeAction, PageMediaChangeAction, WindowEventAction,
                 PageReconnectingAction, RegisterWebClientAction, AppBecomeActiveAction,
                 AppBecomeInactiveAction, SessionCrashedAction, InvokeMethodAction,
                 AddPageControlsAction, ReplacePageControlsAction, PageControlsBatchAction,
                 UpdateControlPropsAction, AppendControlPropsAction, CleanControlAction,
                 RemoveControlAction>;

// The store action for a message from the server; none for "pageEventFromWeb".
std::optional<AppAction> actionForMessage(Message message);
