/*
 * Applies a page control's window attributes to the desktop window through WindowOperations,
 * calling each operation only when its attribute changed since it was last applied. Applied
 * remembers those values, and applyPageWindow runs five groups in a fixed order: attributes,
 * geometry, states and decorations, behaviour, requests. An exception stops the rest of that pass
 * and is printed. Several groups read windowFullScreen themselves to skip size, position and
 * centring while the window is full screen.
 */
#include "platform/desktop_window.h"

#include <exception>
#include <optional>
#include <utility>

#include "base/asset_source.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "platform/window_operations.h"
#include "state/store.h"
#include "style/colors.h"
#include "style/geometry.h"

namespace {

using Real = std::optional<double>;
using Flag = std::optional<bool>;
using Text = std::optional<QString>;
using RealPair = std::pair<Real, Real>;

// Calls `apply` with a present value that differs from the one applied last, then remembers it.
template <typename T, typename Apply>
void applyChanged(const std::optional<T>& value, std::optional<T>& applied, Apply apply) {
    // An absent value neither calls nor clears `applied`: title "A", then none, then "A" again
    // makes one call only. `applied` is set after `apply`, so a throwing call is retried on the
    // next pass.
    if (value && value != applied) {
        apply(*value);
        applied = value;
    }
}

// The same for a pair of which either half may be present; `apply` gets both halves.
template <typename Apply>
void applyChangedPair(const RealPair& value, std::optional<RealPair>& applied, Apply apply) {
    // Both halves absent does nothing. The pair is compared as a whole, so a change of width alone
    // reapplies both halves, an absent half passed as none.
    if ((value.first || value.second) && value != applied) {
        apply(value.first, value.second);
        applied = value;
    }
}

// A state that follows every change, to none included: true and false each have their call.
template <typename OnTrue, typename OnFalse>
void applyChangedState(const Flag& value, Flag& applied, OnTrue onTrue, OnFalse onFalse) {
    // An absent value is recorded as none without a call, so true, none, true calls onTrue twice.
    if (value != applied) {
        if (value) {
            *value ? onTrue() : onFalse();
        }
        applied = value;
    }
}

RealPair readPair(const Control& page, const QString& first, const QString& second) {
    return {page.attrDouble(first), page.attrDouble(second)};
}

void printPair(const QString& label, const RealPair& value) {
    debugPrint(label + windowValueText(value.first) + QStringLiteral(", ") +
               windowValueText(value.second));
}

}  // namespace

// The values applied last; none until applied.
struct DesktopWindow::Applied {
    Text title;
    std::optional<QColor> backgroundColor;
    std::optional<RealPair> size;
    std::optional<RealPair> minimumSize;
    std::optional<RealPair> maximumSize;
    std::optional<RealPair> position;
    Real opacity;
    Flag minimizable;
    Flag minimized;
    Flag maximizable;
    Flag maximized;
    std::optional<Alignment> alignment;
    Text badgeLabel;
    Text icon;
    Flag shadow;
    Flag resizable;
    Flag movable;
    Flag fullScreen;
    Flag alwaysOnTop;
    Flag alwaysOnBottom;
    Flag preventClose;
    Flag titleBarHidden;
    Flag visible;
    Flag focused;
    // Text, not a flag: any change of it, to none included, centres the window again.
    Text center;
    Flag frameless;
    Real progressBar;
    Flag skipTaskBar;
    // Likewise any change of this text closes the window.
    Text close;
    Flag ignoreMouseEvents;
};

// Nothing is recorded yet, so the first pass applies every present attribute.
DesktopWindow::DesktopWindow(WindowManager& windowManager, const Store& store)
    : windowManager_(windowManager), store_(store), applied_(std::make_unique<Applied>()) {}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::applyPageWindow(const Control& page) {
    // Groups that finished before an exception keep what they recorded.
    try {
        applyAttributes(page);
        applyGeometry(page);
        applyStatesAndDecorations(page);
        applyBehaviour(page);
        applyRequests(page);
    } catch (const ControlBuildError& error) {
        debugPrint(QStringLiteral("ERROR updating window: ") + error.message());
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("ERROR updating window: ") + QString::fromUtf8(error.what()));
    }
}

void DesktopWindow::applyAttributes(const Control& page) {
    WindowOperations window(windowManager_);
    applyChanged(page.attrString(QStringLiteral("title"), QString()), applied_->title,
                 [&](const QString& title) { window.setWindowTitle(title); });
    applyChanged(parseColor(page, QStringLiteral("windowBgcolor"), nullptr),
                 applied_->backgroundColor,
                 [&](const QColor& color) { window.setWindowBackgroundColor(color); });
}

void DesktopWindow::applyGeometry(const Control& page) {
    WindowOperations window(windowManager_);
    // Absent counts as not full screen.
    const bool fullScreen = page.attrBool(QStringLiteral("windowFullScreen")) == true;
    // While full screen the size is neither applied nor recorded, so a size that differs from the
    // last one applied is applied once full screen ends.
    if (!fullScreen) {
        applyChangedPair(
            readPair(page, QStringLiteral("windowWidth"), QStringLiteral("windowHeight")),
            applied_->size, [&](Real width, Real height) {
                printPair(QStringLiteral("setWindowSize: "), {width, height});
                window.setWindowSize(width, height);
            });
    }
    applyChangedPair(
        readPair(page, QStringLiteral("windowMinWidth"), QStringLiteral("windowMinHeight")),
        applied_->minimumSize, [&](Real width, Real height) {
            printPair(QStringLiteral("setWindowMinSize: "), {width, height});
            window.setWindowMinSize(width, height);
        });
    applyChangedPair(
        readPair(page, QStringLiteral("windowMaxWidth"), QStringLiteral("windowMaxHeight")),
        applied_->maximumSize, [&](Real width, Real height) {
            printPair(QStringLiteral("setWindowMaxSize: "), {width, height});
            window.setWindowMaxSize(width, height);
        });
    const Text center = page.attrString(QStringLiteral("windowCenter"));
    // Position is skipped while centring is asked for (an empty text counts as not asked) or full
    // screen. The pair is read top first and passed in that order.
    if (!fullScreen && (!center || center->isEmpty())) {
        applyChangedPair(readPair(page, QStringLiteral("windowTop"), QStringLiteral("windowLeft")),
                         applied_->position, [&](Real top, Real left) {
                             printPair(QStringLiteral("setWindowPosition: "), {top, left});
                             window.setWindowPosition(top, left);
                         });
    }
    applyChanged(page.attrDouble(QStringLiteral("windowOpacity")), applied_->opacity,
                 [&](double opacity) { window.setWindowOpacity(opacity); });
}

void DesktopWindow::applyStatesAndDecorations(const Control& page) {
    WindowOperations window(windowManager_);
    applyChanged(page.attrBool(QStringLiteral("windowMinimizable")), applied_->minimizable,
                 [&](bool minimizable) { window.setWindowMinimizability(minimizable); });

    const Flag maximized = page.attrBool(QStringLiteral("windowMaximized"));
    const Flag minimized = page.attrBool(QStringLiteral("windowMinimized"));
    // Minimizing happens on true; restoring happens on false only when windowMaximized is
    // explicitly false. When maximized is true or absent nothing is called here, but the new state
    // is still recorded.
    if (minimized != applied_->minimized) {
        // Leaving the minimized state of a maximized window is the maximize step's business.
        if (minimized == true) {
            window.minimizeWindow();
        } else if (minimized == false && maximized == false) {
            window.restoreWindow();
        }
        applied_->minimized = minimized;
    }

    applyChanged(page.attrBool(QStringLiteral("windowMaximizable")), applied_->maximizable,
                 [&](bool maximizable) { window.setWindowMaximizability(maximizable); });
    // Follows every change, so maximized going from true to false unmaximizes and going to none is
    // only recorded.
    applyChangedState(
        maximized, applied_->maximized, [&] { window.maximizeWindow(); },
        [&] { window.unmaximizeWindow(); });

    applyChanged(parseAlignment(page, QStringLiteral("windowAlignment")), applied_->alignment,
                 [&](const Alignment& alignment) { window.setWindowAlignment(alignment); });
    applyChanged(page.attrString(QStringLiteral("windowBadgeLabel")), applied_->badgeLabel,
                 [&](const QString& label) { window.setWindowBadgeLabel(label); });
    applyChanged(
        page.attrString(QStringLiteral("windowIcon")), applied_->icon, [&](const QString& icon) {
            const AppState& state = store_.state();
            // With a page URI the icon is resolved as an asset against the page and the assets
            // directory; without one it is passed as given.
            window.setWindowIcon(
                state.pageUri ? getAssetSrc(icon, *state.pageUri, state.assetsDir).path : icon);
        });
    applyChanged(page.attrBool(QStringLiteral("windowShadow")), applied_->shadow,
                 [&](bool shadow) { window.setWindowShadow(shadow); });
}

void DesktopWindow::applyBehaviour(const Control& page) {
    WindowOperations window(windowManager_);
    applyChanged(page.attrBool(QStringLiteral("windowResizable")), applied_->resizable,
                 [&](bool resizable) { window.setWindowResizability(resizable); });
    applyChanged(page.attrBool(QStringLiteral("windowMovable")), applied_->movable,
                 [&](bool movable) { window.setWindowMovability(movable); });
    applyChanged(page.attrBool(QStringLiteral("windowFullScreen")), applied_->fullScreen,
                 [&](bool fullScreen) { window.setWindowFullScreen(fullScreen); });
    applyChanged(page.attrBool(QStringLiteral("windowAlwaysOnTop")), applied_->alwaysOnTop,
                 [&](bool onTop) { window.setWindowAlwaysOnTop(onTop); });
    applyChanged(page.attrBool(QStringLiteral("windowAlwaysOnBottom")), applied_->alwaysOnBottom,
                 [&](bool onBottom) { window.setWindowAlwaysOnBottom(onBottom); });
    applyChanged(page.attrBool(QStringLiteral("windowPreventClose")), applied_->preventClose,
                 [&](bool preventClose) { window.setWindowPreventClose(preventClose); });
    applyChanged(page.attrBool(QStringLiteral("windowTitleBarHidden")), applied_->titleBarHidden,
                 [&](bool hidden) {
                     // The buttons flag is read only when windowTitleBarHidden changes: changing
                     // it alone reapplies nothing. Absent counts as false.
                     window.setWindowTitleBarVisibility(
                         hidden,
                         *page.attrBool(QStringLiteral("windowTitleBarButtonsHidden"), false));
                 });
}

void DesktopWindow::applyRequests(const Control& page) {
    WindowOperations window(windowManager_);
    // Showing and hiding, then focusing and blurring, follow every change of their flags.
    applyChangedState(
        page.attrBool(QStringLiteral("windowVisible")), applied_->visible,
        [&] { window.showWindow(); }, [&] { window.hideWindow(); });
    applyChangedState(
        page.attrBool(QStringLiteral("windowFocused")), applied_->focused,
        [&] { window.focusWindow(); }, [&] { window.blurWindow(); });
    const Text center = page.attrString(QStringLiteral("windowCenter"));
    // While full screen a change is not recorded, so the window is centred once full screen ends.
    if (center != applied_->center && page.attrBool(QStringLiteral("windowFullScreen")) != true) {
        window.centerWindow();
        applied_->center = center;
    }
    const Flag frameless = page.attrBool(QStringLiteral("windowFrameless"));
    if (frameless != applied_->frameless) {
        // A frameless window is never framed again.
        if (frameless == true) {
            // False or none is only recorded.
            window.setWindowFrameless();
        }
        applied_->frameless = frameless;
    }
    applyChanged(page.attrDouble(QStringLiteral("windowProgressBar")), applied_->progressBar,
                 [&](double progress) { window.setWindowProgressBar(progress); });
    applyChanged(page.attrBool(QStringLiteral("windowSkipTaskBar")), applied_->skipTaskBar,
                 [&](bool skip) { window.setWindowSkipTaskBar(skip); });
    const Text close = page.attrString(QStringLiteral("windowClose"));
    if (close != applied_->close) {
        window.closeWindow();
        applied_->close = close;
    }
    // Not remembered: the window is destroyed on every pass that has this true.
    if (page.attrBool(QStringLiteral("windowDestroy")) == true) {
        window.destroyWindow();
    }
    // Likewise called on every pass with this true.
    if (page.attrBool(QStringLiteral("windowWaitUntilReadyToShow")) == true) {
        window.waitUntilReadyToShow();
    }
    applyChanged(page.attrBool(QStringLiteral("windowIgnoreMouseEvents")),
                 applied_->ignoreMouseEvents,
                 [&](bool ignore) { window.setIgnoreMouseEvents(ignore); });
}
