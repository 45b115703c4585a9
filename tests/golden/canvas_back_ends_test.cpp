// The canvas paints its shapes with QPainter into a picture, so its edges are the same whether
// the window is drawn by the software back end or through OpenGL.
#include <gtest/gtest.h>

#include <QRect>

#include "golden/gallery_server.h"

namespace {

// Where the gallery's canvas section shows its first two canvases (see
// tests/golden/gallery/canvas.png).
const QRect kCanvases[] = {{44, 170, 560, 200}, {44, 494, 560, 200}};
// The back ends blend the page's own surfaces a step or two apart; edges drawn by different
// rasterisers differ by far more.
constexpr int kChannelTolerance = 6;

int largestDifference(const QImage& a, const QImage& b, const QRect& area) {
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
}

TEST(CanvasBackEnds, SoftwareAndOpenGlDrawTheSameCanvas) {
    GalleryServer server(Snapshot{"canvas", "/canvas"});
    QProcessEnvironment software;
    software.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    QProcessEnvironment openGl;
    openGl.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    const QImage drawnBySoftware = gallerySnapshot(server, QStringLiteral("software"), software);
    const QImage drawnByOpenGl = gallerySnapshot(server, QStringLiteral("opengl"), openGl);
    ASSERT_FALSE(drawnBySoftware.isNull());
    ASSERT_EQ(drawnBySoftware.size(), drawnByOpenGl.size());
    for (const QRect& canvas : kCanvases) {
        EXPECT_LE(largestDifference(drawnBySoftware, drawnByOpenGl, canvas), kChannelTolerance)
            << "in the canvas at " << canvas.x() << "," << canvas.y();
    }
}

}  // namespace
