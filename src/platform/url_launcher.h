#pragma once

#include <QUrl>

// Opens addresses with the desktop's handlers.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // `webWindowName` "_blank" asks for an external application; the desktop always uses one.
    virtual bool launch(const QUrl& url, const QString& webWindowName) = 0;
    virtual bool canLaunch(const QUrl& url) const = 0;
};

// The desktop launcher: QDesktopServices, which hands the address to xdg-open on Linux.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool launch(const QUrl& url, const QString& webWindowName) override;
    bool canLaunch(const QUrl& url) const override;
};
