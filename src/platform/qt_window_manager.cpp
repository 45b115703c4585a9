/*
 * Implements WindowManager over one QWindow: getters read the window directly, setters map onto Qt
 * flags, window states and size limits, and window signals become named events for the registered
 * listeners. The private State keeps the requested settings, so applyButtons and applySizeLimits
 * can rebuild the flags and limits from all of them on every change. Every signal connection uses
 * the context object held in State, so the connections end when the manager is destroyed. Each
 * size or position change emits "resize" or "move" and restarts a single-shot timer, and "resized"
 * or "moved" follows once changes pause for 200 ms.
 */
#include "platform/qt_window_manager.h"

#include <QtQuick/private/qquickevents_p_p.h>

#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <map>

namespace {

// A drag of the window's edge or title bar reports sizes and positions continuously; the end of
// the drag is the first pause this long.
constexpr int dragPauseMs = 200;

// Qt's "no limit" for a maximum size (QWINDOWSIZE_MAX of its platform headers).
constexpr int unlimitedSize = (1 << 24) - 1;

// Each dimension is rounded separately, so 799.5 by 600.4 becomes 800 by 600.
QSize roundedSize(const QSizeF& size) {
    return QSize(qRound(size.width()), qRound(size.height()));
}

// A negative dimension becomes the unlimited value 16777215; any other value is rounded.
int limit(double value) {
    return value < 0 ? unlimitedSize : qRound(value);
}

}  // namespace

struct QtWindowManager::State {
    // Connections end with this object, so none outlives the manager.
    QObject context;
    // Listeners are keyed by id in an ordered map, so every event reaches them in the order they
    // were added.
    std::map<ListenerId, EventListener> listeners;
    // Ids start at 1 and only increase, so a removed id is never handed out again.
    ListenerId nextListener = 1;
    // These are the last states seen, and the state-change handler compares the new states with
    // them.
    Qt::WindowStates states;
    QTimer resizeEnd;
    QTimer moveEnd;

    bool preventClose = false;
    // Set only by destroy and never cleared; it makes the closing handler let the close through
    // silently.
    bool destroying = false;
    // Once set it stays set, so setTitleBarStyle cannot bring the frame back.
    bool frameless = false;
    bool titleBarHidden = false;
    bool buttonsHidden = false;
    bool minimizable = true;
    bool maximizable = true;
    bool resizable = true;
    bool movable = true;
    QSize minimumSize{0, 0};
    // Both limits start open until the page sets them.
    QSize maximumSize{unlimitedSize, unlimitedSize};

    void emitEvent(const QString& name) {
        // A listener may remove itself.
        const auto current = listeners;
        // The loop runs over the copy, so a listener removed during the event still gets this
        // event, and one added during it waits for the next.
        for (const auto& [id, listener] : current) {
            listener(name);
        }
    }
};

QtWindowManager::QtWindowManager(QWindow* window) : window_(window), d_(std::make_unique<State>()) {
    // The current states are seeded here so the first state change is compared with the real
    // starting state.
    d_->states = window_->windowStates();
    for (QTimer* timer : {&d_->resizeEnd, &d_->moveEnd}) {
        timer->setSingleShot(true);
        timer->setInterval(dragPauseMs);
    }
    // The lambdas capture the raw State pointer; this is sound because they are connected through
    // d->context, which dies with State.
    State* d = d_.get();
    QObject::connect(&d->resizeEnd, &QTimer::timeout, &d->context,
                     [d] { d->emitEvent(QStringLiteral("resized")); });
    QObject::connect(&d->moveEnd, &QTimer::timeout, &d->context,
                     [d] { d->emitEvent(QStringLiteral("moved")); });
    const auto resized = [d] {
        d->emitEvent(QStringLiteral("resize"));
        // Restarting the timer on every change delays the end event: changes at 0, 100 and 150 ms
        // give "resized" at 350 ms.
        d->resizeEnd.start();
    };
    const auto moved = [d] {
        d->emitEvent(QStringLiteral("move"));
        d->moveEnd.start();
    };
    // A diagonal drag changes both width and height, so one step can emit "resize" twice while
    // still giving a single "resized".
    QObject::connect(window_, &QWindow::widthChanged, &d->context, resized);
    QObject::connect(window_, &QWindow::heightChanged, &d->context, resized);
    QObject::connect(window_, &QWindow::xChanged, &d->context, moved);
    QObject::connect(window_, &QWindow::yChanged, &d->context, moved);
    QObject::connect(window_, &QWindow::activeChanged, &d->context, [this, d] {
        d->emitEvent(window_->isActive() ? QStringLiteral("focus") : QStringLiteral("blur"));
    });
    QObject::connect(window_, &QWindow::windowStateChanged, &d->context, [this, d] {
        const Qt::WindowStates before = d->states;
        const Qt::WindowStates now = window_->windowStates();
        d->states = now;
        // Emits one event for each flag whose value changed. The flags are checked in a fixed
        // order: minimized, then maximized, then full screen. Going from maximized to full screen
        // emits "unmaximize" and then "enter-full-screen".
        const auto report = [&](Qt::WindowState state, const char* entered, const char* left) {
            if (before.testFlag(state) != now.testFlag(state)) {
                d->emitEvent(QString::fromLatin1(now.testFlag(state) ? entered : left));
            }
        };
        report(Qt::WindowMinimized, "minimize", "restore");
        report(Qt::WindowMaximized, "maximize", "unmaximize");
        report(Qt::WindowFullScreen, "enter-full-screen", "leave-full-screen");
    });
    if (auto* quick = qobject_cast<QQuickWindow*>(window_)) {
        // Prevent-close needs a QQuickWindow because only its closing signal carries an event that
        // can be refused.
        QObject::connect(quick, &QQuickWindow::closing, &d->context, [d](QQuickCloseEvent* event) {
            if (d->destroying) {
                return;
            }
            // Refusing the close event keeps the window open, but the "close" event is still
            // reported.
            if (d->preventClose) {
                event->setAccepted(false);
            }
            d->emitEvent(QStringLiteral("close"));
        });
    }
}

QtWindowManager::~QtWindowManager() = default;

bool QtWindowManager::isMaximized() const {
    return window_->windowStates().testFlag(Qt::WindowMaximized);
}

bool QtWindowManager::isMinimized() const {
    return window_->windowStates().testFlag(Qt::WindowMinimized);
}

bool QtWindowManager::isFullScreen() const {
    return window_->windowStates().testFlag(Qt::WindowFullScreen);
}

bool QtWindowManager::isFocused() const {
    return window_->isActive();
}

bool QtWindowManager::isVisible() const {
    return window_->isVisible();
}

bool QtWindowManager::isAlwaysOnTop() const {
    return window_->flags().testFlag(Qt::WindowStaysOnTopHint);
}

QSizeF QtWindowManager::size() const {
    return window_->size();
}

QPointF QtWindowManager::position() const {
    // The frame position is the same point that setPosition writes, so a position read back and
    // applied again compares equal.
    return window_->framePosition();
}

WindowMediaData QtWindowManager::windowMediaData() const {
    WindowMediaData data;
    data.isMaximized = isMaximized();
    data.isMinimized = isMinimized();
    data.isFocused = isFocused();
    data.isFullScreen = isFullScreen();
    const QSizeF size = this->size();
    data.width = size.width();
    data.height = size.height();
    const QPointF topLeft = position();
    data.top = topLeft.y();
    data.left = topLeft.x();
    return data;
}

void QtWindowManager::setTitle(const QString& title) {
    window_->setTitle(title);
}

void QtWindowManager::setBackgroundColor(const QColor& color) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window_)) {
        quick->setColor(color);
    }
}

void QtWindowManager::setIcon(const QString& path) {
    window_->setIcon(QIcon(path));
}

void QtWindowManager::setOpacity(double opacity) {
    window_->setOpacity(opacity);
}

void QtWindowManager::setHasShadow(bool hasShadow) {
    // The Qt hint means no shadow, so the flag is set to the inverse of the request.
    window_->setFlag(Qt::NoDropShadowWindowHint, !hasShadow);
}

void QtWindowManager::setBadgeLabel(const QString&) {}

void QtWindowManager::setProgressBar(double) {}

void QtWindowManager::setTitleBarStyle(bool hidden, bool buttonsHidden) {
    // X11 decorations come whole: a hidden title bar is a window without frame.
    d_->titleBarHidden = hidden;
    d_->buttonsHidden = buttonsHidden;
    // A title bar shown again does not restore the frame of a window made frameless.
    window_->setFlag(Qt::FramelessWindowHint, hidden || d_->frameless);
    applyButtons();
}

void QtWindowManager::setFrameless() {
    d_->frameless = true;
    window_->setFlag(Qt::FramelessWindowHint, true);
}

void QtWindowManager::setSize(const QSizeF& size, bool) {
    const QSize target = roundedSize(size);
    // A fixed-size window gets both limits pinned to the target before the resize; limits left at
    // the old size would stop the window manager from accepting the new one.
    if (!d_->resizable) {
        window_->setMinimumSize(target);
        window_->setMaximumSize(target);
    }
    // The page writes the window's own size back after every window event; asking for it again
    // must change nothing, and a resize request would take a maximized window out of that state.
    if (target != window_->size()) {
        window_->resize(target);
    }
}

void QtWindowManager::setMinimumSize(const QSizeF& size) {
    d_->minimumSize = roundedSize(size);
    applySizeLimits();
}

void QtWindowManager::setMaximumSize(const QSizeF& size) {
    // Each dimension is mapped on its own, so a maximum of -1 by 600 limits only the height.
    d_->maximumSize = QSize(limit(size.width()), limit(size.height()));
    applySizeLimits();
}

void QtWindowManager::setPosition(const QPointF& topLeft, bool) {
    // As for the size: the position written back must not move (and unmaximize) the window.
    if (topLeft.toPoint() != window_->framePosition()) {
        window_->setFramePosition(topLeft.toPoint());
    }
}

void QtWindowManager::setAlignment(const Alignment& alignment, bool animate) {
    const QScreen* screen = window_->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    // An alignment of -1 puts the frame at the left edge, 0 centres it and 1 puts it at the right
    // edge. With an area 1920 wide at 0 and a frame 800 wide, an x of 0 gives 0 + 1120 × 1 / 2 =
    // 560.
    const double left = area.left() + (area.width() - frame.width()) * (alignment.x + 1) / 2;
    const double top = area.top() + (area.height() - frame.height()) * (alignment.y + 1) / 2;
    setPosition(QPointF(left, top), animate);
}

void QtWindowManager::center() {
    setAlignment(Alignment{0, 0}, false);
}

void QtWindowManager::setMinimizable(bool minimizable) {
    d_->minimizable = minimizable;
    applyButtons();
}

void QtWindowManager::setMaximizable(bool maximizable) {
    d_->maximizable = maximizable;
    applyButtons();
}

void QtWindowManager::setResizable(bool resizable) {
    // The X11 window manager keeps a window whose minimum and maximum sizes agree at that size.
    d_->resizable = resizable;
    // Limits stored while the window is not resizable still apply once it becomes resizable again,
    // because applySizeLimits reads them from State.
    applySizeLimits();
}

void QtWindowManager::setMovable(bool movable) {
    // Only startDragging reads this setting.
    d_->movable = movable;
}

void QtWindowManager::setAlwaysOnTop(bool onTop) {
    window_->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void QtWindowManager::setAlwaysOnBottom(bool onBottom) {
    window_->setFlag(Qt::WindowStaysOnBottomHint, onBottom);
}

void QtWindowManager::setPreventClose(bool preventClose) {
    d_->preventClose = preventClose;
}

void QtWindowManager::setSkipTaskbar(bool skip) {
    // On X11 a window of the utility type gets no task-bar entry.
    const Qt::WindowFlags others = window_->flags() & ~Qt::WindowType_Mask;
    window_->setFlags(others | (skip ? Qt::Tool : Qt::Window));
}

void QtWindowManager::setIgnoreMouseEvents(bool ignore) {
    window_->setFlag(Qt::WindowTransparentForInput, ignore);
}

void QtWindowManager::minimize() {
    // Only the minimized flag is added, so a maximized window stays maximized after restore.
    window_->setWindowStates(window_->windowStates() | Qt::WindowMinimized);
}

void QtWindowManager::restore() {
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
}

void QtWindowManager::maximize() {
    window_->setWindowStates(window_->windowStates() | Qt::WindowMaximized);
}

void QtWindowManager::unmaximize() {
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMaximized);
}

void QtWindowManager::setFullScreen(bool fullScreen) {
    Qt::WindowStates states = window_->windowStates();
    states.setFlag(Qt::WindowFullScreen, fullScreen);
    window_->setWindowStates(states);
}

void QtWindowManager::show() {
    window_->show();
}

void QtWindowManager::hide() {
    window_->hide();
}

void QtWindowManager::focus() {
    window_->requestActivate();
}

void QtWindowManager::blur() {}

void QtWindowManager::close() {
    window_->close();
}

void QtWindowManager::destroy() {
    // The flag must be set before close, because the closing handler reads it during that call.
    d_->destroying = true;
    window_->close();
}

void QtWindowManager::waitUntilReadyToShow(std::function<void()> onReady) {
    // The window exists once the root scene is loaded; showing waits for the event loop so
    // that the first screen is in place before the window maps.
    QTimer::singleShot(0, &d_->context, std::move(onReady));
}

void QtWindowManager::bringToFront() {
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void QtWindowManager::startDragging() {
    // A full-screen window is never dragged.
    if (d_->movable && !isFullScreen()) {
        window_->startSystemMove();
    }
}

WindowManager::ListenerId QtWindowManager::addEventListener(EventListener listener) {
    const ListenerId id = d_->nextListener++;
    d_->listeners.emplace(id, std::move(listener));
    return id;
}

void QtWindowManager::removeEventListener(ListenerId id) {
    // Erasing an unknown id does nothing.
    d_->listeners.erase(id);
}

void QtWindowManager::applyButtons() {
    // CustomizeWindowHint makes Qt use the individual button hints instead of its default
    // decorations; the flags already on the window are kept.
    Qt::WindowFlags flags =
        window_->flags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, d_->minimizable && !d_->buttonsHidden);
    flags.setFlag(Qt::WindowMaximizeButtonHint, d_->maximizable && !d_->buttonsHidden);
    // The close button is hidden only with the other buttons, never on its own.
    flags.setFlag(Qt::WindowCloseButtonHint, !d_->buttonsHidden);
    window_->setFlags(flags);
}

void QtWindowManager::applySizeLimits() {
    if (d_->resizable) {
        window_->setMinimumSize(d_->minimumSize);
        window_->setMaximumSize(d_->maximumSize);
    } else {
        // A fixed-size window has both limits pinned to its current size, whatever minimum and
        // maximum are stored.
        window_->setMinimumSize(window_->size());
        window_->setMaximumSize(window_->size());
    }
}
