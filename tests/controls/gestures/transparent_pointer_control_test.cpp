#include <gtest/gtest.h>

#include <QTest>

#include "support/control_fixture.h"
#include "support/family_test_support.h"

namespace {

using Event = RecordingBackend::Event;

// A stack: a clickable container filling it, and above it a transparent pointer (or, to
// compare, a plain container) holding another clickable container.
QString stackWith(const char* overType) {
    return pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["under","over"]},
        {"i":"under","p":"root","t":"container","width":"200","height":"200","onclick":"true"},
        {"i":"over","p":"root","t":"%1","c":["content"]},
        {"i":"content","p":"over","t":"container","n":"content","width":"100","height":"100","onclick":"true"})")
                        .arg(QLatin1String(overType)));
}

}  // namespace

TEST(TransparentPointerControl, AClickReachesTheContentAndWhatLiesBeneath) {
    struct Case {
        const char* overType;
        std::vector<Event> expected;
    };
    const Case cases[] = {
        {"transparentpointer",
         {{"under", "click", std::nullopt}, {"content", "click", std::nullopt}}},
        // Without it the content alone takes the click.
        {"container", {{"content", "click", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overType);
        MountedTree tree(stackWith(c.overType), "root", {200, 200});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(50, 50));
        std::vector<Event> events = tree.backend.events;
        std::sort(events.begin(), events.end(),
                  [](const Event& a, const Event& b) { return a.target > b.target; });
        EXPECT_EQ(events, c.expected);
        // Outside the content only the container beneath is hit.
        tree.backend.events.clear();
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(150, 150));
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"under", "click", std::nullopt}}));
    }
}
