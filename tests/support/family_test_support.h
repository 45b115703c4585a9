#pragma once

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QString>

// The page around one mounted control tree, written as a list of wire records.
inline QString pageWith(const QString& controls) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},%1])").arg(controls);
}

// Keeps a picture of the window for review in build/test-screenshots, and returns it.
inline QImage saveScreenshot(QQuickWindow& window, const QString& name) {
    const QString folder = QStringLiteral(VANU_BUILD_DIR "/test-screenshots");
    QDir().mkpath(folder);
    QImage image = window.grabWindow();
    image.save(folder + "/" + name + ".png");
    return image;
}
