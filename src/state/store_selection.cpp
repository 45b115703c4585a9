/*
 * Factories for store selections. Each passes the store, a selector that derives an optional view
 * model from the store's current state, and the change callback. Some also pass the control ids to
 * watch and a true flag, which the tree case's comment ties to hearing every change.
 */
#include "state/store_selection.h"

std::unique_ptr<StoreSelection<ControlsViewModel>> withControls(
    Store& store, const QStringList& ids, StoreSelection<ControlsViewModel>::OnChange onChange) {
    return std::make_unique<StoreSelection<ControlsViewModel>>(
        store,
        [ids](const Store& s) -> std::optional<ControlsViewModel> {
            // Any listed id missing from the map yields no model, so a model is built only when
            // all listed controls are present.
            for (const QString& id : ids) {
                if (!s.state().controls.contains(id)) {
                    return std::nullopt;
                }
            }
            return ControlsViewModel::fromStore(s, ids);
        },
        std::move(onChange), ids);
}

std::unique_ptr<StoreSelection<ControlTreeViewModel>> withControlTree(
    Store& store, const Control& control, StoreSelection<ControlTreeViewModel>::OnChange onChange) {
    // A tree reads every descendant, which may come and go: it hears every change.
    return std::make_unique<StoreSelection<ControlTreeViewModel>>(
        store,
        [control](const Store& s) -> std::optional<ControlTreeViewModel> {
            // The control passed in, captured by value, stands in when its id is no longer in the
            // map.
            const auto current = s.state().controls.constFind(control.id());
            return ControlTreeViewModel::fromStore(
                s, current != s.state().controls.constEnd() ? *current : control);
        },
        std::move(onChange), QStringList(), true);
}

std::unique_ptr<StoreSelection<ControlAncestorViewModel>> withControlAncestor(
    Store& store, const QString& id, const QString& ancestorType,
    StoreSelection<ControlAncestorViewModel>::OnChange onChange) {
    return std::make_unique<StoreSelection<ControlAncestorViewModel>>(
        store,
        [id, ancestorType](const Store& s) -> std::optional<ControlAncestorViewModel> {
            // No model while the control itself is absent from the map.
            if (!s.state().controls.contains(id)) {
                return std::nullopt;
            }
            return ControlAncestorViewModel::fromStore(s, id, ancestorType);
        },
        std::move(onChange), QStringList(), true);
}

std::unique_ptr<StoreSelection<PagePlatform>> withPagePlatform(
    Store& store, StoreSelection<PagePlatform>::OnChange onChange) {
    return std::make_unique<StoreSelection<PagePlatform>>(
        store, [](const Store& s) -> std::optional<PagePlatform> { return pagePlatform(s); },
        std::move(onChange), QStringList{kPageControlId});
}

std::unique_ptr<StoreSelection<PageArgsModel>> withPageArgs(
    Store& store, StoreSelection<PageArgsModel>::OnChange onChange) {
    return std::make_unique<StoreSelection<PageArgsModel>>(
        store, [](const Store& s) -> std::optional<PageArgsModel> { return PageArgsModel::fromStore(s); },
        std::move(onChange));
}

std::unique_ptr<StoreSelection<PageSizeViewModel>> withPageSize(
    Store& store, StoreSelection<PageSizeViewModel>::OnChange onChange) {
    return std::make_unique<StoreSelection<PageSizeViewModel>>(
        store,
        [](const Store& s) -> std::optional<PageSizeViewModel> {
            // The selector always returns whatever PageSizeViewModel::fromStore gives, with no
            // presence check of its own.
            return PageSizeViewModel::fromStore(s);
        },
        std::move(onChange));
}
