#pragma once

// The gallery served by its Python program, and the shell's snapshots of it.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "support/kit_driver.h"
#include "support/shell_process.h"

inline const QString kGallery = QStringLiteral(VANU_SOURCE_DIR "/examples/gallery");
inline const QString kShell = QStringLiteral(VANU_BUILD_DIR "/vanu");
inline const QSize kSnapshotSize(1100, 800);

// One picture: a section of the gallery in a theme.
struct Snapshot {
    const char* name;
    const char* route;
    const char* seed = "indigo";
    const char* themeMode = "light";
};

// The gallery served on a free port, opened at the snapshot's route in its theme.
class GalleryServer {
public:
    explicit GalleryServer(const Snapshot& snapshot) {
        address_ = unusedLocalTcpAddress();
        const QString port = address_.section(QLatin1Char(':'), -1);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANU_SERVER_PORT"), port);
        environment.insert(QStringLiteral("GALLERY_ROUTE"), QString::fromUtf8(snapshot.route));
        environment.insert(QStringLiteral("GALLERY_SEED"), QString::fromUtf8(snapshot.seed));
        environment.insert(QStringLiteral("GALLERY_THEME_MODE"),
                           QString::fromUtf8(snapshot.themeMode));
        environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(VANU_SYSTEM_PYTHON), {kGallery + QStringLiteral("/main.py")});
        for (int attempt = 0; attempt < 200; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port.toUShort());
            if (probe.waitForConnected(100)) {
                return;
            }
            QThread::msleep(50);
        }
        ADD_FAILURE() << "the gallery did not listen on " << address_.toStdString();
    }
    ~GalleryServer() {
        process_.kill();
        process_.waitForFinished();
    }
    const QString& address() const { return address_; }

private:
    QString address_;
    QProcess process_;
};

// The shell's picture of the served gallery (`environment` adds to this process's); a null
// image, with the test failed, when the shell does not write one.
inline QImage gallerySnapshot(const GalleryServer& server, const QString& name,
                              const QProcessEnvironment& extra = {}) {
    QTemporaryDir work;
    const QString output = work.filePath(name + QStringLiteral(".png"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    const ShellRun run =
        runShell(kShell,
                 {QStringLiteral("--screenshot"), output, QStringLiteral("--size"),
                  QStringLiteral("%1x%2").arg(kSnapshotSize.width()).arg(kSnapshotSize.height()),
                  server.address(), work.filePath(QStringLiteral("pid")),
                  kGallery + QStringLiteral("/assets")},
                 environment, 60000);
    EXPECT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    return QImage(output);
}
