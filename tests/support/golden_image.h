#pragma once

#include <QImage>
#include <QString>

// Pictures compared with committed references within a tolerance: a channel may differ by a
// few steps (font hinting and anti-aliasing wobble), and a small share of the pixels by more.
// With VANU_UPDATE_GOLDENS set, the picture becomes the reference instead; look at it before
// committing it.
struct GoldenResult {
    enum class Outcome { matches, written, differs, missing };
    Outcome outcome = Outcome::missing;
    // Why it failed, and where the actual picture and the marked differences went.
    QString message;
};

GoldenResult compareWithGolden(const QImage& actual, const QString& referenceDir,
                               const QString& name);
