/*
 * Builds the value-compared view models from the store's current state. Each fromStore reads the
 * control map by id, copies the records it needs, and skips ids the map lacks instead of failing.
 * Models that act on the store get a Dispatch from dispatchOf. Tree and ancestor walks are
 * bounded, by nesting depth and by the control count, so a malformed parent or child graph still
 * ends. pagePlatform maps the page control's platform attribute to the enum and otherwise falls
 * back to the host platform.
 */
#include "state/view_models.h"

#include "state/control_tree.h"
#include "state/store.h"

namespace {

// The returned function holds only a reference to the store, so it works only while the store
// lives; a model that keeps it must not outlive its store.
Dispatch dispatchOf(const Store& store) {
    // Selections are made from a store the widgets may change through.
    Store& mutableStore = const_cast<Store&>(store);
    return [&mutableStore](const AppAction& action) { return mutableStore.dispatch(action); };
}

}  // namespace

// Empty only when the id itself is missing. Children whose ids are not in the map are dropped
// without error, so child ids [a, b] with only b present give one child.
std::optional<ControlViewModel> ControlViewModel::fromStore(const Store& store, const QString& id) {
    const ControlMap& controls = store.state().controls;
    const auto it = controls.constFind(id);
    if (it == controls.constEnd()) {
        return std::nullopt;
    }
    ControlViewModel model{*it, {}, dispatchOf(store)};
    // The count of child ids is an upper bound on the children kept, since missing ones are
    // skipped.
    model.children.reserve(it->childIds().size());
    for (const QString& childId : it->childIds()) {
        const auto child = controls.constFind(childId);
        if (child != controls.constEnd()) {
            model.children.push_back(*child);
        }
    }
    return model;
}

// Keeps the order of ids and drops ids with no control, so ids [x, y, z] with y removed give two
// views.
ControlsViewModel ControlsViewModel::fromStore(const Store& store, const QStringList& ids) {
    ControlsViewModel model;
    model.controlViews.reserve(ids.size());
    for (const QString& id : ids) {
        if (auto view = ControlViewModel::fromStore(store, id)) {
            model.controlViews.push_back(std::move(*view));
        }
    }
    return model;
}

namespace {

// Depth counts from 0 at the given control. At kMaxControlDepth the control is kept but its
// children are not read, so with a limit of 2 a tree has at most three levels.
ControlTreeViewModel treeBelow(const ControlMap& controls, const Control& control, int depth) {
    ControlTreeViewModel model{control, {}};
    if (depth == kMaxControlDepth) {
        return model;
    }
    for (const QString& childId : control.childIds()) {
        const auto child = controls.constFind(childId);
        // A missing or invisible child is left out together with its whole subtree.
        if (child != controls.constEnd() && child->isVisible()) {
            model.children.push_back(treeBelow(controls, *child, depth + 1));
        }
    }
    return model;
}

}  // namespace

ControlTreeViewModel ControlTreeViewModel::fromStore(const Store& store, const Control& control) {
    // Like a build, the tree read stops at the deepest nesting the shell builds.
    return treeBelow(store.state().controls, control, 0);
}

ControlAncestorViewModel ControlAncestorViewModel::fromStore(const Store& store, const QString& id,
                                                             const QString& ancestorType) {
    const ControlMap& controls = store.state().controls;
    // Lowered once, outside the loop, so ancestorType "Row" matches a control of type "row".
    const QString wanted = ancestorType.toLower();
    ControlAncestorViewModel model;
    auto current = controls.constFind(id);
    // Parent ids are the server's word and may go round in a circle: no walk is longer than the
    // tree.
    for (qsizetype steps = 0; steps < controls.size() && current != controls.constEnd() &&
                              !current->pid().isEmpty();
         ++steps) {
        const auto parent = controls.constFind(current->pid());
        if (parent == controls.constEnd()) {
            break;
        }
        // Set before the type check. If no parent matches, the result is the last parent reached,
        // which is the topmost. An unknown id or an empty pid on the first control leaves ancestor
        // empty.
        model.ancestor = *parent;
        if (parent->type().toLower() == wanted) {
            break;
        }
        current = parent;
    }
    return model;
}

PageArgsModel PageArgsModel::fromStore(const Store& store) {
    return {store.state().pageUri, store.state().assetsDir};
}

PageSizeViewModel PageSizeViewModel::fromStore(const Store& store) {
    return {store.state().size, sizeBreakpoints()};
}

// Takes a non-const store because the model keeps its address in dispatchTarget, which equality
// compares.
PageMediaViewModel PageMediaViewModel::fromStore(Store& store) {
    const AppState& state = store.state();
    return {state.isRegistered, state.size, state.displayBrightness, state.media, &store,
            dispatchOf(store)};
}

RoutesViewModel RoutesViewModel::fromStore(const Store& store) {
    const AppState& state = store.state();
    RoutesViewModel model;
    // value() gives a default-constructed Control when the page is missing, so the loop below then
    // has no children to read.
    model.page = state.controls.value(kPageControlId);
    model.isLoading = state.isLoading;
    model.error = state.error;
    // Only the first offstage child contributes overlays. No offstage child is ever added to
    // views, whether it is visible or not.
    bool offstageSeen = false;
    for (const QString& childId : model.page.childIds()) {
        const auto child = state.controls.constFind(childId);
        if (child == state.controls.constEnd()) {
            continue;
        }
        // Exact, case-sensitive type match, unlike the ancestor lookup.
        if (child->type() == QLatin1String("offstage")) {
            if (!offstageSeen) {
                offstageSeen = true;
                for (const QString& id : child->childIds()) {
                    const auto overlay = state.controls.constFind(id);
                    if (overlay != state.controls.constEnd() && overlay->isVisible()) {
                        model.offstageControls.push_back(*overlay);
                    }
                }
            }
        } else if (child->isVisible()) {
            model.views.push_back(*child);
        }
    }
    return model;
}

// Chosen at compile time; every OS other than Windows and macOS is reported as linux.
PagePlatform hostPlatform() {
#if defined(Q_OS_WIN)
    return PagePlatform::windows;
#elif defined(Q_OS_MACOS)
    return PagePlatform::macOS;
#else
    return PagePlatform::linux;
#endif
}

// A missing page or attribute gives an empty name, which matches no entry and falls through to the
// host platform. "iOS" matches "ios" after lowering.
PagePlatform pagePlatform(const Store& store) {
    const QString name = store.state()
                             .controls.value(kPageControlId)
                             .attrString(QStringLiteral("platform"), QString())
                             .value_or(QString())
                             .toLower();
    // Keys are lower case because the name has been lowered; the table is scanned in order.
    static const std::pair<const char*, PagePlatform> platforms[] = {
        {"android", PagePlatform::android}, {"fuchsia", PagePlatform::fuchsia},
        {"ios", PagePlatform::iOS},         {"linux", PagePlatform::linux},
        {"macos", PagePlatform::macOS},     {"windows", PagePlatform::windows},
    };
    for (const auto& [platformName, platform] : platforms) {
        if (name == QLatin1String(platformName)) {
            return platform;
        }
    }
    return hostPlatform();
}
