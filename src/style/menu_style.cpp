/*
 * Builds a MenuStyle from a menu-style JSON object, reading each key into its field through the
 * shared widget-state readers. parseMenuStyle passes the control's attribute text to
 * readAttributeJson with menuStyleFromJson as the callback, and forwards the color scheme lookup
 * so theme colors can resolve.
 */
#include "style/menu_style.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "style/colors.h"
#include "style/numbers.h"
#include "style/style_keys.h"
#include "style/widget_state_values.h"

// Absent JSON gives none rather than an empty style. Otherwise each field is read on its own, so
// one missing key affects only its own field.
std::optional<MenuStyle> menuStyleFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Menu style");
    const JsonValue object = *json;
    MenuStyle style;
    style.backgroundColor = widgetStateColorFromJson(theme, jsonField(object, "bgcolor"));
    style.shadowColor = widgetStateColorFromJson(theme, jsonField(object, "shadow_color"));
    style.surfaceTintColor =
        widgetStateColorFromJson(theme, jsonField(object, "surface_tint_color"));
    style.elevation = widgetStateDoubleFromJson(jsonField(object, "elevation"));
    style.padding = widgetStateEdgeInsetsFromJson(jsonField(object, "padding"));
    // outlineSideColor is passed as the side's color default; with a null theme it is none.
    style.side =
        widgetStateBorderSideFromJson(theme, jsonField(object, "side"), outlineSideColor(theme));
    style.shape = widgetStateOutlinedBorderFromJson(jsonField(object, "shape"));
    style.mouseCursor = widgetStateMouseCursorFromJson(jsonField(object, "mouse_cursor"));
    style.alignment = alignmentFromJson(jsonField(object, "alignment"));
    return style;
}

std::optional<MenuStyle> parseMenuStyle(const ColorSchemeLookup* theme, const Control& control,
                                        const QString& attributeName) {
    return readAttributeJson<MenuStyle>(control.attrString(attributeName), [theme](JsonValue root) {
        return menuStyleFromJson(theme, root);
    });
}
