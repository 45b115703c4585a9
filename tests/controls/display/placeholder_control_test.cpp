/*
 * Checks the placeholder control's size on unbounded axes and its crossed-box drawing in a bounded
 * window, and that a child replaces the box and sets the size.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "support/family_test_support.h"

namespace {

// The placeholder inside a row inside a column: unbounded on both axes.
QString unbounded(const QString& placeholder, const QString& more = {}) {
    // The extra controls get a leading comma only when given, so the JSON list stays valid.
    return pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"column","c":["r"]},
        {"i":"r","p":"root","t":"row","c":["ph"]},%1%2)")
                        .arg(placeholder, more.isEmpty() ? QString() : "," + more));
}

}  // namespace

TEST(PlaceholderControl, TakesTheFallbackSizeOnUnboundedAxes) {
    struct Case {
        const char* attrs;
        QSizeF size;
    };
    // Without attributes the fallback is 400 on each axis, and the fallback attributes override
    // both.
    const Case cases[] = {
        {"", {400, 400}},
        {R"(,"fallbackwidth":"120","fallbackheight":"80")", {120, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(unbounded(QStringLiteral(R"({"i":"ph","p":"r","t":"placeholder"%1})")
                                       .arg(QLatin1String(c.attrs))),
                         "root", {800, 600});
        EXPECT_EQ(tree.rect("ph").size(), c.size);
    }
}

TEST(PlaceholderControl, DrawsTheCrossedBoxOrShowsItsChild) {
    MountedTree tree(pageWith(QStringLiteral(
                         R"({"i":"root","p":"page","t":"placeholder","fallbackwidth":"100"})")),
                     "root", {200, 100});
    // Filling a bounded window.
    EXPECT_EQ(tree.rect("root").size(), QSizeF(200, 100));
    const QImage image = saveScreenshot(tree.window, "placeholder");
    // (100, 50) is the window centre, where both diagonals cross, and (100, 0) lies on the top
    // edge of the frame. (100, 20) is on neither.
    const QColor blueGrey = QColor::fromRgba(0xFF455A64);
    // The diagonal through the middle and the frame are blue-grey; off them is not.
    EXPECT_EQ(image.pixelColor(100, 50), blueGrey);
    EXPECT_EQ(image.pixelColor(100, 0), blueGrey);
    EXPECT_NE(image.pixelColor(100, 20), blueGrey);

    MountedTree withChild(
        unbounded(
            QStringLiteral(R"({"i":"ph","p":"r","t":"placeholder","c":["child"]})"),
            QStringLiteral(
                R"({"i":"child","p":"ph","t":"container","n":"any","width":"30","height":"20"})")),
        "root", {800, 600});
    // The placeholder shrinks to the child's 30 × 20 instead of taking the fallback size.
    EXPECT_EQ(withChild.rect("ph").size(), QSizeF(30, 20));
    EXPECT_EQ(withChild.rect("child").size(), QSizeF(30, 20));
}
