/*
 * Reads brightness names, the system overlay style and floating action button locations from
 * control attributes. Brightness and location names are matched through enumFromName over fixed
 * tables. overlayStyleFromJson reads each bar color and flag on its own, with icon brightness
 * defaulting to the opposite of the given brightness. parseFloatingActionButtonLocation accepts a
 * bare name, a JSON string name or a JSON offset; its control overload reads the
 * "floatingActionButtonLocation" attribute.
 */
#include "style/system_styles.h"

#include "base/control.h"
#include "base/control_build_error.h"
#include "base/enum_names.h"
#include "style/colors.h"
#include "style/numbers.h"

namespace {

constexpr EnumName<Brightness> brightnessNames[] = {
    {"dark", Brightness::dark},
    {"light", Brightness::light},
};

using Fab = FloatingActionButtonLocationName;
// Eighteen named locations, matched by locationNamed.
constexpr EnumName<Fab> locationNames[] = {
    {"centerDocked", Fab::centerDocked},
    {"centerFloat", Fab::centerFloat},
    {"centerTop", Fab::centerTop},
    {"endContained", Fab::endContained},
    {"endDocked", Fab::endDocked},
    {"endFloat", Fab::endFloat},
    {"endTop", Fab::endTop},
    {"miniCenterDocked", Fab::miniCenterDocked},
    {"miniCenterFloat", Fab::miniCenterFloat},
    {"miniCenterTop", Fab::miniCenterTop},
    {"miniEndFloat", Fab::miniEndFloat},
    {"miniEndTop", Fab::miniEndTop},
    {"miniStartDocked", Fab::miniStartDocked},
    {"miniStartFloat", Fab::miniStartFloat},
    {"miniStartTop", Fab::miniStartTop},
    {"startDocked", Fab::startDocked},
    {"startFloat", Fab::startFloat},
    {"startTop", Fab::startTop},
};

// The table lookup runs without a fallback, so the result is wrapped into the location variant
// only on a hit; a name not in the table gives the caller's fallback.
std::optional<FloatingActionButtonLocation> locationNamed(
    const QString& name, std::optional<FloatingActionButtonLocation> fallback) {
    const auto location = enumFromName<Fab>(name, locationNames);
    return location ? std::optional<FloatingActionButtonLocation>(*location) : fallback;
}

}  // namespace

std::optional<Brightness> parseBrightness(const std::optional<QString>& text,
                                          std::optional<Brightness> fallback) {
    return enumFromName<Brightness>(text, brightnessNames, fallback);
}

std::optional<SystemOverlayStyle> overlayStyleFromJson(const ColorSchemeLookup* theme,
                                                       std::optional<JsonValue> json,
                                                       std::optional<Brightness> brightness) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "System overlay style");
    // The status bar brightness defaults to the given brightness, and both icon brightnesses
    // default to its opposite, so light gives dark icons. With no brightness given, all three
    // default to none.
    std::optional<Brightness> opposite;
    if (brightness) {
        opposite = *brightness == Brightness::light ? Brightness::dark : Brightness::light;
    }
    const JsonValue object = *json;
    SystemOverlayStyle style;
    style.statusBarColor = colorFromJson(theme, jsonField(object, "status_bar_color"));
    style.systemNavigationBarColor =
        colorFromJson(theme, jsonField(object, "system_navigation_bar_color"));
    style.systemNavigationBarDividerColor =
        colorFromJson(theme, jsonField(object, "system_navigation_bar_divider_color"));
    // The contrast flags get no fallback. A missing key leaves them none, and a present non-bool
    // value other than text "true" makes them false.
    style.enforceSystemStatusBarContrast =
        parseBool(jsonField(object, "enforce_system_status_bar_contrast"));
    style.enforceSystemNavigationBarContrast =
        parseBool(jsonField(object, "enforce_system_navigation_bar_contrast"));
    style.statusBarBrightness =
        parseBrightness(textField(object, "status_bar_brightness"), brightness);
    style.statusBarIconBrightness =
        parseBrightness(textField(object, "status_bar_icon_brightness"), opposite);
    style.systemNavigationBarIconBrightness =
        parseBrightness(textField(object, "system_navigation_bar_icon_brightness"), opposite);
    return style;
}

std::optional<FloatingActionButtonLocation> parseFloatingActionButtonLocation(
    const std::optional<QString>& text, std::optional<FloatingActionButtonLocation> fallback) {
    if (!text) {
        return fallback;
    }
    std::unique_ptr<JsonDocument> document;
    try {
        // The text may be a bare name that is not JSON at all, such as endFloat; when decoding
        // fails, the raw text is matched as a name.
        document = decodeJsonText(*text);
    } catch (const ControlBuildError&) {
        return locationNamed(*text, fallback);
    }
    const JsonValue root = document->root;
    // A JSON string is unwrapped to its text and matched by name the same way.
    if (isJsonString(root)) {
        return locationNamed(jsonToText(root), fallback);
    }
    // An object or array such as [16, 16] is read as an offset and gives a custom location. An
    // unreadable offset, a number or any other JSON value gives the fallback.
    if (isJsonObject(root) || isJsonArray(root)) {
        if (const auto offset = offsetFromJson(root)) {
            return CustomFloatingActionButtonLocation{*offset};
        }
    }
    return fallback;
}

// Reads the control's "floatingActionButtonLocation" attribute and parses it with the text
// overload.
std::optional<FloatingActionButtonLocation> parseFloatingActionButtonLocation(
    const Control& control, std::optional<FloatingActionButtonLocation> fallback) {
    return parseFloatingActionButtonLocation(
        control.attrString(QStringLiteral("floatingActionButtonLocation")), fallback);
}
