#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "style/geometry.h"

class WindowManager;

// The window operations the page applies: each prints its diagnostic line, checks the window's
// current state where the operation only makes sense from one state, and calls the window
// manager. A dimension or coordinate of none keeps the window's current one, a minimum of none
// is 0 and a maximum of none has no limit.
class WindowOperations {
public:
    explicit WindowOperations(WindowManager& windowManager) : windowManager_(windowManager) {}

    void setWindowTitle(const QString& title);
    void setWindowBackgroundColor(const QColor& color);
    void setWindowSize(std::optional<double> width, std::optional<double> height);
    void setWindowMinSize(std::optional<double> width, std::optional<double> height);
    void setWindowMaxSize(std::optional<double> width, std::optional<double> height);
    void setWindowPosition(std::optional<double> top, std::optional<double> left);
    void setWindowOpacity(double opacity);
    void setWindowMinimizability(bool minimizable);
    void setWindowMaximizability(bool maximizable);
    void minimizeWindow();
    void restoreWindow();
    void maximizeWindow();
    void unmaximizeWindow();
    void setWindowAlignment(const Alignment& alignment);
    void setWindowBadgeLabel(const QString& label);
    void setWindowIcon(const QString& path);
    void setWindowShadow(bool hasShadow);
    void setWindowResizability(bool resizable);
    void setWindowMovability(bool movable);
    void setWindowFullScreen(bool fullScreen);
    void setWindowAlwaysOnTop(bool onTop);
    void setWindowAlwaysOnBottom(bool onBottom);
    void setWindowPreventClose(bool preventClose);
    void setWindowTitleBarVisibility(bool hidden, bool buttonsHidden);
    void showWindow();
    void hideWindow();
    void focusWindow();
    void blurWindow();
    void centerWindow();
    void setWindowFrameless();
    void setWindowProgressBar(double progress);
    void setWindowSkipTaskBar(bool skip);
    void closeWindow();
    void destroyWindow();
    void waitUntilReadyToShow();
    void setIgnoreMouseEvents(bool ignore);

private:
    WindowManager& windowManager_;
};

// The usual text forms of diagnostic values: reals with a decimal point, Booleans as
// "true"/"false", none as "null".
QString windowValueText(std::optional<double> value);
QString windowValueText(bool value);
