/*
 * Runs one application client as a Qt Quick item. It builds a VanuAppServices session for its page
 * URL and window, hosts the page's control tree as a child item, and keeps the page media in step
 * with its size. Services are built once the component is complete, and rebuilt when the page URL
 * or the window changes. dropServices tears the pieces down in dependency order. A store
 * subscription turns changes of loading or error into sessionChanged. The first media report with
 * a real size dispatches the initial route.
 */
#include "vanu_app.h"

#include <QQuickWindow>

#include "controls/core/control_host.h"
#include "utils/client_storage.h"
#include "utils/qt_window_manager.h"
#include "utils/url_launcher.h"
#include "vanu_app_services.h"
#include "widgets/page_media.h"

namespace {

// A desktop application opens at the root route.
const QString kInitialRoute = QStringLiteral("/");

}  // namespace

VanuApp::VanuApp(QQuickItem* parent) : QQuickItem(parent) {}

VanuApp::~VanuApp() {
    dropServices();
}

void VanuApp::dropServices() {
    // The page's controls and the page media use the services' store: they go first.
    pageHost_.reset();
    pageMedia_.reset();
    services_.reset();
}

void VanuApp::setPageUrl(const QString& url) {
    // An unchanged URL keeps the running session. Before componentComplete the URL is only stored,
    // and it is used there.
    if (url == pageUrl_) {
        return;
    }
    pageUrl_ = url;
    emit pageUrlChanged();
    if (isComponentComplete()) {
        createServices();
    }
}

void VanuApp::setAssetsDir(const QString& dir) {
    // This setting and the other two below are only stored. They take effect the next time
    // services are built, and a change to them alone does not trigger that.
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
    // Read only when services are built and when the item moves to another window.
    nested_ = std::move(nested);
}

bool VanuApp::isLoading() const {
    // With no services yet, the item reports itself as loading.
    return !services_ || services_->store().state().isLoading;
}

QString VanuApp::error() const {
    return services_ ? services_->store().state().error : QString();
}

void VanuApp::componentComplete() {
    QQuickItem::componentComplete();
    createServices();
}

void VanuApp::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // Moving into a different window, or out of any, ends the session before the window
        // manager it points to is replaced.
        if (data.window != servicesWindow_) {
            dropServices();
            // The enclosing page governs the window of a nested app.
            windowManager_ =
                data.window && !nested_ ? std::make_unique<QtWindowManager>(data.window) : nullptr;
        }
        if (isComponentComplete()) {
            createServices();
        }
    }
}

void VanuApp::createServices() {
    // Reached from componentComplete, a URL change and a scene change. Only a new URL or a new
    // window rebuilds the session.
    if (services_ && services_->settings().pageUrl == pageUrl_ && servicesWindow_ == window()) {
        return;  // the same server in the same window keeps its session
    }
    dropServices();
    // Cleared so that the new session gets the initial route on its first media report.
    routeReported_ = false;
    // With no URL or no window, the item stays without services, which isLoading reports as
    // loading. sessionChanged still fires so that bindings see the dropped session.
    if (pageUrl_.isEmpty() || !window()) {
        emit sessionChanged();
        return;
    }
    auto pageServices = std::make_shared<PageMethods::Services>();
    pageServices->clientStorage = std::make_shared<ClientStorage>();
    pageServices->urlLauncher = std::make_shared<DesktopUrlLauncher>();
    VanuAppServices::Settings settings;
    settings.pageUrl = pageUrl_;
    settings.assetsDir = assetsDir_;
    settings.showAppStartupScreen = showAppStartupScreen_;
    settings.appStartupScreenMessage = appStartupScreenMessage_;
    // A nested app takes its control id, error routing, reconnect timing, extension factories and
    // context from the enclosing page. A top-level app leaves these at their defaults.
    if (nested_) {
        settings.controlId = nested_->controlId;
        settings.enclosingBackend = nested_->enclosingBackend;
        settings.errorsHandler = nested_->errorsHandler;
        settings.reconnectIntervalMs = nested_->reconnectIntervalMs;
        settings.reconnectTimeoutMs = nested_->reconnectTimeoutMs;
        settings.factories = nested_->factories;
        settings.appContext = nested_->appContext;
    }
    VanuAppServices::Platform platform;
    platform.windowManager = windowManager_.get();
    platform.pageServices = pageServices;
    services_ = std::make_unique<VanuAppServices>(settings, platform);
    // The recorded window is compared in createServices and itemChange to tell a real window
    // change from a repeated one.
    servicesWindow_ = window();
    pageMedia_ = std::make_unique<PageMedia>(services_->store(), *services_->scheduler(),
                                             windowManager_.get());
    // Every update of the tree dispatches; the scene only cares when loading or error change.
    services_->store().subscribe([this] {
        const AppState& state = services_->store().state();
        // Comparing against the last shown values limits sessionChanged to actual changes of
        // either field.
        if (state.isLoading != shownLoading_ || state.error != shownError_) {
            shownLoading_ = state.isLoading;
            shownError_ = state.error;
            emit sessionChanged();
        }
    });
    // Seeding from the current state keeps the first later dispatch from firing a needless signal.
    // One sessionChanged goes out now for the new session.
    shownLoading_ = services_->store().state().isLoading;
    shownError_ = services_->store().state().error;
    emit sessionChanged();
    reportMedia();
    // The store starts with an empty page: it is shown at once and fills in with the session.
    pageHost_ = std::make_unique<ControlHost>(services_->controlEnvironment(),
                                              QStringLiteral("page"), ControlInputs{}, this);
    // The host is sized at once. Later resizes reach it through geometryChange.
    pageHost_->setSize(size());
}

void VanuApp::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move without a resize changes neither the host nor the media.
    if (newGeometry.size() != oldGeometry.size()) {
        if (pageHost_) {
            pageHost_->setSize(newGeometry.size());
        }
        reportMedia();
    }
}

void VanuApp::reportMedia() {
    // A zero or negative size means the item is not laid out yet. Both the media update and the
    // route wait for the first real size.
    if (!pageMedia_ || width() <= 0 || height() <= 0) {
        return;
    }
    pageMedia_->update(size(), platformBrightness(), PageMediaData());
    // The route "/" is dispatched once per session, and only after the first media update with a
    // real size.
    if (!routeReported_) {
        routeReported_ = true;
        services_->store().dispatch(SetPageRouteAction{kInitialRoute});
    }
}
