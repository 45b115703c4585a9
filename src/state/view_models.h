#pragma once

#include <QSizeF>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

#include "state/actions.h"
#include "state/app_state.h"

class Store;

// Small value-compared selections of the store: a widget rebuilds only when its selection
// changes. Controls compare by value without their state, and unchanged records share their
// data, so comparing is mostly pointer checks.

using Dispatch = std::function<bool(const AppAction&)>;

struct ControlViewModel {
    Control control;
    // In child-id order, missing ids skipped; invisible children kept.
    std::vector<Control> children;
    Dispatch dispatch;

    static std::optional<ControlViewModel> fromStore(const Store& store, const QString& id);
    friend bool operator==(const ControlViewModel& a, const ControlViewModel& b) {
        return a.control == b.control && a.children == b.children;
    }
};

struct ControlsViewModel {
    std::vector<ControlViewModel> controlViews;

    static ControlsViewModel fromStore(const Store& store, const QStringList& ids);
    friend bool operator==(const ControlsViewModel&, const ControlsViewModel&) = default;
};

struct ControlTreeViewModel {
    Control control;
    // Visible children only, each with its own tree.
    std::vector<ControlTreeViewModel> children;

    static ControlTreeViewModel fromStore(const Store& store, const Control& control);
    friend bool operator==(const ControlTreeViewModel&, const ControlTreeViewModel&) = default;
};

struct ControlAncestorViewModel {
    // The nearest ancestor of the type asked for, else the topmost one; none at the top.
    std::optional<Control> ancestor;

    static ControlAncestorViewModel fromStore(const Store& store, const QString& id,
                                              const QString& ancestorType);
    friend bool operator==(const ControlAncestorViewModel&,
                           const ControlAncestorViewModel&) = default;
};

struct PageArgsModel {
    std::optional<QUrl> pageUri;
    QString assetsDir;

    static PageArgsModel fromStore(const Store& store);
    friend bool operator==(const PageArgsModel&, const PageArgsModel&) = default;
};

struct PageSizeViewModel {
    QSizeF size;
    SizeBreakpoints breakpoints;

    static PageSizeViewModel fromStore(const Store& store);
    friend bool operator==(const PageSizeViewModel&, const PageSizeViewModel&) = default;
};

struct PageMediaViewModel {
    bool isRegistered = false;
    QSizeF size;
    Brightness displayBrightness = Brightness::light;
    PageMediaData media;
    // One per store: compared by the store it dispatches to.
    const Store* dispatchTarget = nullptr;
    Dispatch dispatch;

    static PageMediaViewModel fromStore(Store& store);
    // The media data does not take part: the page media widget compares it itself.
    friend bool operator==(const PageMediaViewModel& a, const PageMediaViewModel& b) {
        return a.size == b.size && a.displayBrightness == b.displayBrightness &&
               a.dispatchTarget == b.dispatchTarget && a.isRegistered == b.isRegistered;
    }
};

struct RoutesViewModel {
    Control page;
    bool isLoading = true;
    QString error;
    std::vector<Control> offstageControls;
    std::vector<Control> views;

    static RoutesViewModel fromStore(const Store& store);
    friend bool operator==(const RoutesViewModel&, const RoutesViewModel&) = default;
};

enum class PagePlatform { android, fuchsia, iOS, linux, macOS, windows };

// The page's "platform" attribute in any letter case, else the platform the shell runs on.
PagePlatform pagePlatform(const Store& store);
PagePlatform hostPlatform();
