// Feeds any bytes, as an attribute's text, to every JSON property reader. A reader may refuse
// the text with ControlBuildError (the control's build fails); anything else is a fault.
#include <cstddef>
#include <cstdint>

#include "base/control_build_error.h"
#include "style/animation.h"
#include "style/button_style.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/gradient_stops.h"
#include "style/icons.h"
#include "style/locale_config.h"
#include "style/menu_style.h"
#include "style/scroll_request.h"
#include "style/system_styles.h"
#include "style/text_entry_formats.h"
#include "style/text_style.h"
#include "style/user_fonts.h"
#include "style/widget_state_values.h"

namespace {

class FuzzScheme : public ColorSchemeLookup {
public:
    // Every role gets a distinct opaque colour: alpha 0xFF with the role's number in the low bits.
    // For example, role 3 gives 0xFF000003.
    QColor roleColor(ColorRole role) const override {
        return QColor::fromRgba(0xFF000000u + uint(role));
    }
    // Always reporting dark means readers that branch on brightness take only the dark path.
    bool isDark() const override { return true; }
};

// Only ControlBuildError is swallowed. Any other exception leaves LLVMFuzzerTestOneInput and the
// fuzzer reports it as a crash.
template <typename Read>
void guarded(Read read) {
    try {
        read();
    } catch (const ControlBuildError&) {
    }
}

void readEverything(const QString& text) {
    const FuzzScheme scheme;
    // This fixed page location is passed to readers that take one, with asset references.
    const AssetLocation page{QUrl(QStringLiteral("http://127.0.0.1:8550/app")), QString()};
    // The optional always holds the text, so the readers' absent-text path is not exercised here.
    const std::optional<QString> attribute = text;
    // Hovered and pressed together are used to resolve the state-dependent values that some
    // readers return.
    const WidgetStates states{WidgetState::hovered, WidgetState::pressed};

    guarded([&] { hexColorFromString(&scheme, attribute); });
    // The same reader runs again without a scheme, so its path with no colour lookup is exercised
    // as well.
    guarded([&] { hexColorFromString(nullptr, attribute); });
    guarded([&] { parseIcon(attribute); });
    guarded([&] { parseCurve(attribute); });
    // It runs outside guarded: any exception from it, even ControlBuildError, is a fault.
    parseScrollRequest(text);  // refuses nothing: a text it cannot read is no request
    guarded([&] { parseMouseCursor(attribute); });
    guarded([&] { parseEdgeInsets(attribute); });
    guarded([&] { parseEdgeInsetsDirectional(attribute); });
    guarded([&] { parseAlignment(attribute); });
    guarded([&] { parseOffset(attribute); });
    guarded([&] { parseOffsetList(attribute); });
    guarded([&] { parseBoxConstraints(attribute); });
    guarded([&] { parseBorderRadius(attribute); });
    guarded([&] { parseDuration(attribute); });
    guarded([&] { parseStringList(attribute); });
    guarded([&] { parseBorderSide(&scheme, attribute); });
    guarded([&] { parseBorder(&scheme, attribute); });
    guarded([&] { parseOutlinedBorder(attribute); });
    guarded([&] { parseBoxShadow(&scheme, attribute); });
    // The gradient is also used, not just read. Its stops are made safe and its colours blended at
    // 0.5, which reaches code that parsing alone does not.
    guarded([&] {
        if (const auto gradient = parseGradient(&scheme, attribute)) {
            const auto stops = safeColorStops(*gradient);
            lerpGradient(gradient->colors, stops, 0.5);
        }
    });
    guarded([&] { parseBoxDecoration(&scheme, attribute, &page); });
    guarded([&] { parseDecorationImage(&scheme, attribute, &page); });
    guarded([&] { parseColorFilter(attribute, &scheme); });
    guarded([&] { parseBlur(attribute); });
    guarded([&] { parseTextStyle(&scheme, attribute); });
    guarded([&] { parseAnimation(attribute); });
    guarded([&] { parseFloatingActionButtonLocation(attribute); });
    guarded([&] {
        // Resolving the parsed colours for the states runs the lookup as well as the parse.
        if (const auto colors = parseWidgetStateColorText(&scheme, attribute)) {
            colors->resolve(states);
        }
    });
    guarded([&] {
        // The JSON readers share one decoded document per group. A throw stops the rest of that
        // group only, which is why they are split into two guarded groups.
        const auto document = decodeJsonText(text);
        if (const auto style = buttonStyleFromJson(&scheme, document->root)) {
            if (style->side) {
                style->side->resolve(states);
            }
        }
        menuStyleFromJson(&scheme, document->root);
        animationStyleFromJson(document->root);
        widgetStateBorderSideFromJson(&scheme, document->root);
        widgetStateEdgeInsetsFromJson(document->root);
    });
    guarded([&] {
        const auto document = decodeJsonText(text);
        autofillHintsFromJson(document->root);
        fontsFromJson(document->root);
        strutStyleFromJson(document->root);
        overlayStyleFromJson(&scheme, document->root, Brightness::light);
        localeConfigurationFromJson(document->root);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes are decoded as UTF-8 first, so invalid sequences reach the readers as U+FFFD
    // rather than raw bytes.
    readEverything(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
