/*
 * Checks that the Control-level readers find attributes by name without regard to case, return the
 * supplied default or nothing when an attribute is absent, and throw ControlBuildError on
 * malformed JSON.
 */
#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/numbers.h"

namespace {

// The control-level readers find attributes by mixed-case names and give defaults when absent.
Control sample() {
    // One attribute is given for each reader; "margin" holds broken JSON for the failure case.
    return Control("_1", "page", "container", std::nullopt, {},
                   {{"padding", "10"},
                    {"bgcolor", R"({"hovered": "blue", "": "red"})"},
                    {"border", R"({"l": {"w": 3}})"},
                    {"cursorradius", "4"},
                    {"points", "[[1, 2]]"},
                    {"elevation", R"({"pressed": 8, "": "2"})"},
                    {"margin", "{oops"}});
}

TEST(ControlReaders, ReadByMixedCaseNameOrGiveTheDefault) {
    const Control control = sample();
    EXPECT_EQ(parseEdgeInsets(control, "Padding"), (EdgeInsets{10, 10, 10, 10}));
    EXPECT_EQ(parseEdgeInsets(control, "absent", EdgeInsets{1, 1, 1, 1}), (EdgeInsets{1, 1, 1, 1}));
    EXPECT_EQ(parseEdgeInsetsDirectional(control, QStringLiteral("padding")),
              (EdgeInsetsDirectional{10, 10, 10, 10}));
    // Only the "l" side is given, so only the left side exists, with width 3.
    EXPECT_EQ(parseBorder(nullptr, control)->left->width, 3.0);
    EXPECT_EQ(parseRadius(control, QStringLiteral("cursorRadius")), 4.0);
    EXPECT_EQ(parseOffsetList(control, QStringLiteral("points"))->size(), 1u);
    const auto bgColor = parseWidgetStateColor(nullptr, control, "bgColor");
    EXPECT_EQ(bgColor->resolve({WidgetState::hovered})->rgba(), 0xFF2196F3u);
    // The control has no "color" attribute, so the state-color reader yields nothing and
    // parseColor yields the red default.
    EXPECT_FALSE(parseWidgetStateColor(nullptr, control, "color"));
    EXPECT_EQ(parseColor(control, "color", nullptr, QColor(Qt::red)), QColor(Qt::red));
    const auto elevation = parseWidgetStateDouble(control, "elevation");
    EXPECT_EQ(elevation->resolve({WidgetState::pressed}), 8.0);
    // The "" entry holds the string "2", which still reads as the number 2.
    EXPECT_EQ(elevation->resolve({}), 2.0);
    EXPECT_THROW(parseEdgeInsets(control, "margin"), ControlBuildError);
}

}  // namespace
