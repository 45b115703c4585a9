/*
 * Turns a "card" control into a CardLook and a margin for its CardItem, then places the "content"
 * child in the item. Each value comes from the control's attribute, the card component theme or a
 * default; the defaults depend on variant and Material version via variantDefaults. The surface
 * colour is tinted by elevation, and shadows are derived from it. An outlined variant's border
 * goes either into a foreground layer above the content or onto the surface itself. The look is
 * set before the content is updated, because contentParent depends on whether the look clips.
 */
#include "controls/display/card_control.h"

#include "controls/display/card_item.h"
#include "painting/material_elevation.h"
#include "style/colors.h"
#include "style/elevation_tint.h"
#include "style/insets_margins.h"
#include "style/shape_decoration.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

// Material 3 card defaults.
constexpr double kRadius = 12;
constexpr double kMaterial2Radius = 4;
constexpr double kMargin = 4;
constexpr double kElevatedElevation = 1;
constexpr double kOutlineWidth = 1;

struct VariantDefaults {
    QColor color;
    double elevation = 0;
    std::optional<BorderSide> outline;
};

// With Material 3 off, every variant gets the theme's card colour, elevation 1 and no outline.
VariantDefaults variantDefaults(CardVariant variant, const ThemeData& theme) {
    if (!theme.useMaterial3) {
        return {theme.color(ThemeColor::card), kElevatedElevation, std::nullopt};
    }
    const ColorScheme& scheme = theme.colorScheme;
    // Elevated defaults are reached through the fallthrough after the switch; any variant not
    // listed ends up there too.
    switch (variant) {
        case CardVariant::filled:
            return {scheme.color(ColorRole::surfaceContainerHighest), 0, std::nullopt};
        case CardVariant::outlined:
            return {scheme.color(ColorRole::surface), 0,
                    BorderSide{scheme.color(ColorRole::outlineVariant), kOutlineWidth}};
        case CardVariant::elevated:
            break;
    }
    return {scheme.color(ColorRole::surfaceContainerLow), kElevatedElevation, std::nullopt};
}

}  // namespace

void CardControl::update(const ControlBuild& build, CardItem& item) {
    const Control& control = build.control();
    const ThemeScope& scope = build.theme;
    const ThemeData& theme = scope.theme();
    const ThemedComponent<ComponentThemeKind::card> cardTheme(theme);
    const CardVariant variant = parseCardVariant(control.attrString(QStringLiteral("variant")));
    const VariantDefaults defaults = variantDefaults(variant, theme);

    // The control's own value, the card theme's key and the variant default are passed to ownOr in
    // that order.
    const QColor color = cardTheme.ownOr(
        parseColor(&scope, control.attrString(QStringLiteral("color"))), "color", defaults.color);
    const QColor shadowColor =
        cardTheme.ownOr(parseColor(&scope, control.attrString(QStringLiteral("shadowColor"))),
                        "shadow_color", scope.roleColor(ColorRole::shadow));
    // Material 3 cards have no tint unless one is asked for.
    const std::optional<QColor> tint = cardTheme.ownOr<QColor>(
        parseColor(&scope, control.attrString(QStringLiteral("surfaceTintColor"))),
        "surface_tint_color");
    // A negative elevation is clamped to 0 before it reaches the tint and shadow calculations.
    const double elevation =
        std::max(0.0, cardTheme.ownOr(control.attrDouble(QStringLiteral("elevation")), "elevation",
                                      defaults.elevation));
    // A shape given by neither the control nor the theme becomes a rounded rectangle: radius 12
    // under Material 3, 4 otherwise.
    const OutlinedBorder shape =
        cardTheme
            .ownOr<OutlinedBorder>(parseOutlinedBorder(control, QStringLiteral("shape")), "shape")
            .value_or(OutlinedBorder{OutlinedShapeKind::roundedRectangle,
                                     theme.useMaterial3
                                         ? BorderRadius{kRadius, kRadius, kRadius, kRadius}
                                         : BorderRadius{kMaterial2Radius, kMaterial2Radius,
                                                        kMaterial2Radius, kMaterial2Radius}});
    const EdgeInsets margin =
        cardTheme.ownOr<EdgeInsets>(parseEdgeInsets(control, QStringLiteral("margin")), "margin")
            .value_or(EdgeInsets{kMargin, kMargin, kMargin, kMargin});
    // Clipping is off unless some source gives a clip other than none_. look.clip below turns
    // every other Clip value into true.
    const Clip clip = cardTheme
                          .ownOr<Clip>(parseClip(control.attrString(QStringLiteral("clipBehavior")),
                                                 std::nullopt),
                                       "clip_behavior")
                          .value_or(Clip::none_);
    // Accessibility grouping has no carrier here: every card's content is one group already.
    const bool outlineInFront =
        control.attrBool(QStringLiteral("showBorderOnForeground"), true).value_or(true);

    CardLook look;
    applyOutlinedShape(look.surface, shape);
    // With no tint given, transparent is passed as the tint colour.
    look.surface.color = applySurfaceTint(color, tint.value_or(QColor(Qt::transparent)), elevation);
    look.surface.shadows = elevationShadows(elevation, shadowColor);
    // Only the outlined variant under Material 3 sets defaults.outline, so only that variant gets
    // a border. The same side is used on all four edges.
    if (defaults.outline) {
        BoxDecoration outline;
        applyOutlinedShape(outline, shape);
        outline.border =
            Border{defaults.outline, defaults.outline, defaults.outline, defaults.outline};
        // In front, the outline is its own decoration drawn above the content. Behind, only its
        // border is copied onto the surface, which already has the same shape.
        if (outlineInFront) {
            look.foreground = outline;
        } else {
            look.surface.border = outline.border;
        }
    }
    look.clip = clip != Clip::none_;
    // The margin becomes the item's padding, so the surface and the other layers sit inside it.
    item.setPadding(toMargins(margin));
    item.setLook(look);

    // contentParent is read after setLook, so the content goes into the clip item when clipping is
    // on.
    const ItemNode own{item.contentParent(), &item};
    content_.updateSingle(build.env, own, build.namedChild(QStringLiteral("content")),
                          build.childInputs());
}
