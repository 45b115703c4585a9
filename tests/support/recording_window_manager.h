/*
 * A test double for WindowManager. Every setter and action goes through record, which appends
 * "name(arguments)" to calls, or throws when its name equals failingCall. State queries only read
 * the public fields, and no recorded call changes them, so a test stages state by assigning the
 * fields directly (maximize() leaves maximized false). Listeners added through addEventListener
 * hear nothing until a test calls emitEvent, which hands the name to each listener in id order,
 * that is, in the order they were added.
 */
#pragma once

#include <QStringList>
#include <map>
#include <stdexcept>

#include "base/number_text.h"
#include "platform/window_manager.h"

// A window manager that records every change asked of it, in order ("setSize(800.0, 480.0)"),
// answers state queries from its public fields, and can fail one named call.
class RecordingWindowManager final : public WindowManager {
public:
    // Kept in call order, for example "setTitleBarStyle(true, false)". Calls without arguments
    // appear with empty parentheses, as "center()". Booleans are written as true/false and reals
    // through realToText.
    QStringList calls;
    // A call of this name throws instead of being recorded.
    QString failingCall;

    // Read back as they are by the matching queries and by windowMediaData; set them in the test
    // to stage a window state.
    bool maximized = false;
    bool minimized = false;
    bool fullScreen = false;
    bool focused = false;
    bool visible = true;
    bool alwaysOnTop = false;
    // Initial geometry that size() and position() report until a test assigns other values.
    QSizeF currentSize{640, 480};
    QPointF currentPosition{10, 20};

    // The loop runs over a copy, so a listener that adds or removes listeners, including itself,
    // cannot invalidate the iteration. A listener removed during this event still receives it.
    void emitEvent(const QString& name) {
        const auto current = listeners_;
        for (const auto& [id, listener] : current) {
            listener(name);
        }
    }
    // Lets a test check that its subscribers removed their listeners again.
    std::size_t listenerCount() const { return listeners_.size(); }

    bool isMaximized() const override { return maximized; }
    bool isMinimized() const override { return minimized; }
    bool isFullScreen() const override { return fullScreen; }
    bool isFocused() const override { return focused; }
    bool isVisible() const override { return visible; }
    bool isAlwaysOnTop() const override { return alwaysOnTop; }
    QSizeF size() const override { return currentSize; }
    QPointF position() const override { return currentPosition; }
    // Built from the same fields as the single queries, so staged state shows up in both. The
    // values are passed in constructor order, and the last two are y and then x.
    WindowMediaData windowMediaData() const override {
        return WindowMediaData{maximized,           minimized,
                               fullScreen,          focused,
                               currentSize.width(), currentSize.height(),
                               currentPosition.y(), currentPosition.x()};
    }

    void setTitle(const QString& title) override { record("setTitle", title); }
    void setBackgroundColor(const QColor& color) override {
        // HexArgb gives "#AARRGGBB", so the alpha value appears in the recorded text.
        record("setBackgroundColor", color.name(QColor::HexArgb));
    }
    void setIcon(const QString& path) override { record("setIcon", path); }
    void setOpacity(double opacity) override { record("setOpacity", real(opacity)); }
    void setHasShadow(bool hasShadow) override { record("setHasShadow", flag(hasShadow)); }
    void setBadgeLabel(const QString& label) override { record("setBadgeLabel", label); }
    void setProgressBar(double progress) override { record("setProgressBar", real(progress)); }
    void setTitleBarStyle(bool hidden, bool buttonsHidden) override {
        record("setTitleBarStyle", flag(hidden) + ", " + flag(buttonsHidden));
    }
    void setFrameless() override { record("setFrameless"); }
    void setSize(const QSizeF& size, bool animate) override {
        record("setSize", real(size.width()) + ", " + real(size.height()) + ", " + flag(animate));
    }
    void setMinimumSize(const QSizeF& size) override {
        record("setMinimumSize", real(size.width()) + ", " + real(size.height()));
    }
    void setMaximumSize(const QSizeF& size) override {
        record("setMaximumSize", real(size.width()) + ", " + real(size.height()));
    }
    void setPosition(const QPointF& topLeft, bool animate) override {
        record("setPosition", real(topLeft.x()) + ", " + real(topLeft.y()) + ", " + flag(animate));
    }
    void setAlignment(const Alignment& alignment, bool animate) override {
        record("setAlignment", real(alignment.x) + ", " + real(alignment.y) + ", " + flag(animate));
    }
    void center() override { record("center"); }
    void setMinimizable(bool value) override { record("setMinimizable", flag(value)); }
    void setMaximizable(bool value) override { record("setMaximizable", flag(value)); }
    void setResizable(bool value) override { record("setResizable", flag(value)); }
    void setMovable(bool value) override { record("setMovable", flag(value)); }
    void setAlwaysOnTop(bool value) override { record("setAlwaysOnTop", flag(value)); }
    void setAlwaysOnBottom(bool value) override { record("setAlwaysOnBottom", flag(value)); }
    void setPreventClose(bool value) override { record("setPreventClose", flag(value)); }
    void setSkipTaskbar(bool value) override { record("setSkipTaskbar", flag(value)); }
    void setIgnoreMouseEvents(bool value) override { record("setIgnoreMouseEvents", flag(value)); }
    void minimize() override { record("minimize"); }
    void restore() override { record("restore"); }
    void maximize() override { record("maximize"); }
    void unmaximize() override { record("unmaximize"); }
    void setFullScreen(bool value) override { record("setFullScreen", flag(value)); }
    void show() override { record("show"); }
    void hide() override { record("hide"); }
    void focus() override { record("focus"); }
    void blur() override { record("blur"); }
    void close() override { record("close"); }
    void destroy() override { record("destroy"); }
    // onReady runs synchronously inside this call, so code that waits for readiness carries on at
    // once. When this call is the failing one, record throws first and onReady never runs.
    void waitUntilReadyToShow(std::function<void()> onReady) override {
        record("waitUntilReadyToShow");
        onReady();
    }
    void bringToFront() override { record("bringToFront"); }
    void startDragging() override { record("startDragging"); }

    // Ids start at 1 and only increase, so an id is never handed out twice. A stale id therefore
    // cannot remove a newer listener.
    ListenerId addEventListener(EventListener listener) override {
        listeners_.emplace(nextListener_, std::move(listener));
        return nextListener_++;
    }
    // An id that is unknown, or was already removed, leaves the map unchanged.
    void removeEventListener(ListenerId id) override { listeners_.erase(id); }

private:
    static QString real(double value) { return realToText(value); }
    static QString flag(bool value) { return value ? "true" : "false"; }

    // The check comes before the append, so calls only lists calls that did not throw. The
    // exception text is the name followed by " failed".
    void record(const QString& name, const QString& arguments = QString()) {
        if (name == failingCall) {
            throw std::runtime_error((name + " failed").toStdString());
        }
        calls.append(name + "(" + arguments + ")");
    }

    std::map<ListenerId, EventListener> listeners_;
    ListenerId nextListener_ = 1;
};
