/*
 * Checks how ButtonStyleResolver picks a ButtonLook for a set of widget states from a button
 * kind's palette defaults and an optional style decoded from JSON, whose values may be maps from
 * state to value.
 */
#include "controls/button_base/button_style_resolver.h"

#include <gtest/gtest.h>

#include "base/json_value.h"
#include "controls/button_base/button_defaults.h"
#include "style/theme/theme_scope.h"

namespace {

// A null styleJson means no style, so the look comes from the kind's defaults alone; otherwise the
// JSON is decoded over buttonStyleDefaults for the kind. The theme is static, so the pointer
// handed to buttonStyleFromJson stays valid after return.
ButtonStyleResolver resolverFor(ButtonKind kind, const char* styleJson) {
    static const ThemeScope theme;
    const ButtonPalette palette = ButtonPalette::from(theme.theme());
    std::optional<ButtonStyle> style;
    if (styleJson != nullptr) {
        const auto document = decodeJsonText(QString::fromUtf8(styleJson));
        style = buttonStyleFromJson(&theme, document->root, buttonStyleDefaults(kind, palette));
    }
    return ButtonStyleResolver(kind, palette, style);
}

const ButtonPalette& palette() {
    static const ThemeScope theme;
    static const ButtonPalette palette = ButtonPalette::from(theme.theme());
    return palette;
}

}  // namespace

TEST(ButtonStyleResolver, DefaultsFollowTheKindAndTheState) {
    const ButtonPalette& p = palette();
    const WidgetStates disabled{WidgetState::disabled};
    const WidgetStates hovered{WidgetState::hovered};
    struct Case {
        ButtonKind kind;
        WidgetStates states;
        QColor foreground;
        double elevation;
        bool border;
    };
    // Disabled text is onSurface at 38% opacity.
    QColor disabledText = p.onSurface;
    disabledText.setAlphaF(0.38f);
    // Elevated buttons rise from 1 to 3 on hover and drop to 0 when disabled; the fab sits at 6;
    // only outlined draws a border.
    const Case cases[] = {
        {ButtonKind::elevated, {}, p.primary, 1, false},
        {ButtonKind::elevated, hovered, p.primary, 3, false},
        {ButtonKind::elevated, disabled, disabledText, 0, false},
        {ButtonKind::filled, {}, p.onPrimary, 0, false},
        {ButtonKind::filledTonal, {}, p.onSecondaryContainer, 0, false},
        {ButtonKind::outlined, {}, p.primary, 0, true},
        {ButtonKind::text, {}, p.primary, 0, false},
        {ButtonKind::fab, {}, p.onPrimaryContainer, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const ButtonLook look = resolverFor(c.kind, nullptr).resolve(c.states);
        EXPECT_EQ(look.foreground, c.foreground);
        EXPECT_EQ(look.elevation, c.elevation);
        EXPECT_EQ(look.side.has_value(), c.border);
    }
    // Material 3 labelled buttons are stadiums.
    EXPECT_EQ(resolverFor(ButtonKind::elevated, nullptr).resolve({}).shape.kind,
              OutlinedShapeKind::stadium);
}

TEST(ButtonStyleResolver, StyleOverridesPerStateAndLeavesTheRestToTheDefaults) {
    const ButtonStyleResolver resolver = resolverFor(
        ButtonKind::filled,
        R"({"bgcolor":{"hovered":"#ff0000","":"#0000ff"},"elevation":{"pressed":5},"padding":{"l":1}})");
    // The empty key covers states the map does not name, so the background is blue at rest and red
    // when hovered.
    const ButtonLook rest = resolver.resolve({});
    EXPECT_EQ(rest.background, QColor(Qt::blue));
    EXPECT_EQ(resolver.resolve({WidgetState::hovered}).background, QColor(Qt::red));
    // "elevation" names only "pressed": other states take the style default of 1.
    EXPECT_EQ(resolver.resolve({WidgetState::pressed}).elevation, 5);
    EXPECT_EQ(rest.elevation, 1);
    // A bare insets object is a state map that matches nothing: the style default applies.
    EXPECT_EQ(rest.padding, (EdgeInsets{8, 0, 8, 0}));
    // No "color" key: the filled button's own foreground stays.
    EXPECT_EQ(rest.foreground, palette().onPrimary);
}

TEST(ButtonStyleResolver, SideMapWithoutDefaultDrawsNoBorderInOtherStates) {
    // The text button has no default side to fall back to.
    const ButtonStyleResolver resolver =
        resolverFor(ButtonKind::text, R"({"side":{"focused":{"w":2,"c":"#ff0000"}}})");
    // At rest the map has no entry, and with no default side to fall back to the look has no
    // border.
    EXPECT_FALSE(resolver.resolve({}).side.has_value());
    const std::optional<BorderSide> focused = resolver.resolve({WidgetState::focused}).side;
    ASSERT_TRUE(focused.has_value());
    EXPECT_EQ(focused->width, 2);
    EXPECT_EQ(focused->color, QColor(Qt::red));
}
