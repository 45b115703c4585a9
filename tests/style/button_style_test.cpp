/*
 * Checks that button styles, menu styles and per-widget-state readers turn style JSON into values
 * that resolve against a set of widget states. Each style key may hold one value for every state
 * or a map from state names to values. For a key the style names, a ButtonStyleDefaults entry
 * fills the states that its map leaves out, and a key the style omits stays unset. A malformed
 * style throws ControlBuildError, and a control with no style gives no style at all.
 */
#include "style/button_style.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"
#include "style/menu_style.h"
#include "style/test_color_scheme.h"
#include "style/widget_state_values.h"

namespace {

// Wraps a style JSON text as the "style" attribute of an elevatedbutton control.
Control withStyle(const char* style) {
    return Control("_1", "page", "elevatedbutton", std::nullopt, {}, {{"style", style}});
}

// These are positional fields; the tests below show that white is the foreground color default,
// 1.0 the elevation default, the 8-wide insets the padding default and the grey side the border
// side default.
const ButtonStyleDefaults defaults{QColor(Qt::white),
                                   QColor(Qt::blue),
                                   std::nullopt,
                                   std::nullopt,
                                   std::nullopt,
                                   1.0,
                                   EdgeInsets{8, 8, 8, 8},
                                   BorderSide{Qt::gray, 1, -1},
                                   std::nullopt};

TEST(ButtonStyle, DefaultsApplyInStatesTheMapDoesNotName) {
    const auto style =
        parseButtonStyle(nullptr, withStyle(R"({"color": {"hovered": "red"}, "padding": {"l": 4},
                               "elevation": {"pressed": "x"}})"),
                         defaults);
    // ASSERT rather than EXPECT, because every later line dereferences the style.
    ASSERT_TRUE(style);
    // This value is the palette "red"; the default (white) answers only in states that the map
    // does not name.
    EXPECT_EQ(style->foregroundColor->resolve({WidgetState::hovered})->rgba(), 0xFFF44336u);
    EXPECT_EQ(style->foregroundColor->resolve({}), QColor(Qt::white));
    // A bare insets object is a state map with an unknown key "l": the default padding applies.
    EXPECT_EQ(style->padding->resolve({}), (EdgeInsets{8, 8, 8, 8}));
    // Elevation text that does not parse counts as 0.
    EXPECT_EQ(style->elevation->resolve({WidgetState::pressed}), 0.0);
    EXPECT_EQ(style->elevation->resolve({}), 1.0);
    // Absent keys leave the button's own default: no property at all.
    EXPECT_FALSE(style->backgroundColor);
    EXPECT_FALSE(style->textStyle);
}

// A plain number for padding applies in every state, pressed included, and the scalar keys are
// read directly without any state map.
TEST(ButtonStyle, PaddingNumberHoldsInEveryStateAndScalarKeys) {
    const auto style = parseButtonStyle(
        nullptr, withStyle(R"({"padding": 10, "animation_duration": 200, "enable_feedback": false,
                               "visual_density": "COMPACT", "alignment": {"x": 1},
                               "mouse_cursor": {"hovered": "click"},
                               "text_style": {"": {"size": 12}}, "shape": {"": {"type": "stadium"}}})"),
        defaults);
    EXPECT_EQ(style->padding->resolve({WidgetState::pressed}), (EdgeInsets{10, 10, 10, 10}));
    EXPECT_EQ(style->animationDuration, std::chrono::milliseconds(200));
    EXPECT_EQ(style->enableFeedback, false);
    EXPECT_EQ(style->visualDensity, VisualDensity::compact);
    // Only "x" is given, so y takes 0.
    EXPECT_EQ(style->alignment, (Alignment{1, 0}));
    EXPECT_EQ(style->mouseCursor->resolve({WidgetState::hovered}), MouseCursor::click);
    EXPECT_EQ(style->textStyle->resolve({})->size, 12.0);
    EXPECT_EQ(style->shape->resolve({})->kind, OutlinedShapeKind::stadium);
}

// A side object without "c" takes its color from the scheme's outline role.
TEST(ButtonStyle, SideTakesTheOutlineColorAndSingleSideForm) {
    TestColorScheme scheme;
    scheme.roles[int(ColorRole::outline)] = 0xFF777777;
    // {"w": 2} counts as one side for all states because "w" is a side key, whereas padding {"l":
    // 4} counted as a state map.
    const auto single = parseButtonStyle(&scheme, withStyle(R"({"side": {"w": 2}})"), defaults);
    EXPECT_EQ(*single->side->resolve({WidgetState::focused}),
              (BorderSide{QColor::fromRgba(0xFF777777), 2, -1}));
    // Called without defaults, a state that the map does not name resolves to nothing.
    const auto perState =
        parseButtonStyle(&scheme, withStyle(R"({"side": {"hovered": {"w": 3}}})"));
    EXPECT_EQ(perState->side->resolve({WidgetState::hovered})->width, 3.0);
    EXPECT_EQ(perState->side->resolve({}), std::nullopt);
}

// Broken JSON, a top-level array and an unparsable value inside a state map all throw, while a
// missing "style" attribute simply gives nullopt.
TEST(ButtonStyle, MalformedOrWrongKindFailsTheBuild) {
    EXPECT_THROW(parseButtonStyle(nullptr, withStyle("{")), ControlBuildError);
    EXPECT_THROW(parseButtonStyle(nullptr, withStyle("[1]")), ControlBuildError);
    EXPECT_THROW(parseButtonStyle(nullptr, withStyle(R"({"padding": {"": "wide"}})")),
                 ControlBuildError);
    EXPECT_EQ(parseButtonStyle(nullptr, Control("_1", "p", "button")), std::nullopt);
}

// Menu styles take no defaults argument, so any key left out of the JSON, such as padding here,
// stays unset.
TEST(MenuStyle, ReadsItsKeysWithoutDefaults) {
    const Control control("_1", "page", "menubar", std::nullopt, {},
                          {{"style", R"({"bgcolor": "red", "elevation": 3,
                                         "side": {"c": "blue"}, "alignment": {"y": 1}})"}});
    const auto style = parseMenuStyle(nullptr, control, "style");
    EXPECT_EQ(style->backgroundColor->resolve({})->rgba(), 0xFFF44336u);
    EXPECT_EQ(style->elevation->resolve({}), 3.0);
    EXPECT_EQ(style->side->resolve({})->color.rgba(), 0xFF2196F3u);
    EXPECT_EQ(style->alignment, (Alignment{0, 1}));
    EXPECT_FALSE(style->padding);
}

// The "default" key of the border map works like "" as the fallback, and
// parseWidgetStateOutlinedBorder called without a name still finds this control's "barshape"
// attribute.
TEST(WidgetStateValues, ControlAttributes) {
    const Control control("_1", "page", "navigationbar", std::nullopt, {},
                          {{"barpadding", "4"},
                           {"barshape", R"({"": {"type": "circle"}})"},
                           {"border", R"({"selected": {"w": 2}, "default": {"w": 1}})"}});
    EXPECT_EQ(parseWidgetStateEdgeInsets(control, QStringLiteral("barPadding"))->resolve({}),
              (EdgeInsets{4, 4, 4, 4}));
    EXPECT_EQ(parseWidgetStateOutlinedBorder(control)->resolve({})->kind,
              OutlinedShapeKind::circle);
    const auto side = parseWidgetStateBorderSide(nullptr, control, "border");
    EXPECT_EQ(side->resolve({WidgetState::selected})->width, 2.0);
    EXPECT_EQ(side->resolve({})->width, 1.0);
}

}  // namespace
