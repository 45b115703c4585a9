#include "platform/url_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>

bool DesktopUrlLauncher::launch(const QUrl& url, const QString& /*webWindowName*/) {
    return url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url);
}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) const {
    if (!url.isValid() || url.scheme().isEmpty()) {
        return false;
    }
    if (url.isLocalFile()) {
        return QFileInfo::exists(url.toLocalFile());
    }
    // Web and mail addresses open through the desktop's handler, when there is one.
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() ||
           !qEnvironmentVariableIsEmpty("BROWSER");
}
