/*
 * Carries out the page's window operations on the window manager. Each method first prints a
 * diagnostic line with its name and arguments through print, then calls the window manager.
 * Several methods first query the window's state and skip the call when the window is already in
 * the wanted state. The size and position setters fill absent values from the current window. The
 * file also gives the text forms of optional reals and Booleans that those lines use.
 */
#include "platform/window_operations.h"

#include "base/debug_print.h"
#include "base/number_text.h"
#include "platform/window_manager.h"

namespace {

// Qt's "no limit" for a maximum size is any negative dimension here.
constexpr double noMaximum = -1;

// Writes one line of the form name(arguments). For example, print("setWindowSize", "800.0, null")
// gives setWindowSize(800.0, null). Operations without arguments print empty parentheses.
void print(const QString& operation, const QString& arguments = QString()) {
    debugPrint(operation + QLatin1Char('(') + arguments + QLatin1Char(')'));
}

// Joins two optional reals with ", ", printing each absent one as null.
QString pair(std::optional<double> first, std::optional<double> second) {
    return windowValueText(first) + QStringLiteral(", ") + windowValueText(second);
}

// HexArgb puts alpha first, as #AARRGGBB, so a translucent color prints differently from its
// opaque form.
QString colorText(const QColor& color) {
    return color.name(QColor::HexArgb);
}

// Prints both coordinates with realToText, so x 0 and y -1 read Alignment(0.0, -1.0).
QString alignmentText(const Alignment& alignment) {
    return QStringLiteral("Alignment(%1, %2)")
        .arg(realToText(alignment.x), realToText(alignment.y));
}

}  // namespace

// A present value prints through realToText and an absent one as null.
QString windowValueText(std::optional<double> value) {
    return value ? realToText(*value) : QStringLiteral("null");
}

QString windowValueText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void WindowOperations::setWindowTitle(const QString& title) {
    print(QStringLiteral("setWindowTitle"), title);
    windowManager_.setTitle(title);
}

void WindowOperations::setWindowBackgroundColor(const QColor& color) {
    print(QStringLiteral("setWindowBackgroundColor"), colorText(color));
    windowManager_.setBackgroundColor(color);
}

// The current size is read first so an absent side keeps its value. With the window at 800 by 600,
// a width of 1024 and no height asks for 1024 by 600.
void WindowOperations::setWindowSize(std::optional<double> width, std::optional<double> height) {
    print(QStringLiteral("setWindowSize"), pair(width, height));
    const QSizeF current = windowManager_.size();
    windowManager_.setSize(
        QSizeF(width.value_or(current.width()), height.value_or(current.height())), true);
}

// An absent side becomes 0, so a width of 300 and no height sets a minimum of 300 by 0.
void WindowOperations::setWindowMinSize(std::optional<double> width, std::optional<double> height) {
    print(QStringLiteral("setWindowMinSize"), pair(width, height));
    windowManager_.setMinimumSize(QSizeF(width.value_or(0), height.value_or(0)));
}

// An absent side becomes noMaximum, so no width and a height of 900 limits only the height.
void WindowOperations::setWindowMaxSize(std::optional<double> width, std::optional<double> height) {
    print(QStringLiteral("setWindowMaxSize"), pair(width, height));
    windowManager_.setMaximumSize(QSizeF(width.value_or(noMaximum), height.value_or(noMaximum)));
}

// The arguments come top first, but QPointF takes x first, so left becomes x and top becomes y.
// With the window at (200, 80), top 50 and no left moves it to (200, 50).
void WindowOperations::setWindowPosition(std::optional<double> top, std::optional<double> left) {
    print(QStringLiteral("setWindowPosition"), pair(top, left));
    const QPointF current = windowManager_.position();
    windowManager_.setPosition(QPointF(left.value_or(current.x()), top.value_or(current.y())),
                               true);
}

void WindowOperations::setWindowOpacity(double opacity) {
    print(QStringLiteral("setWindowOpacity"), realToText(opacity));
    windowManager_.setOpacity(opacity);
}

void WindowOperations::setWindowMinimizability(bool minimizable) {
    print(QStringLiteral("setWindowMinimizability"), windowValueText(minimizable));
    windowManager_.setMinimizable(minimizable);
}

void WindowOperations::setWindowMaximizability(bool maximizable) {
    print(QStringLiteral("setWindowMaximizability"), windowValueText(maximizable));
    windowManager_.setMaximizable(maximizable);
}

// The call is skipped when the window is already minimized, so a repeated call does nothing.
void WindowOperations::minimizeWindow() {
    print(QStringLiteral("minimizeWindow"));
    if (!windowManager_.isMinimized()) {
        windowManager_.minimize();
    }
}

// Acts only on a minimized window. A maximized window is left as it is here; unmaximizeWindow
// handles that case.
void WindowOperations::restoreWindow() {
    print(QStringLiteral("restoreWindow"));
    if (windowManager_.isMinimized()) {
        windowManager_.restore();
    }
}

void WindowOperations::maximizeWindow() {
    print(QStringLiteral("maximizeWindow"));
    if (!windowManager_.isMaximized()) {
        windowManager_.maximize();
    }
}

// Mirrors maximizeWindow and acts only when the window is maximized.
void WindowOperations::unmaximizeWindow() {
    print(QStringLiteral("unmaximizeWindow"));
    if (windowManager_.isMaximized()) {
        windowManager_.unmaximize();
    }
}

// Every alignment change is animated, and the printed line states this because the flag is fixed
// here.
void WindowOperations::setWindowAlignment(const Alignment& alignment) {
    print(QStringLiteral("setWindowAlignment"),
          alignmentText(alignment) + QStringLiteral(", animate: true"));
    windowManager_.setAlignment(alignment, true);
}

void WindowOperations::setWindowBadgeLabel(const QString& label) {
    print(QStringLiteral("setWindowBadgeLabel"), label);
    windowManager_.setBadgeLabel(label);
}

void WindowOperations::setWindowIcon(const QString& path) {
    print(QStringLiteral("setWindowIcon"), path);
    windowManager_.setIcon(path);
}

void WindowOperations::setWindowShadow(bool hasShadow) {
    // The diagnostic line names the operation setWindowHasShadow.
    print(QStringLiteral("setWindowHasShadow"), windowValueText(hasShadow));
    windowManager_.setHasShadow(hasShadow);
}

void WindowOperations::setWindowResizability(bool resizable) {
    print(QStringLiteral("setWindowResizability"), windowValueText(resizable));
    windowManager_.setResizable(resizable);
}

void WindowOperations::setWindowMovability(bool movable) {
    print(QStringLiteral("setWindowMovability"), windowValueText(movable));
    windowManager_.setMovable(movable);
}

// Full screen and always-on-top are compared with the current state first, so only a real change
// reaches the window manager. Always-on-bottom, below, is passed on every time.
void WindowOperations::setWindowFullScreen(bool fullScreen) {
    print(QStringLiteral("setWindowFullScreen"), windowValueText(fullScreen));
    if (windowManager_.isFullScreen() != fullScreen) {
        windowManager_.setFullScreen(fullScreen);
    }
}

void WindowOperations::setWindowAlwaysOnTop(bool onTop) {
    print(QStringLiteral("setWindowAlwaysOnTop"), windowValueText(onTop));
    if (windowManager_.isAlwaysOnTop() != onTop) {
        windowManager_.setAlwaysOnTop(onTop);
    }
}

void WindowOperations::setWindowAlwaysOnBottom(bool onBottom) {
    print(QStringLiteral("setWindowAlwaysOnBottom"), windowValueText(onBottom));
    windowManager_.setAlwaysOnBottom(onBottom);
}

void WindowOperations::setWindowPreventClose(bool preventClose) {
    print(QStringLiteral("setWindowPreventClose"), windowValueText(preventClose));
    windowManager_.setPreventClose(preventClose);
}

void WindowOperations::setWindowTitleBarVisibility(bool hidden, bool buttonsHidden) {
    // Only the name is printed; the two flags are not.
    print(QStringLiteral("setWindowTitleBarVisibility"));
    windowManager_.setTitleBarStyle(hidden, buttonsHidden);
}

// A visible window is left alone. A hidden window that is minimized is restored first, so show is
// never called on a minimized window.
void WindowOperations::showWindow() {
    print(QStringLiteral("showWindow"));
    if (windowManager_.isVisible()) {
        return;
    }
    if (windowManager_.isMinimized()) {
        windowManager_.restore();
    }
    windowManager_.show();
}

void WindowOperations::hideWindow() {
    print(QStringLiteral("hideWindow"));
    if (windowManager_.isVisible()) {
        windowManager_.hide();
    }
}

// Focus is requested only of a window that is neither focused nor minimized, so this call does not
// focus a minimized window.
void WindowOperations::focusWindow() {
    print(QStringLiteral("focusWindow"));
    if (!windowManager_.isFocused() && !windowManager_.isMinimized()) {
        windowManager_.focus();
    }
}

// Blur is requested only while the window holds focus.
void WindowOperations::blurWindow() {
    print(QStringLiteral("blurWindow"));
    if (windowManager_.isFocused()) {
        windowManager_.blur();
    }
}

void WindowOperations::centerWindow() {
    print(QStringLiteral("centerWindow"));
    windowManager_.center();
}

void WindowOperations::setWindowFrameless() {
    print(QStringLiteral("setWindowFrameless"));
    windowManager_.setFrameless();
}

void WindowOperations::setWindowProgressBar(double progress) {
    print(QStringLiteral("setWindowProgressBar"), realToText(progress));
    windowManager_.setProgressBar(progress);
}

void WindowOperations::setWindowSkipTaskBar(bool skip) {
    print(QStringLiteral("setWindowSkipTaskBar"), windowValueText(skip));
    windowManager_.setSkipTaskbar(skip);
}

void WindowOperations::closeWindow() {
    print(QStringLiteral("closeWindow"));
    windowManager_.close();
}

// Unlike closeWindow above, this calls destroy on the window manager. Neither method checks the
// window's state first.
void WindowOperations::destroyWindow() {
    print(QStringLiteral("destroyWindow"));
    windowManager_.destroy();
}

void WindowOperations::waitUntilReadyToShow() {
    print(QStringLiteral("waitUntilReadyToShow"));
    // The page is built inside a shown scene: the wait ends at the next turn of the event loop.
    windowManager_.waitUntilReadyToShow([] {});
}

void WindowOperations::setIgnoreMouseEvents(bool ignore) {
    print(QStringLiteral("setIgnoreMouseEvents"), windowValueText(ignore));
    windowManager_.setIgnoreMouseEvents(ignore);
}
