/*
 * Checks the two steps of a responsive number. parseResponsiveNumber reads the "col" attribute of
 * a Control, with 12 as the default. selectResponsiveNumber then picks a value for a page width
 * and returns a DecodeResult that holds either the number or an error. JSON that cannot be parsed
 * fails at the first step with ControlBuildError, while an unknown breakpoint fails only at the
 * second.
 */
#include "controls/layout/responsive_number.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"

namespace {

// A Control whose only attribute is "col", set to the given text.
Control withAttr(const QString& text) {
    return Control(QStringLiteral("c1"), QStringLiteral("row"), QStringLiteral("container"),
                   std::nullopt, {}, ControlAttrs{{QStringLiteral("col"), text}});
}

struct Case {
    const char* text;  // nullptr: the attribute is absent
    double pageWidth;
    // Empty when selection must fail with the message held in error.
    std::optional<double> expected;
    const char* error = "";
};

}  // namespace

TEST(ResponsiveNumber, SelectsTheWidestBreakpointNotAboveThePageWidth) {
    // md applies at 800 but not at 767, and with only sm given, a width of 500 keeps the default
    // 12. Text that is not a number selects 0. An unknown key fails at any width.
    const Case cases[] = {
        {nullptr, 800, 12},
        {"4", 800, 4},
        {R"({"xs":12,"md":6})", 800, 6},
        {R"({"xs":12,"md":6})", 767, 12},
        {R"({"sm":6})", 500, 12},
        {R"({"md":1,"sm":2})", 800, 1},
        {R"({"xxl":3,"xs":5})", 1400, 3},
        {R"({"xs":0,"":20})", 2000, 0},
        {R"({"":7})", 0, 7},
        {R"("text")", 800, 0},
        {R"({"md":"wide"})", 800, 0},
        {R"({"lg":6,"huge":3})", 800, std::nullopt, "Unknown breakpoint: huge"},
        {R"({"lg":6,"huge":3})", 2000, std::nullopt, "Unknown breakpoint: huge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "absent");
        const Control control = c.text ? withAttr(QString::fromUtf8(c.text)) : Control();
        const ResponsiveNumber number = parseResponsiveNumber(control, QStringLiteral("col"), 12);
        const DecodeResult<double> selected = selectResponsiveNumber(number, c.pageWidth);
        if (c.expected) {
            ASSERT_TRUE(selected.ok()) << selected.error().message.toStdString();
            EXPECT_DOUBLE_EQ(*selected, *c.expected);
        } else {
            ASSERT_FALSE(selected.ok());
            EXPECT_EQ(selected.error().message, QString::fromUtf8(c.error));
        }
    }
}

TEST(ResponsiveNumber, MalformedJsonFailsTheBuild) {
    EXPECT_THROW(parseResponsiveNumber(withAttr(QStringLiteral("{xs:")), QStringLiteral("col"), 12),
                 ControlBuildError);
}
