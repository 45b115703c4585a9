#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>

#include "base/window_media_data.h"
#include "style/geometry.h"

// The desktop window facility: what the shell asks of the native window, what it reads back, and
// the window events it listens to. Sizes and positions are logical pixels; a position is the top
// left corner of the window's frame and a size is the window's content, so that a size read back
// and applied again changes nothing.
class WindowManager {
public:
    // "close", "focus", "blur", "maximize", "unmaximize", "minimize", "restore", "resize",
    // "resized", "move", "moved", "enter-full-screen", "leave-full-screen".
    using EventListener = std::function<void(const QString& eventName)>;
    using ListenerId = quint64;

    virtual ~WindowManager() = default;

    virtual bool isMaximized() const = 0;
    virtual bool isMinimized() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual bool isFocused() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool isAlwaysOnTop() const = 0;
    virtual QSizeF size() const = 0;
    virtual QPointF position() const = 0;
    virtual WindowMediaData windowMediaData() const = 0;

    virtual void setTitle(const QString& title) = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual void setIcon(const QString& path) = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual void setHasShadow(bool hasShadow) = 0;
    virtual void setBadgeLabel(const QString& label) = 0;
    virtual void setProgressBar(double progress) = 0;
    virtual void setTitleBarStyle(bool hidden, bool buttonsHidden) = 0;
    // There is no way back to a framed window.
    virtual void setFrameless() = 0;

    virtual void setSize(const QSizeF& size, bool animate) = 0;
    virtual void setMinimumSize(const QSizeF& size) = 0;
    // A negative dimension has no limit.
    virtual void setMaximumSize(const QSizeF& size) = 0;
    virtual void setPosition(const QPointF& topLeft, bool animate) = 0;
    // Moves the window to `alignment` within the work area of its screen.
    virtual void setAlignment(const Alignment& alignment, bool animate) = 0;
    virtual void center() = 0;

    virtual void setMinimizable(bool minimizable) = 0;
    virtual void setMaximizable(bool maximizable) = 0;
    virtual void setResizable(bool resizable) = 0;
    virtual void setMovable(bool movable) = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual void setAlwaysOnBottom(bool onBottom) = 0;
    // While set, closing the window reports "close" and leaves it open.
    virtual void setPreventClose(bool preventClose) = 0;
    virtual void setSkipTaskbar(bool skip) = 0;
    virtual void setIgnoreMouseEvents(bool ignore) = 0;

    virtual void minimize() = 0;
    virtual void restore() = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void focus() = 0;
    virtual void blur() = 0;
    // Closing honours prevent-close; destroying does not.
    virtual void close() = 0;
    virtual void destroy() = 0;
    virtual void waitUntilReadyToShow(std::function<void()> onReady) = 0;
    virtual void bringToFront() = 0;
    // Moves the window with the pointer until the button is released.
    virtual void startDragging() = 0;

    virtual ListenerId addEventListener(EventListener listener) = 0;
    virtual void removeEventListener(ListenerId id) = 0;
};
