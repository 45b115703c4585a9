/*
 * A Qt Quick item that owns one application client. It creates an AppSession when it has both a
 * page URL and a window, and replaces it when either changes, dropping the page host, the page
 * media and then the session. With a session it builds the page media and the ControlHost that
 * shows the page, forwards size changes to both, and reports the first route once it has a size. A
 * store subscription turns loading and error changes into sessionChanged.
 */
#include "app/vanu_app.h"

#include <QQuickWindow>

#include "app/app_session.h"
#include "controls/core/control_host.h"
#include "platform/client_storage.h"
#include "platform/page_media.h"
#include "platform/qt_window_manager.h"
#include "platform/url_launcher.h"

namespace {

// A desktop application opens at the root route.
const QString kInitialRoute = QStringLiteral("/");

}  // namespace

VanuApp::VanuApp(QQuickItem* parent) : QQuickItem(parent) {}

VanuApp::~VanuApp() {
    dropSession();
}

void VanuApp::dropSession() {
    // The page's controls and the page media use the session's store: they go first.
    pageHost_.reset();
    pageMedia_.reset();
    session_.reset();
}

void VanuApp::setPageUrl(const QString& url) {
    if (url == pageUrl_) {
        return;
    }
    pageUrl_ = url;
    emit pageUrlChanged();
    // Until componentComplete the session waits, so setting several properties at creation builds
    // it only once.
    if (isComponentComplete()) {
        createSession();
    }
}

void VanuApp::setAssetsDir(const QString& dir) {
    // These settings take effect only with the next session; changing them does not rebuild the
    // current one.
    assetsDir_ = dir;
    emit settingsChanged();
}

void VanuApp::setShowAppStartupScreen(bool show) {
    showAppStartupScreen_ = show;
    emit settingsChanged();
}

void VanuApp::setAppStartupScreenMessage(const QString& message) {
    appStartupScreenMessage_ = message;
    emit settingsChanged();
}

void VanuApp::setNested(Nested nested) {
    nested_ = std::move(nested);
}

bool VanuApp::isLoading() const {
    return !session_ || session_->store().state().isLoading;
}

QString VanuApp::error() const {
    return session_ ? session_->store().state().error : QString();
}

void VanuApp::componentComplete() {
    QQuickItem::componentComplete();
    createSession();
}

void VanuApp::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // A move to another window drops the session and replaces the window manager. A top-level
        // app in a window gets a new one; a nested app, or an item taken out of its window, gets
        // none.
        if (data.window != sessionWindow_) {
            dropSession();
            // The enclosing page governs the window of a nested app.
            windowManager_ =
                data.window && !nested_ ? std::make_unique<QtWindowManager>(data.window) : nullptr;
        }
        if (isComponentComplete()) {
            createSession();
        }
    }
}

void VanuApp::createSession() {
    if (session_ && session_->settings().pageUrl == pageUrl_ && sessionWindow_ == window()) {
        return;  // the same server in the same window keeps its session
    }
    dropSession();
    // Reset so that each new session reports its own first route.
    routeReported_ = false;
    // With no URL or no window the item stays without a session, and isLoading then reads true.
    if (pageUrl_.isEmpty() || !window()) {
        emit sessionChanged();
        return;
    }
    auto pagePlatform = std::make_shared<PageMethods::Platform>();
    pagePlatform->clientStorage = std::make_shared<ClientStorage>();
    pagePlatform->urlLauncher = std::make_shared<DesktopUrlLauncher>();
    AppSession::Settings settings;
    settings.pageUrl = pageUrl_;
    settings.assetsDir = assetsDir_;
    settings.showAppStartupScreen = showAppStartupScreen_;
    settings.appStartupScreenMessage = appStartupScreenMessage_;
    if (nested_) {
        settings.controlId = nested_->controlId;
        settings.enclosingBackend = nested_->enclosingBackend;
        settings.errorsHandler = nested_->errorsHandler;
        settings.reconnectIntervalMs = nested_->reconnectIntervalMs;
        settings.reconnectTimeoutMs = nested_->reconnectTimeoutMs;
        settings.factories = nested_->factories;
        settings.appContext = nested_->appContext;
    }
    AppSession::Platform platform;
    platform.windowManager = windowManager_.get();
    platform.pagePlatform = pagePlatform;
    session_ = std::make_unique<AppSession>(settings, platform);
    sessionWindow_ = window();
    pageMedia_ = std::make_unique<PageMedia>(session_->store(), *session_->scheduler(),
                                             windowManager_.get());
    // Every update of the tree dispatches; the scene only cares when loading or error change.
    session_->store().subscribe([this] {
        const AppState& state = session_->store().state();
        if (state.isLoading != shownLoading_ || state.error != shownError_) {
            shownLoading_ = state.isLoading;
            shownError_ = state.error;
            emit sessionChanged();
        }
    });
    // The shown values start from the new store, so later changes are measured against them, and
    // sessionChanged goes out once for the new session.
    shownLoading_ = session_->store().state().isLoading;
    shownError_ = session_->store().state().error;
    emit sessionChanged();
    reportMedia();
    // The store starts with an empty page: it is shown at once and fills in with the session.
    pageHost_ = std::make_unique<ControlHost>(session_->controlEnvironment(),
                                              QStringLiteral("page"), ControlInputs{}, this);
    // The host takes the item's current size at once; later sizes arrive through geometryChange.
    pageHost_->setSize(size());
}

void VanuApp::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        if (pageHost_) {
            pageHost_->setSize(newGeometry.size());
        }
        reportMedia();
    }
}

void VanuApp::reportMedia() {
    // Nothing is reported until both width and height are positive. The first report also
    // dispatches the initial route "/", once per session.
    if (!pageMedia_ || width() <= 0 || height() <= 0) {
        return;
    }
    pageMedia_->update(size(), platformBrightness(), PageMediaData());
    if (!routeReported_) {
        routeReported_ = true;
        session_->store().dispatch(SetPageRouteAction{kInitialRoute});
    }
}
