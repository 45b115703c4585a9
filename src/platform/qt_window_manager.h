#pragma once

#include <memory>

#include "platform/window_manager.h"

class QWindow;

// The window manager of one Qt window, through the X11 window manager where one runs. Prevent-
// close needs a QQuickWindow, whose closing handshake can refuse a close.
//
// No-ops on X11, which has no means for them: the task-bar badge and progress, the window shadow
// (Qt::NoDropShadowWindowHint is set for platforms that read it), taking the focus away, and
// stopping the window manager from moving the window (an unmovable window only refuses
// startDragging). Size and position changes are applied at once, without animation.
class QtWindowManager final : public WindowManager {
public:
    explicit QtWindowManager(QWindow* window);
    ~QtWindowManager() override;

    bool isMaximized() const override;
    bool isMinimized() const override;
    bool isFullScreen() const override;
    bool isFocused() const override;
    bool isVisible() const override;
    bool isAlwaysOnTop() const override;
    QSizeF size() const override;
    QPointF position() const override;
    WindowMediaData windowMediaData() const override;

    void setTitle(const QString& title) override;
    void setBackgroundColor(const QColor& color) override;
    void setIcon(const QString& path) override;
    void setOpacity(double opacity) override;
    void setHasShadow(bool hasShadow) override;
    void setBadgeLabel(const QString& label) override;
    void setProgressBar(double progress) override;
    void setTitleBarStyle(bool hidden, bool buttonsHidden) override;
    void setFrameless() override;

    void setSize(const QSizeF& size, bool animate) override;
    void setMinimumSize(const QSizeF& size) override;
    void setMaximumSize(const QSizeF& size) override;
    void setPosition(const QPointF& topLeft, bool animate) override;
    void setAlignment(const Alignment& alignment, bool animate) override;
    void center() override;

    void setMinimizable(bool minimizable) override;
    void setMaximizable(bool maximizable) override;
    void setResizable(bool resizable) override;
    void setMovable(bool movable) override;
    void setAlwaysOnTop(bool onTop) override;
    void setAlwaysOnBottom(bool onBottom) override;
    void setPreventClose(bool preventClose) override;
    void setSkipTaskbar(bool skip) override;
    void setIgnoreMouseEvents(bool ignore) override;

    void minimize() override;
    void restore() override;
    void maximize() override;
    void unmaximize() override;
    void setFullScreen(bool fullScreen) override;
    void show() override;
    void hide() override;
    void focus() override;
    void blur() override;
    void close() override;
    void destroy() override;
    void waitUntilReadyToShow(std::function<void()> onReady) override;
    void bringToFront() override;
    void startDragging() override;

    ListenerId addEventListener(EventListener listener) override;
    void removeEventListener(ListenerId id) override;

private:
    struct State;
    void applyButtons();
    void applySizeLimits();

    QWindow* window_;
    std::unique_ptr<State> d_;
};
