/*
 * Checks how a text field control's attributes and an InputDecorationContext become
 * InputDecorationData. The decorate helper builds a fresh control from the attributes. It points
 * the context at one shared test scheme, so theme-derived border colors can be compared with the
 * primary and onSurface values set there. Cases cover counter placeholders, the outline, underline
 * and none border kinds, and which of child controls, texts and colors wins.
 */
#include "style/input_decoration.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "style/test_color_scheme.h"

namespace {

constexpr QRgb primary = 0xFF6750A4;
constexpr QRgb onSurface = 0xFF1C1B1F;

InputDecorationData decorate(std::initializer_list<ControlAttr> attrs,
                             InputDecorationContext context = {}) {
    // Built once on first use; every other role answers the scheme's default, so only primary and
    // onSurface carry meaning in expectations.
    static TestColorScheme scheme = [] {
        TestColorScheme s;
        s.roles[int(ColorRole::primary)] = primary;
        s.roles[int(ColorRole::onSurface)] = onSurface;
        return s;
    }();
    // Any theme in the caller's context is replaced, so tests cannot supply a different scheme
    // this way.
    context.theme = &scheme;
    return buildInputDecoration(Control("_1", "page", "textfield", std::nullopt, {}, attrs),
                                context);
}

TEST(InputDecoration, CounterPlaceholders) {
    // An absent max length prints as None, both for {max_length} and for {symbols_left}, which is
    // max length minus value length: 10 − 3 gives 7.
    EXPECT_EQ(fillCounterText("{value_length}/{max_length}", std::nullopt, 3), "3/None");
    EXPECT_EQ(fillCounterText("{symbols_left} left", 10, 3), "7 left");
    EXPECT_EQ(fillCounterText("{symbols_left}", std::nullopt, 3), "None");
    InputDecorationContext context;
    context.maxLength = 5;
    context.valueLength = 2;
    EXPECT_EQ(decorate({{"countertext", "{value_length} of {max_length}"}}, context).counterText,
              "2 of 5");
    EXPECT_EQ(decorate({}).counterText, "");
}

TEST(InputDecoration, OutlineBorderRules) {
    const auto plain = decorate({});
    EXPECT_EQ(plain.border.kind, FormFieldInputBorder::outline);
    EXPECT_EQ(plain.border.side, (BorderSide{Qt::black, 1.0}));
    EXPECT_EQ(plain.focusedBorder, std::nullopt);

    // A zero border width removes the side from both the normal and the focused border.
    const auto zero = decorate({{"borderwidth", "0"}});
    EXPECT_EQ(zero.border.side, std::nullopt);
    ASSERT_TRUE(zero.focusedBorder);
    EXPECT_EQ(zero.focusedBorder->side, std::nullopt);

    // With only a width, the normal side takes onSurface at reduced alpha (97) and the focused
    // side takes primary at full opacity, both 3 wide.
    const auto onlyWidth = decorate({{"borderwidth", "3"}});
    EXPECT_EQ(onlyWidth.border.side->width, 3.0);
    EXPECT_EQ(onlyWidth.border.side->color.rgb(), QColor::fromRgba(onSurface).rgb());
    EXPECT_EQ(onlyWidth.border.side->color.alpha(), 97);
    EXPECT_EQ(onlyWidth.focusedBorder->side, (BorderSide{QColor::fromRgba(primary), 3.0}));

    const auto focused =
        decorate({{"bordercolor", "red"}, {"focusedborderwidth", "4"}, {"borderradius", "8"}});
    EXPECT_EQ(focused.focusedBorder->side, (BorderSide{QColor::fromRgba(0xFFF44336), 4.0}));
    EXPECT_EQ(focused.focusedBorder->radius, (BorderRadius{8, 8, 8, 8}));
    // Without any width attribute the focused side is 2 wide, while the plain border above is 1
    // wide.
    EXPECT_EQ(decorate({{"focusedbordercolor", "blue"}}).focusedBorder->side->width, 2.0);
}

TEST(InputDecoration, UnderlineAndNoneKinds) {
    const auto underline = decorate({{"border", "UNDERLINE"}, {"bordercolor", "red"}});
    // The underline kind rounds only the two top corners by default.
    EXPECT_EQ(underline.border.radius, (BorderRadius{4, 4, 0, 0}));
    EXPECT_EQ(underline.border.side->color.rgba(), 0xFFF44336u);
    // The none kind gives a focused border with no side even though a color was given.
    const auto none = decorate({{"border", "none"}, {"bordercolor", "red"}});
    EXPECT_EQ(none.border.kind, FormFieldInputBorder::none_);
    EXPECT_EQ(none.focusedBorder->kind, FormFieldInputBorder::none_);
    EXPECT_EQ(none.focusedBorder->side, std::nullopt);
}

TEST(InputDecoration, ChildrenWinOverTextsAndFillColor) {
    InputDecorationContext context;
    context.children.prefix = "_7";
    context.children.label = "_8";
    context.hasCustomSuffix = true;
    context.focused = true;
    context.disabled = true;
    const auto d = decorate({{"prefixtext", "$"},
                             {"label", "Name"},
                             {"suffixtext", "kg"},
                             {"prefixicon", "search"},
                             {"focusedbgcolor", "blue"},
                             {"bgcolor", "red"},
                             {"filled", "true"}},
                            context);
    // Child ids replace the matching text, so the prefix and label texts disappear, while the
    // suffix text stays even though a custom suffix is flagged.
    EXPECT_EQ(d.prefixChild, "_7");
    EXPECT_EQ(d.prefixText, std::nullopt);
    EXPECT_EQ(d.labelText, std::nullopt);
    EXPECT_EQ(d.suffixText, "kg");
    EXPECT_TRUE(d.prefixIcon);
    EXPECT_TRUE(d.useCustomSuffix);
    EXPECT_EQ(d.fillColor->rgba(), 0xFF2196F3u);
    EXPECT_TRUE(d.filled);
    EXPECT_FALSE(d.enabled);
    context.focused = false;
    EXPECT_EQ(decorate({{"focusedbgcolor", "blue"}, {"bgcolor", "red"}}, context).fillColor->rgba(),
              0xFFF44336u);
}

}  // namespace
