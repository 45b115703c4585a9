#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "state/store.h"
#include "state/view_models.h"

// A selection of the store that calls back only when its view model changes by value: the core
// of every widget that shows store data. Selections of controls listen through the store's index
// by control id; the others hear every dispatch, and are few (page size, page arguments).
template <typename ViewModel>
class StoreSelection {
public:
    // None means "skip this change" (the widget is about to go).
    using Compute = std::function<std::optional<ViewModel>(const Store&)>;
    using OnChange = std::function<void(const ViewModel&)>;

    StoreSelection(Store& store, Compute compute, OnChange onChange,
                   const QStringList& controlIds = {}, bool listenToEveryChange = false)
        : store_(store), compute_(std::move(compute)), onChange_(std::move(onChange)) {
        current_ = compute_(store_);
        const auto listener = [this] { refresh(); };
        if (listenToEveryChange || controlIds.isEmpty()) {
            subscriptions_.push_back(store_.subscribe(listener));
        }
        for (const QString& id : controlIds) {
            subscriptions_.push_back(store_.subscribeControl(id, listener));
        }
    }
    ~StoreSelection() {
        for (Store::SubscriptionId id : subscriptions_) {
            store_.unsubscribe(id);
        }
    }
    StoreSelection(const StoreSelection&) = delete;
    StoreSelection& operator=(const StoreSelection&) = delete;

    const std::optional<ViewModel>& current() const { return current_; }

private:
    void refresh() {
        std::optional<ViewModel> next = compute_(store_);
        if (!next || (current_ && *next == *current_)) {
            return;
        }
        current_ = std::move(next);
        onChange_(*current_);
    }

    Store& store_;
    Compute compute_;
    OnChange onChange_;
    std::optional<ViewModel> current_;
    std::vector<Store::SubscriptionId> subscriptions_;
};

// The selections controls use.

// Skips a change that removed one of the ids.
std::unique_ptr<StoreSelection<ControlsViewModel>> withControls(
    Store& store, const QStringList& ids,
    StoreSelection<ControlsViewModel>::OnChange onChange);

std::unique_ptr<StoreSelection<ControlTreeViewModel>> withControlTree(
    Store& store, const Control& control, StoreSelection<ControlTreeViewModel>::OnChange onChange);

// Skips a change that removed the control.
std::unique_ptr<StoreSelection<ControlAncestorViewModel>> withControlAncestor(
    Store& store, const QString& id, const QString& ancestorType,
    StoreSelection<ControlAncestorViewModel>::OnChange onChange);

std::unique_ptr<StoreSelection<PagePlatform>> withPagePlatform(
    Store& store, StoreSelection<PagePlatform>::OnChange onChange);

std::unique_ptr<StoreSelection<PageArgsModel>> withPageArgs(
    Store& store, StoreSelection<PageArgsModel>::OnChange onChange);

std::unique_ptr<StoreSelection<PageSizeViewModel>> withPageSize(
    Store& store, StoreSelection<PageSizeViewModel>::OnChange onChange);
