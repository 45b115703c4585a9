/*
 * Checks parseScrollRequest and scrollOffsetTarget. parseScrollRequest turns a scroll_to method
 * text into a ScrollRequest with a key, offset or delta target plus a duration and an easing
 * curve. scrollOffsetTarget maps a requested offset onto a scroll range.
 */
#include "style/scroll_request.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

TEST(ScrollRequests, MethodTextsReadAsRequests) {
    struct Case {
        const char* text;
        std::optional<ScrollRequest> expected;
    };
    const QEasingCurve ease = *parseCurve(QStringLiteral("ease"));
    const auto request =
        [](std::variant<ScrollRequest::Key, ScrollRequest::Offset, ScrollRequest::Delta> target,
           int duration, QEasingCurve curve) {
            return ScrollRequest{std::move(target), duration, std::move(curve)};
        };
    // A key wins over an offset, and curve names match in any case. A fractional duration falls
    // back to 0 and an unknown curve falls back to ease. A string offset, missing parameters,
    // another method name or non-object text give no request.
    const Case cases[] = {
        {R"({"n":"scroll_to","p":{"offset":-1}})", request(ScrollRequest::Offset{-1}, 0, ease)},
        {R"({"n":"scroll_to","p":{"delta":-20.5,"duration":300,"curve":"EASEOUT"}})",
         request(ScrollRequest::Delta{-20.5}, 300, *parseCurve(QStringLiteral("easeout")))},
        {R"({"n":"scroll_to","p":{"key":"k","offset":3,"curve":"linear"}})",
         request(ScrollRequest::Key{"k"}, 0, QEasingCurve(QEasingCurve::Linear))},
        {R"({"n":"scroll_to","p":{"offset":1,"duration":2.5,"curve":"wobbly"}})",
         request(ScrollRequest::Offset{1}, 0, ease)},
        {R"({"n":"scroll_to","p":{"offset":"10"}})", std::nullopt},
        {R"({"n":"scroll_to"})", std::nullopt},
        {R"({"n":"scroll_by","p":{"offset":1}})", std::nullopt},
        {R"([1,2])", std::nullopt},
        {R"(scroll_to)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseScrollRequest(QString::fromUtf8(c.text)), c.expected);
    }
    // A zero duration means an immediate jump with no animation.
    EXPECT_EQ(request(ScrollRequest::Offset{1}, 0, ease).animation(), std::nullopt);
    EXPECT_EQ(request(ScrollRequest::Offset{1}, 250, ease).animation()->duration.count(), 250);
}

TEST(ScrollRequests, NegativeOffsetsCountFromTheEnd) {
    struct Case {
        double offset;
        double target;
    };
    // 700 to scroll.
    const Case cases[] = {{-1, 700}, {-101, 600}, {-701, 0},  {-5000, 0},
                          {0, 0},    {250, 250},  {5000, 700}};
    // Negative offsets count back from the end, so -101 gives 700 − 100 = 600, and every result is
    // clamped to 0..700.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_DOUBLE_EQ(scrollOffsetTarget(c.offset, 700), c.target);
    }
}
