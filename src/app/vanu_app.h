#pragma once

#include <QQuickItem>
#include <memory>
#include <optional>

#include "controls/core/control_environment.h"

class ControlHost;
class VanuAppErrorsHandler;
class VanuControlBackend;
class PageMedia;
class QQuickWindow;
class QtWindowManager;
class AppSession;

// The root item of one application client: it keeps the app's session (store and session client)
// for as long as it shows the same server, makes new ones when the address changes, reports
// the page's size, brightness and first route, and tells its scene whether the session is
// loading or failed.
class VanuApp : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString pageUrl READ pageUrl WRITE setPageUrl NOTIFY pageUrlChanged FINAL)
    Q_PROPERTY(QString assetsDir READ assetsDir WRITE setAssetsDir NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool showAppStartupScreen READ showAppStartupScreen WRITE setShowAppStartupScreen
                   NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString appStartupScreenMessage READ appStartupScreenMessage WRITE
                   setAppStartupScreenMessage NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY sessionChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY sessionChanged FINAL)

public:
    explicit VanuApp(QQuickItem* parent = nullptr);
    ~VanuApp() override;

    QString pageUrl() const { return pageUrl_; }
    void setPageUrl(const QString& url);
    QString assetsDir() const { return assetsDir_; }
    void setAssetsDir(const QString& dir);
    bool showAppStartupScreen() const { return showAppStartupScreen_; }
    void setShowAppStartupScreen(bool show);
    QString appStartupScreenMessage() const { return appStartupScreenMessage_; }
    void setAppStartupScreenMessage(const QString& message);

    // An application shown by a "vanuapp" control of another one. It leaves the window to the
    // enclosing page and sends its errors as that control's "error" event.
    struct Nested {
        QString controlId;
        VanuControlBackend* enclosingBackend = nullptr;
        VanuAppErrorsHandler* errorsHandler = nullptr;
        std::optional<int> reconnectIntervalMs;
        std::optional<int> reconnectTimeoutMs;
        std::vector<ExtensionFactory> factories;
        VanuAppContext appContext;
    };
    // Set before the page URL; later changes apply with the next session.
    void setNested(Nested nested);

    bool isLoading() const;
    QString error() const;

    AppSession* session() const { return session_.get(); }
    // The item that shows the page's controls; none until there is a session.
    ControlHost* pageHost() const { return pageHost_.get(); }

signals:
    void pageUrlChanged();
    void settingsChanged();
    void sessionChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void createSession();
    void reportMedia();
    void dropSession();

    QString pageUrl_;
    QString assetsDir_;
    bool showAppStartupScreen_ = false;
    QString appStartupScreenMessage_;
    std::optional<Nested> nested_;
    std::unique_ptr<QtWindowManager> windowManager_;
    std::unique_ptr<AppSession> session_;
    std::unique_ptr<PageMedia> pageMedia_;
    std::unique_ptr<ControlHost> pageHost_;
    QQuickWindow* sessionWindow_ = nullptr;
    bool routeReported_ = false;
    bool shownLoading_ = true;
    QString shownError_;
};
