// The Material 3 defaults of every control we draw, checked against the component design tokens
// of the pinned token package (see generate_token_table.py), in three themes. Each row is a
// control type, a token and how to read our value; deliberate deviations are listed with their
// reasons, and fail when they stop deviating.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "base/json_value.h"
#include "controls/button_base/button_defaults.h"
#include "controls/button_base/button_style_resolver.h"
#include "controls/core/control_factory.h"
#include "controls/display/divider_item.h"
#include "controls/material_tokens/material_token_table.h"
#include "controls/menus/menu_bar_item.h"
#include "controls/menus/menu_surface.h"
#include "controls/navigation/appbar_layout.h"
#include "controls/navigation/bottom_app_bar_item.h"
#include "controls/navigation/drawer_destination_item.h"
#include "controls/overlays/banner_item.h"
#include "controls/overlays/dialog_body_item.h"
#include "controls/overlays/sheet_item.h"
#include "controls/overlays/snack_bar_item.h"
#include "controls/sliders/slider_look.h"
#include "controls/tables/data_row_item.h"
#include "controls/tables/data_table_look.h"
#include "controls/tiles/tile_look.h"
#include "controls/overlays/date_picker_control.h"
#include "controls/overlays/date_picker_item.h"
#include "controls/overlays/picker_dialog_control.h"
#include "controls/overlays/picker_dialog_item.h"
#include "controls/overlays/time_picker_control.h"
#include "controls/overlays/time_picker_item.h"
#include "controls/toggles/toggle_look.h"
#include "items/decoration_item.h"
#include "items/filled_item.h"
#include "items/icon_item.h"
#include "items/messenger_layer.h"
#include "items/overlay_route_item.h"
#include "items/text/text_layout_item.h"
#include "controls/sliders/slider_look.h"
#include "controls/display/divider_item.h"
#include "controls/navigation/destination_bar_item.h"
#include "controls/navigation/destination_item.h"
#include "controls/navigation/destination_look.h"
#include "controls/navigation/drawer_destination_item.h"
#include "controls/navigation/tab_bar_item.h"
#include "controls/navigation/tab_item.h"
#include "layout/padding_box.h"
#include "style/color_opacity.h"
#include "style/color_role.h"
#include "style/state_layer.h"
#include "base/json_value.h"
#include "style/theme/theme_parser.h"
#include "style/theme/theme_scope.h"
#include "support/control_fixture.h"
#include "support/page_test_support.h"

namespace {

// ---- The themes every row is checked in --------------------------------------------------

struct ThemeCase {
    // Shown in failure traces and, with spaces turned into underscores, in the parameterised test
    // names.
    const char* name;
    // The page's attributes that give the theme, and the same theme as JSON and brightness.
    const char* pageAttrs;
    // Null when the theme needs no JSON; themeData then builds the theme from brightness alone.
    const char* themeJson;
    Brightness brightness;
};

// The green seed is given twice: as a page attribute for the tests that mount pages, and as JSON
// for those that build a ThemeScope directly. Both must describe the same theme, or the two kinds
// of rows would check against different colors.
const ThemeCase kThemes[] = {
    {"default", "", nullptr, Brightness::light},
    {"green seed", R"("theme":"{\"color_scheme_seed\":\"green\"}")",
     R"({"color_scheme_seed":"green"})", Brightness::light},
    {"dark", R"("thememode":"dark")", nullptr, Brightness::dark},
};

// Builds the theme data that the checks without mounting resolve against, from brightness alone or
// from the decoded JSON. The decoded document stays alive until themeFromJson has read its root.
ThemeData themeData(const ThemeCase& theme) {
    if (theme.themeJson == nullptr) {
        return themeFromJson(std::nullopt, theme.brightness);
    }
    const auto document = decodeJsonText(QString::fromUtf8(theme.themeJson));
    return themeFromJson(document->root, theme.brightness);
}

// ---- Our values ---------------------------------------------------------------------------

using OurValue = std::variant<double, QColor>;

// What a token of a button-like component names, read from a resolved look.
enum class Part {
    container,
    labelText,
    icon,
    stateLayer,
    outline,
    elevation,
    outlineWidth,
    height,
    width,
    shape,
    labelSize,
    labelWeight,
    labelLineHeight,
    labelTracking,
    iconSize,
};

// Maps the last part of a button token's name to what it reads. Container and state-layer heights
// read the same value of the look, as do the two widths and the three shape names, so each pair of
// tokens must agree with that one value.
const std::pair<const char*, Part> kParts[] = {
    {"container-color", Part::container},
    {"label-text-color", Part::labelText},
    {"icon-color", Part::icon},
    {"state-layer-color", Part::stateLayer},
    {"outline-color", Part::outline},
    {"container-elevation", Part::elevation},
    {"outline-width", Part::outlineWidth},
    {"container-height", Part::height},
    {"state-layer-height", Part::height},
    {"container-width", Part::width},
    {"state-layer-width", Part::width},
    {"container-shape", Part::shape},
    {"state-layer-shape", Part::shape},
    {"shape", Part::shape},
    {"label-text-size", Part::labelSize},
    {"label-text-weight", Part::labelWeight},
    {"label-text-line-height", Part::labelLineHeight},
    {"label-text-tracking", Part::labelTracking},
    {"icon-size", Part::iconSize},
};

// A token name read as interaction states, the icon variant and a part:
// "with-icon-disabled-icon-color", "selected-hover-state-layer-color", "container-height".
struct ButtonToken {
    // Interaction states named by the token's prefixes; empty for a token at rest.
    WidgetStates states;
    // Set by the "with-icon-" prefix: the token is for the variant drawn with an icon.
    bool withIcon = false;
    Part part = Part::container;
};

// Strips prefixes from the front of the name until none matches, then requires the rest to be
// exactly one entry of kParts. Example: "with-icon-disabled-icon-color" gives withIcon, the
// disabled state and the icon part. "unselected-" is stripped without setting a state, since
// unselected is the look with no selected bit.
std::optional<ButtonToken> readButtonToken(std::string_view name) {
    ButtonToken token;
    // Removes `prefix` from the front of `name` when it is there, and reports whether it did.
    const auto strip = [&name](std::string_view prefix) {
        if (name.substr(0, prefix.size()) != prefix) {
            return false;
        }
        name.remove_prefix(prefix.size());
        return true;
    };
    const std::pair<std::string_view, std::optional<WidgetState>> prefixes[] = {
        {"disabled-", WidgetState::disabled}, {"selected-", WidgetState::selected},
        {"unselected-", std::nullopt},        {"hover-", WidgetState::hovered},
        {"focus-", WidgetState::focused},     {"pressed-", WidgetState::pressed},
    };
    // Rounds repeat while any prefix was stripped, so prefixes in any order are all taken. In
    // "hover-with-icon-icon-color", the first round takes "hover-" and the second takes
    // "with-icon-".
    for (bool found = true; found;) {
        found = false;
        if (strip("with-icon-")) {
            token.withIcon = true;
            found = true;
        }
        for (const auto& [prefix, state] : prefixes) {
            if (strip(prefix)) {
                if (state) {
                    token.states.set(*state);
                }
                found = true;
            }
        }
    }
    // Only an exact match counts. Anything left over, such as a "dragged-" or shadow token, makes
    // it a token we do not check.
    for (const auto& [part, kind] : kParts) {
        if (name == part) {
            token.part = kind;
            return token;
        }
    }
    return std::nullopt;  // dragged, lowered, avatars, shadows: nothing we draw
}

// The corner radius as the tokens give it. A stadium is fully rounded, which the tokens write as
// 9999. Otherwise the top-left radius stands for all four corners.
double cornerOf(const OutlinedBorder& shape) {
    if (shape.kind == OutlinedShapeKind::stadium) {
        return 9999;  // the tokens' fully rounded corner
    }
    return shape.radius.topLeft;
}

// Reads the value a token part names from a resolved button look. Missing text values read as 0,
// so they fail the comparison with a printed value instead of crashing. Line height is the style's
// height factor times its size: 1.25 at size 16 gives 20. With no side, the outline reads as
// transparent with width 0.
OurValue lookValue(const ButtonLook& look, Part part) {
    const TextStyle& text = look.textStyle;
    switch (part) {
        case Part::container:
            return look.background;
        case Part::labelText:
            // The label color comes from labelTextStyle(look), and its color is taken to be set.
            return *labelTextStyle(look).color;
        case Part::icon:
            return look.iconColor;
        case Part::stateLayer:
            return look.overlay;
        case Part::outline:
            return look.side ? look.side->color : QColor(Qt::transparent);
        case Part::elevation:
            return look.elevation;
        case Part::outlineWidth:
            return look.side ? look.side->width : 0.0;
        case Part::height:
            return look.minimumSize.height();
        case Part::width:
            return look.minimumSize.width();
        case Part::shape:
            return cornerOf(look.shape);
        case Part::labelSize:
            return text.size.value_or(0);
        case Part::labelWeight:
            return double(text.weight.value_or(0));
        case Part::labelLineHeight:
            return text.height.value_or(0) * text.size.value_or(0);
        case Part::labelTracking:
            return text.letterSpacing.value_or(0);
        case Part::iconSize:
            return look.iconSize;
    }
    // Reached only for a value outside the enum; every part returns inside the switch.
    return 0.0;
}

// The button-like components and the kinds that draw them.
const std::pair<const char*, ButtonKind> kButtonComponents[] = {
    {"elevated-button", ButtonKind::elevated},
    {"filled-button", ButtonKind::filled},
    {"filled-tonal-button", ButtonKind::filledTonal},
    {"outlined-button", ButtonKind::outlined},
    {"text-button", ButtonKind::text},
    {"icon-button", ButtonKind::icon},
    {"fab-primary", ButtonKind::fab},
    {"fab-primary-small", ButtonKind::fabSmall},
    {"extended-fab-primary", ButtonKind::fabExtended},
    {"input-chip", ButtonKind::chip},
    {"outlined-segmented-button", ButtonKind::segment},
};

// A token name's state prefix ("hover-") and the state it names (none: "unselected-").
using StatePrefix = std::pair<std::string_view, std::optional<WidgetState>>;

// Takes the state prefixes off the front of `name`, in any order, and returns their states.
WidgetStates takeStatePrefixes(std::string_view& name, std::span<const StatePrefix> prefixes) {
    // `name` is shortened in place, so the caller keeps whatever follows the prefixes. As in
    // readButtonToken, rounds repeat until no prefix matches, and an entry without a state is only
    // removed. Example with the toggle list: "selected-error-hover-container-color" leaves
    // "container-color" with selected, error and hovered set.
    WidgetStates states;
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, state] : prefixes) {
            if (name.substr(0, prefix.size()) == prefix) {
                name.remove_prefix(prefix.size());
                if (state) {
                    states.set(*state);
                }
                found = true;
            }
        }
    }
    return states;
}

// ---- Toggles --------------------------------------------------------------------------------

// The toggle components, the kind that draws each, and which of our look's parts each token
// part names.
enum class TogglePart { container, outline, outlineWidth, foreground, icon, stateLayer, thumb };

// Maps the part names of one toggle component's tokens onto our look's parts. The same name can
// mean a different part in each component: the radio's icon-color is its container, while the
// checkbox's icon-color is its foreground.
struct ToggleComponent {
    const char* component;
    ToggleKind kind;
    std::vector<std::pair<const char*, TogglePart>> parts;
};

// The switch's handle width and height both read the thumb's one diameter, so the tokens must
// describe a round handle at rest.
const ToggleComponent kToggleComponents[] = {
    {"checkbox",
     ToggleKind::checkbox,
     {{"container-color", TogglePart::container},
      {"outline-color", TogglePart::outline},
      {"outline-width", TogglePart::outlineWidth},
      {"icon-color", TogglePart::foreground},
      {"state-layer-color", TogglePart::stateLayer}}},
    {"radio-button",
     ToggleKind::radio,
     {{"icon-color", TogglePart::container}, {"state-layer-color", TogglePart::stateLayer}}},
    {"switch",
     ToggleKind::switch_,
     {{"track-color", TogglePart::container},
      {"track-outline-color", TogglePart::outline},
      {"track-outline-width", TogglePart::outlineWidth},
      {"handle-color", TogglePart::foreground},
      {"icon-color", TogglePart::icon},
      {"state-layer-color", TogglePart::stateLayer},
      {"handle-width", TogglePart::thumb},
      {"handle-height", TogglePart::thumb}}},
};

// A toggle token read as states and a part: "selected-error-hover-container-color",
// "disabled-unselected-track-outline-color", "pressed-handle-width". None: a size or shape of
// the drawing, or the thumb with an icon, which the indicator draws by itself.
std::optional<std::pair<WidgetStates, TogglePart>> readToggleToken(const ToggleComponent& toggle,
                                                                   std::string_view name) {
    // Adds "error-" to the button prefixes, for the error variants of toggles. Tokens of the thumb
    // with an icon keep their "with-icon-" prefix, which is not in this list, so they match no
    // part and are skipped.
    const StatePrefix prefixes[] = {
        {"disabled-", WidgetState::disabled}, {"selected-", WidgetState::selected},
        {"unselected-", std::nullopt},        {"error-", WidgetState::error},
        {"hover-", WidgetState::hovered},     {"focus-", WidgetState::focused},
        {"pressed-", WidgetState::pressed},
    };
    const WidgetStates states = takeStatePrefixes(name, prefixes);
    // Exact match against this component's own parts only.
    for (const auto& [part, kind] : toggle.parts) {
        if (name == part) {
            return std::make_pair(states, kind);
        }
    }
    return std::nullopt;
}

// Reads the part of a resolved toggle look that a token names, as a color or a number.
OurValue toggleValue(const ToggleLook& look, TogglePart part) {
    switch (part) {
        case TogglePart::container:
            return look.container;
        case TogglePart::outline:
            return look.outline;
        case TogglePart::outlineWidth:
            return look.outlineWidth;
        case TogglePart::foreground:
            return look.foreground;
        case TogglePart::icon:
            return look.icon;
        case TogglePart::stateLayer:
            return look.stateLayer;
        case TogglePart::thumb:
            return look.thumbDiameter;
    }
    // Reached only for a value outside the enum.
    return 0.0;
}

// ---- List tiles ---------------------------------------------------------------------------

// A list item token ("list-item-hover-state-layer-color", "list-item-two-line-container-height")
// read as states and what it names of a tile's look or metrics. None: parts a tile does not
// draw itself (avatars, images, videos, the overline, a dragged item).
struct TileToken {
    // Interaction states from the prefixes that follow "list-item-".
    WidgetStates states;
    // Reads our value from the resolved look (colors and text) or from the tile metrics (sizes,
    // spacing, corner), whichever the token names.
    std::function<OurValue(const TileLook&, const TileMetrics&)> read;
};

// Reads a list token in three steps: the "list-item-" prefix every tile token has, then the state
// prefixes, then either a text token or one of the whole-tile parts. A text token is a text
// style's prefix plus one of five properties. A text prefix with any other property gives none at
// once, without trying the parts.
std::optional<TileToken> readTileToken(std::string_view name) {
    const std::string_view item = "list-item-";
    if (name.substr(0, item.size()) != item) {
        return std::nullopt;
    }
    name.remove_prefix(item.size());
    TileToken token;
    const StatePrefix prefixes[] = {
        {"disabled-", WidgetState::disabled}, {"selected-", WidgetState::selected},
        {"unselected-", std::nullopt},        {"hover-", WidgetState::hovered},
        {"focus-", WidgetState::focused},     {"pressed-", WidgetState::pressed},
    };
    token.states = takeStatePrefixes(name, prefixes);
    using Read = std::function<OurValue(const TileLook&, const TileMetrics&)>;
    // Builds a reader for one property of the text style at member `style`. Missing values read as
    // an invalid color or 0. "tracking" is handled by the last line, letter spacing. Line height
    // is the height factor times the size.
    const auto text = [](TextStyle TileLook::*style, const std::string_view property) -> Read {
        return [style, property](const TileLook& look, const TileMetrics&) -> OurValue {
            const TextStyle& s = look.*style;
            if (property == "color") {
                return s.color.value_or(QColor());
            }
            if (property == "size") {
                return s.size.value_or(0);
            }
            if (property == "weight") {
                return double(s.weight.value_or(0));
            }
            if (property == "line-height") {
                return s.height.value_or(0) * s.size.value_or(0);
            }
            return s.letterSpacing.value_or(0);
        };
    };
    // "supporting-text-" is not a prefix of "trailing-supporting-text-", so the order of these
    // three does not decide which one matches.
    const std::pair<const char*, TextStyle TileLook::*> texts[] = {
        {"label-text-", &TileLook::label},
        {"trailing-supporting-text-", &TileLook::trailingSupporting},
        {"supporting-text-", &TileLook::supporting},
    };
    for (const auto& [prefix, style] : texts) {
        const std::string_view p = prefix;
        if (name.substr(0, p.size()) == p) {
            const std::string_view property = name.substr(p.size());
            for (const char* known : {"color", "size", "weight", "line-height", "tracking"}) {
                if (property == known) {
                    // `known` is the string literal from the list, so the view the reader keeps
                    // points at that literal and not into the token name.
                    token.read = text(style, known);
                    return token;
                }
            }
            return std::nullopt;
        }
    }
    // The tile's own parts. The leading and trailing icon sizes read the one icon size, and
    // "-icon-icon-color" names the same color as "-icon-color". The elevation reads a constant 0.
    const std::pair<const char*, Read> parts[] = {
        {"container-color", [](const TileLook& l, const TileMetrics&) { return l.container; }},
        {"state-layer-color", [](const TileLook& l, const TileMetrics&) { return l.stateLayer; }},
        {"leading-icon-color", [](const TileLook& l, const TileMetrics&) { return l.leadingIcon; }},
        {"leading-icon-icon-color",
         [](const TileLook& l, const TileMetrics&) { return l.leadingIcon; }},
        {"trailing-icon-color",
         [](const TileLook& l, const TileMetrics&) { return l.trailingIcon; }},
        {"trailing-icon-icon-color",
         [](const TileLook& l, const TileMetrics&) { return l.trailingIcon; }},
        {"one-line-container-height",
         [](const TileLook&, const TileMetrics& m) { return m.oneLineHeight; }},
        {"two-line-container-height",
         [](const TileLook&, const TileMetrics& m) { return m.twoLineHeight; }},
        {"three-line-container-height",
         [](const TileLook&, const TileMetrics& m) { return m.threeLineHeight; }},
        {"leading-space", [](const TileLook&, const TileMetrics& m) { return m.padding.start; }},
        {"trailing-space", [](const TileLook&, const TileMetrics& m) { return m.padding.end; }},
        {"leading-icon-size", [](const TileLook&, const TileMetrics& m) { return m.iconSize; }},
        {"trailing-icon-size", [](const TileLook&, const TileMetrics& m) { return m.iconSize; }},
        {"container-elevation", [](const TileLook&, const TileMetrics&) { return 0.0; }},
        {"container-shape", [](const TileLook&, const TileMetrics& m) { return m.cornerRadius; }},
    };
    for (const auto& [part, read] : parts) {
        if (name == part) {
            token.read = read;
            return token;
        }
    }
    return std::nullopt;
}

// ---- Controls read from a mounted page ----------------------------------------------------

// A page in the theme with one view holding `controls` (wire records whose parent is "v").
class MountedPage {
public:
    // Mounts a 600 by 400 page with the theme's page attributes. It holds one view "v" at route /
    // with `viewChildren` (a JSON list of ids without brackets) and any `viewAttrs`, followed by
    // the control records.
    MountedPage(const ThemeCase& theme, const QString& viewChildren, const QString& controls,
                const QString& viewAttrs = {})
        : tree(QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"]%1},
              {"i":"v","p":"page","t":"view","c":[%2],"route":"/"%3},%4])")
                   .arg(*theme.pageAttrs ? "," + QString::fromUtf8(theme.pageAttrs) : QString(),
                        viewChildren, viewAttrs.isEmpty() ? QString() : "," + viewAttrs, controls),
               "page", {600, 400}) {
        // The window is grabbed once, right after mounting, so pixel reads see that first frame
        // only.
        image = tree.window.grabWindow();
    }
    // The color drawn in the control's item at a fraction of its width and height.
    QColor pixelIn(const QString& id, double fx = 0.5, double fy = 0.5) const {
        // Window coordinates of the point at fractions of the control's rect: fx 0.25 on a control
        // 200 wide at x 10 reads x 60.
        const QRectF rect = tree.rect(id);
        return image.pixelColor(
            QPointF(rect.x() + rect.width() * fx, rect.y() + rect.height() * fy).toPoint());
    }

    // The color of the pixel furthest from the page's background in a region of the control's
    // item (fractions of its width and height): a stroke's fully covered color, whatever its
    // antialiased edges.
    QColor inkIn(const QString& id, const QRectF& region) const {
        // Compares against the window's bottom-right pixel, which is taken as the page background.
        const QRectF rect = tree.rect(id);
        const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
        // Distance is the sum of the red, green and blue differences; alpha is ignored.
        const auto distance = [&background](QColor c) {
            return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue());
        };
        // Scans the region and keeps the first pixel that is farthest from the background.
        // Anti-aliased edge pixels lie closer to the background, so they lose to the stroke's
        // core. As region fractions, QRectF(0.5, 0, 0.5, 0.5) is the top-right quarter.
        QColor ink = background;
        for (int y = int(rect.y() + rect.height() * region.top());
             y < int(rect.y() + rect.height() * region.bottom()); ++y) {
            for (int x = int(rect.x() + rect.width() * region.left());
                 x < int(rect.x() + rect.width() * region.right()); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (distance(pixel) > distance(ink)) {
                    ink = pixel;
                }
            }
        }
        return ink;
    }

    MountedTree tree;
    QImage image;
};

using MountedProbe = std::function<OurValue(const ThemeCase&)>;

// The title's style as drawn: the first run of the text layout under the title control. After
// recording a failure, it returns a default style.
TextStyle appBarTitleStyle(const ThemeCase& theme) {
    MountedPage page(theme, R"("bar")", R"({"i":"bar","p":"v","t":"appbar","c":["title"]},
        {"i":"title","p":"bar","t":"text","n":"title","value":"Title"})");
    auto* text = findItem<TextLayoutItem>(page.tree.item("title"));
    if (text == nullptr || text->paragraph().runs().empty()) {
        ADD_FAILURE() << "no title text";
        return {};
    }
    return text->paragraph().runs().front().style;
}

// The bar of a view's app bar: its color and its height.
OurValue appBarValue(const ThemeCase& theme, bool height) {
    // The bar is the filled box around the app bar layout inside the view. If there is none, it
    // returns an invalid color, which the comparison then reports.
    MountedPage page(theme, R"("bar")", R"({"i":"bar","p":"v","t":"appbar","c":[]})");
    auto* bar = findItem<FilledItem<AppBarLayout>>(page.tree.item("v"));
    if (bar == nullptr) {
        ADD_FAILURE() << "no app bar";
        return QColor();
    }
    // Both branches are made OurValue explicitly, since a double and a QColor have no common type
    // for the conditional operator.
    return height ? OurValue(bar->height()) : OurValue(bar->color());
}

// A view's bottom app bar: its height and the pixel in its middle.
struct BottomAppBarValues {
    double height = 0;
    QColor pixel;
};

// The color is read from the screen, the pixel at the middle of the bar's rect, so it is the color
// as drawn.
BottomAppBarValues bottomAppBarValues(const ThemeCase& theme) {
    MountedPage page(theme, R"("bar")", R"({"i":"bar","p":"v","t":"bottomappbar","c":[]})");
    auto* bar = findItem<BottomAppBarItem>(page.tree.item("v"));
    if (bar == nullptr) {
        ADD_FAILURE() << "no bottom app bar";
        return {};
    }
    return {bar->height(), page.pixelIn("bar")};
}

// The divider's resolved settings, or default-constructed settings when no divider item is found.
DividerSettings dividerSettings(const ThemeCase& theme) {
    MountedPage page(theme, R"("d")", R"({"i":"d","p":"v","t":"divider"})");
    auto* divider = findItem<DividerItem>(page.tree.item("d"));
    return divider ? divider->settings() : DividerSettings{};
}

// A half-full bar: the indicator on the left, the track on the right.
OurValue progressBarPixel(const ThemeCase& theme, double fx) {
    // At value 0.5, fx 0.25 falls in the middle of the indicator's half and 0.75 in the middle of
    // the track's half.
    MountedPage page(theme, R"("p")", R"({"i":"p","p":"v","t":"progressbar","value":"0.5"})");
    return page.pixelIn("p", fx);
}

// No height is given, so the control's height is the bar's default thickness.
OurValue progressBarHeight(const ThemeCase& theme) {
    MountedPage page(theme, R"("p")", R"({"i":"p","p":"v","t":"progressbar","value":"0.5"})");
    return page.tree.rect("p").height();
}

// A quarter-full ring: the stroke in the top right quarter is the indicator.
OurValue progressRingColor(const ThemeCase& theme) {
    // The ring is 80 across with an 8-wide stroke, so the stroke has fully covered pixels for
    // inkIn to find.
    MountedPage page(theme, R"("r")",
                     R"({"i":"r","p":"v","t":"progressring","value":"0.25","strokewidth":"8",
                         "width":"80","height":"80"})");
    return page.inkIn("r", QRectF(0.5, 0, 0.5, 0.5));
}

// No width is given, so the rect's width is the ring's default size.
OurValue progressRingSize(const ThemeCase& theme) {
    MountedPage page(theme, R"("r")", R"({"i":"r","p":"v","t":"progressring","value":"0.5"})");
    return page.tree.rect("r").width();
}

// The content container is 120 by 80 and has no color of its own, so the pixel at its centre shows
// the card's surface.
OurValue cardColor(const ThemeCase& theme, const char* variant) {
    MountedPage page(theme, R"("c")",
                     QStringLiteral(R"({"i":"c","p":"v","t":"card","c":["box"],"variant":"%1"},
                         {"i":"box","p":"c","t":"container","n":"content","width":"120","height":"80"})")
                         .arg(QLatin1String(variant)));
    return page.pixelIn("box");
}

// `attrs` are extra attributes with a leading comma. The pixel is read at fractions fx and fy of
// the field.
OurValue textFieldPixel(const ThemeCase& theme, const char* attrs, double fx, double fy) {
    MountedPage page(theme, R"("f")",
                     QStringLiteral(R"({"i":"f","p":"v","t":"textfield","width":"200"%1})")
                         .arg(QLatin1String(attrs)));
    return page.pixelIn("f", fx, fy);
}

// An open start drawer whose first destination is selected.
DrawerDestinationItem::Look drawerDestination(const ThemeCase& theme, bool selected) {
    // "a" is selected by selectedindex 0 and "b" is not. The look is read from the destination
    // item under the chosen record.
    MountedPage page(theme, R"("d")",
                     R"({"i":"d","p":"v","t":"navigationdrawer","n":"drawer_start","c":["a","b"],
                         "open":"true","selectedindex":"0"},
        {"i":"a","p":"d","t":"navigationdrawerdestination","c":[],"label":"A","icon":"inbox"},
        {"i":"b","p":"d","t":"navigationdrawerdestination","c":[],"label":"B","icon":"send"})");
    auto* item = findItem<DrawerDestinationItem>(page.tree.item(selected ? "a" : "b"));
    if (item == nullptr) {
        ADD_FAILURE() << "no drawer destination";
        return {};
    }
    return item->look();
}

// The drawer's panel is the filled padding box under the drawer control; the result is an invalid
// color when there is none.
OurValue drawerColor(const ThemeCase& theme) {
    MountedPage page(theme, R"("d")",
                     R"({"i":"d","p":"v","t":"navigationdrawer","n":"drawer_start","c":[],
                         "open":"true"})");
    auto* panel = findItem<FilledItem<PaddingBox>>(page.tree.item("d"));
    return panel ? panel->color() : QColor();
}

// The looks of the selected first and the unselected second destination of a navigation bar
// or rail (in a row of fixed height), and the bar's or rail's item.
struct NavigationLooks {
    // Look of the first destination, selected by selectedindex 0.
    DestinationItem::Look selected;
    DestinationItem::Look unselected;
    // The bar's own background or, for a rail, the pixel near its bottom.
    QColor container;
    // The control's laid-out size, which gives the bar's height and the rail's width.
    QSizeF size;
};

// The row is 300 tall, so the rail has room below its destinations. The bar gets expand so that it
// spans the row. The two destinations are found in tree order: the first is selected, the second
// is not.
NavigationLooks navigationLooks(const ThemeCase& theme, const char* type) {
    const bool rail = QByteArray(type) == "navigationrail";
    const QString destinations = QStringLiteral(
        R"({"i":"a","p":"n","t":"navigationdestination","label":"A","icon":"inbox"},
           {"i":"b","p":"n","t":"navigationdestination","label":"B","icon":"send"})");
    MountedPage page(
        theme, R"("r")",
        QStringLiteral(R"({"i":"r","p":"v","t":"row","c":["n"],"height":"300"},
            {"i":"n","p":"r","t":"%1","c":["a","b"],"selectedindex":"0"%2},%3)")
            .arg(QLatin1String(type), rail ? QString() : QStringLiteral(R"(,"expand":"true")"),
                 destinations));
    NavigationLooks looks;
    const std::vector<DestinationItem*> items = findAllItems<DestinationItem>(page.tree.item("n"));
    if (items.size() != 2) {
        ADD_FAILURE() << "no destinations in " << type;
        return looks;
    }
    looks.selected = items[0]->look();
    looks.unselected = items[1]->look();
    looks.size = page.tree.rect("n").size();
    // Below the rail's destinations, and the bar's own background.
    looks.container = rail ? page.pixelIn("n", 0.5, 0.95)
                           : findItem<DestinationBarItem>(page.tree.item("n"))->background();
    return looks;
}

// The selected first and the unselected second tab of a tab bar, primary or secondary.
struct TabLooks {
    TabItem::Look selected;
    TabItem::Look unselected;
    TabBarItem::Settings bar;
    double height = 0;
};

// "issecondary" switches to the secondary tabs. The height is the tabs control's laid-out height.
TabLooks tabLooks(const ThemeCase& theme, bool secondary) {
    MountedPage page(theme, R"("t")",
                     QStringLiteral(R"({"i":"t","p":"v","t":"tabs","c":["a","b"]%1},
        {"i":"a","p":"t","t":"tab","text":"A"},{"i":"b","p":"t","t":"tab","text":"B"})")
                         .arg(secondary ? QStringLiteral(R"(,"issecondary":"true")") : QString()));
    TabLooks looks;
    const std::vector<TabItem*> tabs = findAllItems<TabItem>(page.tree.item("t"));
    // The bar item holds the indicator settings that the tab looks do not.
    auto* bar = findItem<TabBarItem>(page.tree.item("t"));
    if (tabs.size() != 2 || bar == nullptr) {
        ADD_FAILURE() << "no tabs";
        return looks;
    }
    looks.selected = tabs[0]->look();
    looks.unselected = tabs[1]->look();
    looks.bar = bar->settings();
    looks.height = page.tree.rect("t").height();
    return looks;
}

// The row gives the divider a height of 40 to span. The function returns the thickness or the
// color from the divider's settings.
OurValue verticalDividerValue(const ThemeCase& theme, bool thickness) {
    MountedPage page(theme, R"("r")", R"({"i":"r","p":"v","t":"row","c":["d"],"height":"40"},
        {"i":"d","p":"r","t":"verticaldivider"})");
    auto* divider = findItem<DividerItem>(page.tree.item("d"));
    if (divider == nullptr) {
        ADD_FAILURE() << "no vertical divider";
        return 0.0;
    }
    // Wrapped explicitly for the same reason as in appBarValue: the two branches differ in type.
    return thickness ? OurValue(divider->settings().thickness)
                     : OurValue(divider->settings().color);
}

// The ink of a text field's border: its left edge, or its bottom edge.
OurValue textFieldBorder(const ThemeCase& theme, const char* attrs, bool bottom) {
    // The bottom region is the middle fifth of the width within the lowest tenth of the height.
    // The left region is the leftmost 5% of the width within the middle fifth of the height, away
    // from the corners.
    MountedPage page(theme, R"("f")",
                     QStringLiteral(R"({"i":"f","p":"v","t":"textfield","width":"200"%1})")
                         .arg(QLatin1String(attrs)));
    return page.inkIn("f", bottom ? QRectF(0.4, 0.9, 0.2, 0.1) : QRectF(0, 0.4, 0.05, 0.2));
}

// A circle avatar without content (its color at its centre), or with initials.
OurValue avatarPixel(const ThemeCase& theme) {
    // An avatar with no content, so the centre pixel is its own background.
    MountedPage page(theme, R"("a")", R"({"i":"a","p":"v","t":"circleavatar"})");
    return page.pixelIn("a");
}

OurValue avatarSize(const ThemeCase& theme) {
    MountedPage page(theme, R"("a")", R"({"i":"a","p":"v","t":"circleavatar"})");
    return page.tree.rect("a").width();
}

// The style of the initials: the first run of the text under the avatar's content.
TextStyle avatarLabelStyle(const ThemeCase& theme) {
    MountedPage page(theme, R"("a")", R"({"i":"a","p":"v","t":"circleavatar","c":["t"]},
        {"i":"t","p":"a","t":"text","n":"content","value":"AB"})");
    auto* text = findItem<TextLayoutItem>(page.tree.item("t"));
    if (text == nullptr || text->paragraph().runs().empty()) {
        ADD_FAILURE() << "no avatar label";
        return {};
    }
    return text->paragraph().runs().front().style;
}

// A data table of one column, sorted by it, and one row: the heights of its heading and row,
// and the text styles of its heading label and cell.
struct DataTableParts {
    double headingHeight = 0;
    double rowHeight = 0;
    TextStyle heading;
    TextStyle cell;
};

// A sortable column (onsort set) with a label, and one row with one cell, so that both the heading
// and a data row are laid out.
DataTableParts dataTableParts(const ThemeCase& theme) {
    MountedPage page(theme, R"("dt")", R"({"i":"dt","p":"v","t":"datatable","c":["c","r"]},
        {"i":"c","p":"dt","t":"datacolumn","c":["l"],"onsort":"true"},
        {"i":"l","p":"c","t":"text","n":"label","value":"Name"},
        {"i":"r","p":"dt","t":"datarow","c":["x"]},
        {"i":"x","p":"r","t":"datacell","c":["y"]},
        {"i":"y","p":"x","t":"text","value":"Ada"})");
    // Heading and data rows are both DataRowItems. The helper walks up from the text's item to the
    // nearest one and records a failure if none encloses it.
    const auto rowAround = [&page](const char* id) -> QQuickItem* {
        for (QQuickItem* at = page.tree.item(id); at != nullptr; at = at->parentItem()) {
            if (dynamic_cast<DataRowItem*>(at) != nullptr) {
                return at;
            }
        }
        ADD_FAILURE() << "no row around " << id;
        return nullptr;
    };
    // The first run style of the text under `id`, or a default style when there is none.
    const auto styleOf = [&page](const char* id) {
        auto* text = findItem<TextLayoutItem>(page.tree.item(id));
        return text != nullptr && !text->paragraph().runs().empty()
                   ? text->paragraph().runs().front().style
                   : TextStyle{};
    };
    DataTableParts parts;
    QQuickItem* heading = rowAround("l");
    QQuickItem* row = rowAround("y");
    parts.headingHeight = heading != nullptr ? heading->height() : 0;
    parts.rowHeight = row != nullptr ? row->height() : 0;
    parts.heading = styleOf("l");
    parts.cell = styleOf("y");
    return parts;
}

// Resolved from the theme for a bare datatable record, without mounting anything.
DataTableLook dataTableLook(const ThemeCase& theme) {
    const ThemeScope scope(nullptr, themeData(theme));
    return resolveDataTableLook(Control("dt", "v", "datatable"), scope);
}

// ---- Surfaces over the page ---------------------------------------------------------------

// A page in the theme whose overlay container holds `offstage` (records whose parent is "os",
// the first of them "s"), opened; what the surface `Item` shows once it is fully in.
template <typename Item>
struct OpenSurface {
    // Mounts a page with an empty view and the overlay container "os". The surface must be the
    // record "s" that the caller supplies.
    OpenSurface(const ThemeCase& theme, const QString& offstage)
        : tree(QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v","os"]%1},
              {"i":"v","p":"page","t":"view","c":[],"route":"/"},
              {"i":"os","p":"page","t":"offstage","c":["s"]},%2])")
                   .arg(*theme.pageAttrs ? "," + QString::fromUtf8(theme.pageAttrs) : QString(),
                        offstage),
               "page", {600, 400}) {
        // Polls for up to 5000 ms, processing events between polls. It waits until the surface
        // item exists, any route's transition has reached 1, the surface is fully opaque and, when
        // a messenger layer exists, the surface's y is not negative.
        const bool in = QTest::qWaitFor(
            [this] {
                // `surface` is found again on every poll, so it holds the last item seen when the
                // wait ends.
                surface = findItem<Item>(tree.window.contentItem());
                const auto* route = findItem<OverlayRouteItem>(tree.window.contentItem());
                const auto* messages = findItem<MessengerLayer>(tree.window.contentItem());
                return surface != nullptr && (route == nullptr || route->progress() == 1.0) &&
                       surface->opacity() == 1.0 && (messages == nullptr || surface->y() >= 0);
            },
            5000);
        // Processes events for another 300 ms before any value is read, whether or not the surface
        // opened.
        QTest::qWait(300);
        if (!in) {
            ADD_FAILURE() << "the surface did not open";
        }
    }
    // The surface's own decoration (its first decoration item), or the `index`th.
    BoxDecoration decoration(int index = 0) const {
        // Decorations in tree order under the surface. Index 0 is the surface's own box, and later
        // indices are its inner parts, such as a sheet's drag handle at index 1.
        const auto decorations = findAllItems<DecorationItem>(surface);
        if (surface == nullptr || int(decorations.size()) <= index ||
            !decorations[size_t(index)]->decoration()) {
            ADD_FAILURE() << "no decoration";
            return {};
        }
        return *decorations[size_t(index)]->decoration();
    }
    // An empty id reads the first text in the surface, which for the dialog is its title. Any
    // other id reads the first text under that control.
    TextStyle textStyle(const QString& id) const {
        auto* text = findItem<TextLayoutItem>(id.isEmpty() ? surface : tree.item(id));
        if (text == nullptr || text->paragraph().runs().empty()) {
            ADD_FAILURE() << "no text in " << id.toStdString();
            return {};
        }
        return text->paragraph().runs().front().style;
    }

    MountedTree tree;
    Item* surface = nullptr;
};

// An open alert dialog with a title, an icon in its icon slot and supporting text in its content
// slot.
const QString kDialogRecords = QStringLiteral(
    R"({"i":"s","p":"os","t":"alertdialog","c":["i","c"],"title":"Title","open":"true"},
    {"i":"i","p":"s","t":"icon","n":"icon","name":"delete"},
    {"i":"c","p":"s","t":"text","n":"content","value":"Supporting text"})");

// Each call mounts a fresh page and waits for the dialog to open, so every dialog row pays for its
// own mount.
OpenSurface<DialogBodyItem> openDialog(const ThemeCase& theme) {
    return OpenSurface<DialogBodyItem>(theme, kDialogRecords);
}

// A missing color reads as an invalid color, which the comparison then reports.
QColor colorOf(const BoxDecoration& decoration) {
    return decoration.color.value_or(QColor());
}

// The menu surface as a menu bar draws it: the bar's menus have the same surface.
BoxDecoration menuSurface(const ThemeCase& theme) {
    // Mounts a menu bar with one submenu button and reads the decoration of the bar itself; no
    // submenu is opened.
    MountedTree tree(QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"]%1},
        {"i":"v","p":"page","t":"view","c":["mb"],"route":"/"},
        {"i":"mb","p":"v","t":"menubar","c":["f"]},
        {"i":"f","p":"mb","t":"submenubutton","c":["fl"]},
        {"i":"fl","p":"f","t":"text","n":"content","value":"File"}])")
                         .arg(*theme.pageAttrs ? "," + QString::fromUtf8(theme.pageAttrs)
                                               : QString()),
                     "page", {600, 400});
    auto* bar = findItem<MenuBarItem>(tree.window.contentItem());
    auto* decoration = bar != nullptr ? findItem<DecorationItem>(bar) : nullptr;
    if (decoration == nullptr || !decoration->decoration()) {
        ADD_FAILURE() << "no menu bar surface";
        return {};
    }
    return *decoration->decoration();
}

// Elevation and shadow color from the menu surface defaults for the theme, with no overrides.
MenuSurfaceDefaults menuDefaults(const ThemeCase& theme) {
    return MenuSurfaceDefaults::material(ThemeScope(nullptr, themeData(theme)), {});
}

// A bottom sheet opened with its drag handle shown, with content 100 tall.
const QString kSheetRecords = QStringLiteral(
    R"({"i":"s","p":"os","t":"bottomsheet","c":["c"],"open":"true","showdraghandle":"true"},
    {"i":"c","p":"s","t":"container","n":"content","height":"100"})");

// A floating snack bar with an action and a close icon, so that its action label and its icon are
// both drawn.
const QString kSnackBarRecords = QStringLiteral(
    R"({"i":"s","p":"os","t":"snackbar","c":["c"],"open":"true","action":"Undo",
        "showcloseicon":"true","behavior":"floating"},
    {"i":"c","p":"s","t":"text","n":"content","value":"Saved"})");

// A banner with a text, and a text button as its action.
const QString kBannerRecords = QStringLiteral(
    R"({"i":"s","p":"os","t":"banner","c":["c","a"],"open":"true"},
    {"i":"c","p":"s","t":"text","n":"content","value":"Offline"},
    {"i":"a","p":"s","t":"textbutton","n":"action","text":"Retry"})");

// The texts of a snack bar: its content first, then its action's label.
std::vector<TextStyle> snackBarTexts(const ThemeCase& theme) {
    // Text styles in tree order under the snack bar: the content first, then the action label.
    OpenSurface<SnackBarItem> bar(theme, kSnackBarRecords);
    std::vector<TextStyle> styles;
    for (TextLayoutItem* text : findAllItems<TextLayoutItem>(bar.surface)) {
        if (!text->paragraph().runs().empty()) {
            styles.push_back(text->paragraph().runs().front().style);
        }
    }
    // With fewer than two styles it records a failure and pads to two default styles, so rows that
    // index [0] and [1] stay in range.
    if (styles.size() < 2) {
        ADD_FAILURE() << "no snack bar texts";
        styles.resize(2);
    }
    return styles;
}

// The picker dialogs' looks, from the theme alone.
PickerDialogLook pickerLook(const ThemeCase& theme) {
    // Picker looks resolved from the theme alone, without mounting a picker.
    return pickerDialogLook(ThemeScope(nullptr, themeData(theme)));
}

DatePickerLook dateLook(const ThemeCase& theme) {
    return datePickerLook(ThemeScope(nullptr, themeData(theme)));
}

TimePickerLook timeLook(const ThemeCase& theme) {
    return timePickerLook(ThemeScope(nullptr, themeData(theme)));
}

// Missing text values read as an invalid color or 0.
OurValue textColor(const TextStyle& style) {
    return style.color.value_or(QColor());
}

OurValue textSize(const TextStyle& style) {
    return style.size.value_or(0);
}

OurValue textWeight(const TextStyle& style) {
    return double(style.weight.value_or(0));
}

// One check of a control that must be mounted or resolved. `ours` gets the theme case, not a
// ThemeScope, because most probes mount a page with the case's page attributes.
struct MountedRow {
    const char* component;
    const char* token;
    MountedProbe ours;
};

// Each probe mounts its own page on every call, so rows that read several parts of one control
// mount it once per row. The divider rows appear twice: the horizontal divider and the vertical
// one are both checked against the one divider component.
const MountedRow kMountedRows[] = {
    {"menu", "container-color",
     [](const ThemeCase& t) -> OurValue { return colorOf(menuSurface(t)); }},
    {"menu", "container-shape",
     [](const ThemeCase& t) -> OurValue {
         // The top-left radius stands for all corners; a missing radius reads as a default
         // BorderRadius.
         return menuSurface(t).borderRadius.value_or(BorderRadius{}).topLeft;
     }},
    {"menu", "container-elevation",
     [](const ThemeCase& t) -> OurValue { return menuDefaults(t).elevation; }},
    {"menu", "container-shadow-color",
     [](const ThemeCase& t) -> OurValue { return menuDefaults(t).shadow; }},
    {"dialog", "container-color",
     [](const ThemeCase& t) -> OurValue { return colorOf(openDialog(t).decoration()); }},
    {"dialog", "container-shape",
     [](const ThemeCase& t) -> OurValue {
         return openDialog(t).decoration().borderRadius.value_or(BorderRadius{}).topLeft;
     }},
    {"dialog", "headline-color",
     [](const ThemeCase& t) -> OurValue {
         // The first text in the dialog is its headline.
         return openDialog(t).textStyle("").color.value_or(QColor());
     }},
    {"dialog", "headline-size",
     [](const ThemeCase& t) -> OurValue { return openDialog(t).textStyle("").size.value_or(0); }},
    {"dialog", "supporting-text-color",
     [](const ThemeCase& t) -> OurValue {
         return openDialog(t).textStyle("c").color.value_or(QColor());
     }},
    {"dialog", "supporting-text-size",
     [](const ThemeCase& t) -> OurValue { return openDialog(t).textStyle("c").size.value_or(0); }},
    {"dialog", "with-icon-icon-color",
     [](const ThemeCase& t) -> OurValue {
         // The color of the icon the dialog draws in its icon slot, read from the item under the
         // icon record.
         const auto dialog = openDialog(t);
         auto* icon = findItem<IconItem>(dialog.tree.item("i"));
         return icon != nullptr ? icon->color() : QColor();
     }},
    {"sheet-bottom", "docked-container-color",
     [](const ThemeCase& t) -> OurValue {
         return colorOf(OpenSurface<SheetItem>(t, kSheetRecords).decoration());
     }},
    {"sheet-bottom", "docked-drag-handle-color",
     [](const ThemeCase& t) -> OurValue {
         // Index 1 is the drag handle's decoration, after the sheet's own box.
         return colorOf(OpenSurface<SheetItem>(t, kSheetRecords).decoration(1));
     }},
    {"sheet-bottom", "docked-drag-handle-width",
     [](const ThemeCase& t) -> OurValue {
         const OpenSurface<SheetItem> sheet(t, kSheetRecords);
         // The handle's size is its decoration item's size. at() throws if the sheet has no second
         // decoration, which fails the test.
         return findAllItems<DecorationItem>(sheet.surface).at(1)->width();
     }},
    {"sheet-bottom", "docked-drag-handle-height",
     [](const ThemeCase& t) -> OurValue {
         const OpenSurface<SheetItem> sheet(t, kSheetRecords);
         return findAllItems<DecorationItem>(sheet.surface).at(1)->height();
     }},
    {"snackbar", "container-color",
     [](const ThemeCase& t) -> OurValue {
         // Index 0 is the snack bar's own box, so this is its container color.
         return colorOf(OpenSurface<SnackBarItem>(t, kSnackBarRecords).decoration());
     }},
    {"snackbar", "container-shape",
     [](const ThemeCase& t) -> OurValue {
         return OpenSurface<SnackBarItem>(t, kSnackBarRecords)
             .decoration()
             .borderRadius.value_or(BorderRadius{})
             .topLeft;
     }},
    {"snackbar", "supporting-text-color",
     [](const ThemeCase& t) -> OurValue { return snackBarTexts(t)[0].color.value_or(QColor()); }},
    {"snackbar", "supporting-text-size",
     [](const ThemeCase& t) -> OurValue { return snackBarTexts(t)[0].size.value_or(0); }},
    {"snackbar", "action-label-text-color",
     [](const ThemeCase& t) -> OurValue { return snackBarTexts(t)[1].color.value_or(QColor()); }},
    {"snackbar", "icon-color",
     [](const ThemeCase& t) -> OurValue {
         // The close icon is the icon item found under the snack bar; the action is a text.
         const OpenSurface<SnackBarItem> bar(t, kSnackBarRecords);
         auto* icon = findItem<IconItem>(bar.surface);
         return icon != nullptr ? icon->color() : QColor();
     }},
    {"banner", "container-color",
     [](const ThemeCase& t) -> OurValue {
         // Surface container low, tinted by nothing at elevation 1.
         return colorOf(OpenSurface<BannerItem>(t, kBannerRecords).decoration());
     }},
    {"banner", "supporting-text-color",
     [](const ThemeCase& t) -> OurValue {
         // The banner's content record "c" holds its supporting text.
         return OpenSurface<BannerItem>(t, kBannerRecords).textStyle("c").color.value_or(QColor());
     }},
    {"banner", "desktop-with-single-line-container-height",
     [](const ThemeCase& t) -> OurValue {
         const OpenSurface<BannerItem> banner(t, kBannerRecords);
         // The height of the banner box, its first decoration, laid out with one line of text.
         return findAllItems<DecorationItem>(banner.surface).at(0)->height();
     }},
    {"top-app-bar-small", "container-color",
     [](const ThemeCase& t) { return appBarValue(t, false); }},
    {"top-app-bar-small", "container-height",
     [](const ThemeCase& t) { return appBarValue(t, true); }},
    {"top-app-bar-small", "headline-color",
     [](const ThemeCase& t) -> OurValue { return appBarTitleStyle(t).color.value_or(QColor()); }},
    {"top-app-bar-small", "headline-size",
     [](const ThemeCase& t) -> OurValue { return appBarTitleStyle(t).size.value_or(0); }},
    {"top-app-bar-small", "headline-weight",
     [](const ThemeCase& t) -> OurValue { return double(appBarTitleStyle(t).weight.value_or(0)); }},
    {"top-app-bar-small", "headline-line-height",
     [](const ThemeCase& t) -> OurValue {
         // Line height in pixels: the style's height factor times its size.
         const TextStyle style = appBarTitleStyle(t);
         return style.height.value_or(0) * style.size.value_or(0);
     }},
    {"top-app-bar-small", "headline-tracking",
     [](const ThemeCase& t) -> OurValue { return appBarTitleStyle(t).letterSpacing.value_or(0); }},
    {"bottom-app-bar", "container-color",
     [](const ThemeCase& t) -> OurValue { return bottomAppBarValues(t).pixel; }},
    {"bottom-app-bar", "container-height",
     [](const ThemeCase& t) -> OurValue { return bottomAppBarValues(t).height; }},
    {"divider", "color", [](const ThemeCase& t) -> OurValue { return dividerSettings(t).color; }},
    {"divider", "thickness",
     [](const ThemeCase& t) -> OurValue { return dividerSettings(t).thickness; }},
    {"linear-progress-indicator", "active-indicator-color",
     [](const ThemeCase& t) { return progressBarPixel(t, 0.25); }},
    {"linear-progress-indicator", "track-color",
     [](const ThemeCase& t) { return progressBarPixel(t, 0.75); }},
    {"linear-progress-indicator", "track-height", progressBarHeight},
    {"circular-progress-indicator", "active-indicator-color", progressRingColor},
    {"circular-progress-indicator", "size", progressRingSize},
    {"elevated-card", "container-color",
     [](const ThemeCase& t) { return cardColor(t, "elevated"); }},
    {"filled-card", "container-color", [](const ThemeCase& t) { return cardColor(t, "filled"); }},
    {"outlined-card", "container-color", [](const ThemeCase& t) { return cardColor(t, "outlined"); }},
    {"primary-navigation-tab", "container-height",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, false).height; }},
    {"primary-navigation-tab", "active-indicator-color",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, false).bar.indicatorColor; }},
    {"primary-navigation-tab", "active-indicator-height",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, false).bar.indicatorThickness; }},
    {"primary-navigation-tab", "with-label-text-active-label-text-color",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, false).selected.color; }},
    {"primary-navigation-tab", "with-label-text-inactive-label-text-color",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, false).unselected.color; }},
    {"primary-navigation-tab", "with-label-text-label-text-size",
     [](const ThemeCase& t) -> OurValue {
         // Label tokens of the primary tabs are read from the selected tab's label style.
         return tabLooks(t, false).selected.labelStyle.size.value_or(0);
     }},
    {"primary-navigation-tab", "with-label-text-label-text-weight",
     [](const ThemeCase& t) -> OurValue {
         return double(tabLooks(t, false).selected.labelStyle.weight.value_or(0));
     }},
    {"primary-navigation-tab", "active-hover-state-layer-color",
     [](const ThemeCase& t) -> OurValue {
         // The token's state-layer color is compared with its hover opacity applied, because
         // tokenColor finds the sibling active-hover-state-layer-opacity. Our resting state-layer
         // color is therefore scaled by the hover opacity too.
         return scaledOpacity(tabLooks(t, false).selected.stateLayer, StateLayerOpacity::hover);
     }},
    {"primary-navigation-tab", "inactive-hover-state-layer-color",
     [](const ThemeCase& t) -> OurValue {
         // Same scaling for the unselected tab, against the inactive-hover opacity.
         return scaledOpacity(tabLooks(t, false).unselected.stateLayer, StateLayerOpacity::hover);
     }},
    {"secondary-navigation-tab", "active-indicator-height",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, true).bar.indicatorThickness; }},
    {"secondary-navigation-tab", "active-label-text-color",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, true).selected.color; }},
    {"secondary-navigation-tab", "inactive-label-text-color",
     [](const ThemeCase& t) -> OurValue { return tabLooks(t, true).unselected.color; }},
    {"navigation-drawer", "modal-container-color", drawerColor},
    {"navigation-drawer", "active-indicator-color",
     [](const ThemeCase& t) -> OurValue { return drawerDestination(t, true).indicator; }},
    {"navigation-drawer", "active-indicator-height",
     [](const ThemeCase&) -> OurValue { return DrawerDestinationItem::kHeight; }},
    {"navigation-drawer", "active-label-text-color",
     [](const ThemeCase& t) -> OurValue { return drawerDestination(t, true).foreground; }},
    {"navigation-drawer", "active-icon-color",
     [](const ThemeCase& t) -> OurValue { return drawerDestination(t, true).foreground; }},
    {"navigation-drawer", "inactive-label-text-color",
     [](const ThemeCase& t) -> OurValue { return drawerDestination(t, false).foreground; }},
    {"navigation-drawer", "inactive-icon-color",
     [](const ThemeCase& t) -> OurValue { return drawerDestination(t, false).foreground; }},
    {"navigation-drawer", "label-text-size",
     [](const ThemeCase& t) -> OurValue {
         // Label size and weight at rest are read from the unselected destination; the selected
         // weight has its own row.
         return drawerDestination(t, false).labelStyle.size.value_or(0);
     }},
    {"navigation-drawer", "label-text-weight",
     [](const ThemeCase& t) -> OurValue {
         return double(drawerDestination(t, false).labelStyle.weight.value_or(0));
     }},
    {"navigation-drawer", "active-label-text-weight",
     [](const ThemeCase& t) -> OurValue {
         return double(drawerDestination(t, true).labelStyle.weight.value_or(0));
     }},
    {"divider", "color", [](const ThemeCase& t) { return verticalDividerValue(t, false); }},
    {"divider", "thickness", [](const ThemeCase& t) { return verticalDividerValue(t, true); }},
    {"filled-text-field", "active-indicator-color",
     [](const ThemeCase& t) {
         // The filled field is drawn with an underline border, and its bottom edge carries the
         // active indicator.
         return textFieldBorder(t, R"(,"filled":"true","border":"underline")", true);
     }},
    {"outlined-text-field", "outline-color",
     [](const ThemeCase& t) { return textFieldBorder(t, "", false); }},
    {"list", "list-item-leading-avatar-color", avatarPixel},
    {"list", "list-item-leading-avatar-size", avatarSize},
    {"list", "list-item-leading-avatar-label-color",
     [](const ThemeCase& t) -> OurValue { return avatarLabelStyle(t).color.value_or(QColor()); }},
    {"list", "list-item-leading-avatar-label-size",
     [](const ThemeCase& t) -> OurValue { return avatarLabelStyle(t).size.value_or(0); }},
    {"list", "list-item-leading-avatar-label-weight",
     [](const ThemeCase& t) -> OurValue { return double(avatarLabelStyle(t).weight.value_or(0)); }},
    {"filled-text-field", "container-color",
     [](const ThemeCase& t) { return textFieldPixel(t, R"(,"filled":"true")", 0.5, 0.3); }},
    {"data-table", "header-container-height",
     [](const ThemeCase& t) -> OurValue { return dataTableParts(t).headingHeight; }},
    {"data-table", "row-item-container-height",
     [](const ThemeCase& t) -> OurValue { return dataTableParts(t).rowHeight; }},
    {"data-table", "header-headline-color",
     [](const ThemeCase& t) -> OurValue {
         // The heading styles come from the sortable column's label.
         return dataTableParts(t).heading.color.value_or(QColor());
     }},
    {"data-table", "header-headline-size",
     [](const ThemeCase& t) -> OurValue { return dataTableParts(t).heading.size.value_or(0); }},
    {"data-table", "header-headline-weight",
     [](const ThemeCase& t) -> OurValue {
         return double(dataTableParts(t).heading.weight.value_or(0));
     }},
    {"data-table", "row-item-label-text-color",
     [](const ThemeCase& t) -> OurValue {
         // The cell styles come from the one data cell's text.
         return dataTableParts(t).cell.color.value_or(QColor());
     }},
    {"data-table", "row-item-label-text-size",
     [](const ThemeCase& t) -> OurValue { return dataTableParts(t).cell.size.value_or(0); }},
    {"data-table", "row-item-label-text-weight",
     [](const ThemeCase& t) -> OurValue {
         return double(dataTableParts(t).cell.weight.value_or(0));
     }},
    {"data-table", "row-item-outline-color",
     [](const ThemeCase& t) -> OurValue { return dataTableLook(t).lines.rowDivider.color; }},
    {"data-table", "row-item-outline-width",
     [](const ThemeCase& t) -> OurValue { return dataTableLook(t).lines.rowDivider.width; }},
    {"data-table", "row-item-selected-container-color",
     [](const ThemeCase& t) -> OurValue { return dataTableLook(t).rowPaint.selected; }},
    {"data-table", "row-item-unselected-container-color",
     [](const ThemeCase& t) -> OurValue { return dataTableLook(t).rowPaint.background({}); }},
    {"data-table", "row-item-unselected-hover-state-layer-color",
     [](const ThemeCase& t) -> OurValue { return dataTableLook(t).rowPaint.hover(); }},
    {"data-table", "header-hover-sorting-icon-button-color",
     [](const ThemeCase& t) -> OurValue { return dataTableLook(t).sortArrowColor; }},
    {"date-picker-modal", "container-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).surface.color.value_or(QColor()); }},
    {"date-input-modal", "container-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).surface.color.value_or(QColor()); }},
    {"time-picker", "container-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).surface.color.value_or(QColor()); }},
    {"time-input", "container-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).surface.color.value_or(QColor()); }},
    {"date-picker-modal", "date-selected-container-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).selected; }},
    {"date-picker-modal", "date-selected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).onSelected; }},
    {"date-picker-modal", "date-today-container-outline-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).today; }},
    {"date-picker-modal", "date-today-label-text-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).today; }},
    {"date-picker-modal", "date-unselected-label-text-color",
     [](const ThemeCase& t) { return textColor(dateLook(t).day); }},
    {"date-picker-modal", "weekdays-label-text-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).onSurface; }},
    {"date-picker-modal", "date-label-text-size",
     [](const ThemeCase& t) { return textSize(dateLook(t).day); }},
    {"date-picker-modal", "date-label-text-weight",
     [](const ThemeCase& t) { return textWeight(dateLook(t).day); }},
    {"date-picker-modal", "year-selection-year-selected-container-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).selected; }},
    {"date-picker-modal", "year-selection-year-unselected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).year; }},
    {"date-picker-modal", "range-selection-month-subhead-color",
     [](const ThemeCase& t) { return textColor(dateLook(t).month); }},
    {"date-picker-modal", "range-selection-month-subhead-size",
     [](const ThemeCase& t) { return textSize(dateLook(t).month); }},
    {"date-picker-modal", "range-selection-month-subhead-weight",
     [](const ThemeCase& t) { return textWeight(dateLook(t).month); }},
    {"date-picker-modal", "date-unselected-hover-state-layer-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).onSurfaceVariant; }},
    {"date-picker-modal", "date-selected-hover-state-layer-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).onSelected; }},
    {"date-picker-modal", "date-today-hover-state-layer-color",
     [](const ThemeCase& t) -> OurValue { return dateLook(t).today; }},
    {"date-picker-modal", "header-headline-color",
     [](const ThemeCase& t) { return textColor(dateLook(t).headline); }},
    {"date-picker-modal", "header-headline-size",
     [](const ThemeCase& t) { return textSize(dateLook(t).headline); }},
    {"date-picker-modal", "header-headline-weight",
     [](const ThemeCase& t) { return textWeight(dateLook(t).headline); }},
    {"date-picker-modal", "header-supporting-text-color",
     [](const ThemeCase& t) { return textColor(dateLook(t).help); }},
    {"date-picker-modal", "header-supporting-text-size",
     [](const ThemeCase& t) { return textSize(dateLook(t).help); }},
    {"date-picker-modal", "header-supporting-text-weight",
     [](const ThemeCase& t) { return textWeight(dateLook(t).help); }},
    {"date-input-modal", "header-headline-color",
     [](const ThemeCase& t) { return textColor(dateLook(t).headline); }},
    {"date-input-modal", "header-headline-size",
     [](const ThemeCase& t) { return textSize(dateLook(t).headline); }},
    {"date-input-modal", "header-headline-weight",
     [](const ThemeCase& t) { return textWeight(dateLook(t).headline); }},
    {"date-input-modal", "header-supporting-text-color",
     [](const ThemeCase& t) { return textColor(dateLook(t).help); }},
    {"date-input-modal", "header-supporting-text-size",
     [](const ThemeCase& t) { return textSize(dateLook(t).help); }},
    {"date-input-modal", "header-supporting-text-weight",
     [](const ThemeCase& t) { return textWeight(dateLook(t).help); }},
    {"time-picker", "headline-color",
     [](const ThemeCase& t) { return textColor(timeLook(t).help); }},
    {"time-picker", "headline-size",
     [](const ThemeCase& t) { return textSize(timeLook(t).help); }},
    {"time-picker", "headline-weight",
     [](const ThemeCase& t) { return textWeight(timeLook(t).help); }},
    {"time-picker", "period-selector-selected-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).period; }},
    {"time-picker", "period-selector-selected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).onPeriod; }},
    {"time-picker", "period-selector-unselected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).onSurfaceVariant; }},
    {"time-picker", "period-selector-outline-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).periodOutline; }},
    {"time-input", "headline-color",
     [](const ThemeCase& t) { return textColor(timeLook(t).help); }},
    {"time-input", "headline-size",
     [](const ThemeCase& t) { return textSize(timeLook(t).help); }},
    {"time-input", "headline-weight",
     [](const ThemeCase& t) { return textWeight(timeLook(t).help); }},
    {"time-input", "period-selector-selected-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).period; }},
    {"time-input", "period-selector-selected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).onPeriod; }},
    {"time-input", "period-selector-unselected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).onSurfaceVariant; }},
    {"time-input", "period-selector-outline-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).periodOutline; }},
    {"time-picker", "clock-dial-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).dial; }},
    {"time-picker", "clock-dial-selector-handle-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).hand; }},
    {"time-picker", "clock-dial-selector-track-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).hand; }},
    {"time-picker", "clock-dial-selected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).onHand; }},
    {"time-picker", "clock-dial-unselected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).onSurface; }},
    {"time-picker", "clock-dial-label-text-size",
     [](const ThemeCase& t) { return textSize(timeLook(t).dialLabel); }},
    {"time-picker", "time-selector-selected-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).selectedSelector; }},
    {"time-picker", "time-selector-selected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).onSelectedSelector; }},
    {"time-picker", "time-selector-unselected-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).selector; }},
    {"time-picker", "time-selector-unselected-label-text-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).onSelector; }},
    {"time-picker", "time-selector-label-text-size",
     [](const ThemeCase& t) { return textSize(timeLook(t).selectorText); }},
    {"time-picker", "time-selector-separator-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).onSurface; }},
    {"time-input", "time-input-field-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).selector; }},
    {"time-input", "time-input-field-focus-container-color",
     [](const ThemeCase& t) -> OurValue { return timeLook(t).selectedSelector; }},
    {"time-input", "time-input-field-focus-outline-color",
     [](const ThemeCase& t) -> OurValue { return pickerLook(t).primary; }},
    {"time-input", "time-input-field-label-text-size",
     [](const ThemeCase& t) { return textSize(timeLook(t).inputText); }},
    {"time-input", "time-input-field-supporting-text-color",
     [](const ThemeCase& t) { return textColor(timeLook(t).fieldLabel); }},
    {"time-input", "time-input-field-supporting-text-size",
     [](const ThemeCase& t) { return textSize(timeLook(t).fieldLabel); }},
};

// ---- Sliders ------------------------------------------------------------------------------

// A slider token: the states it is for and what it names in the resolved look; none for a size.
struct SliderToken {
    // The token's name in the slider component.
    const char* token;
    // States the look is resolved in; empty for the look at rest.
    std::vector<WidgetState> states;
    // The member of SliderLook that holds the color the token names.
    QColor SliderLook::*part;
};

// Slider tokens are listed by hand. The disabled tick token reads the active tick color of the
// disabled look, and each hover, focus or pressed token resolves the look in that one state.
const SliderToken kSliderTokens[] = {
    {"active-track-color", {}, &SliderLook::activeTrack},
    {"inactive-track-color", {}, &SliderLook::inactiveTrack},
    {"disabled-active-track-color", {WidgetState::disabled}, &SliderLook::activeTrack},
    {"disabled-inactive-track-color", {WidgetState::disabled}, &SliderLook::inactiveTrack},
    {"handle-color", {}, &SliderLook::thumb},
    {"hover-handle-color", {WidgetState::hovered}, &SliderLook::thumb},
    {"focus-handle-color", {WidgetState::focused}, &SliderLook::thumb},
    {"pressed-handle-color", {WidgetState::pressed}, &SliderLook::thumb},
    {"disabled-handle-color", {WidgetState::disabled}, &SliderLook::thumb},
    {"hover-state-layer-color", {WidgetState::hovered}, &SliderLook::stateLayer},
    {"focus-state-layer-color", {WidgetState::focused}, &SliderLook::stateLayer},
    {"pressed-state-layer-color", {WidgetState::pressed}, &SliderLook::stateLayer},
    {"label-container-color", {}, &SliderLook::labelContainer},
    {"label-label-text-color", {}, &SliderLook::labelText},
    {"with-tick-marks-active-container-color", {}, &SliderLook::activeTick},
    {"with-tick-marks-inactive-container-color", {}, &SliderLook::inactiveTick},
    {"with-tick-marks-disabled-container-color", {WidgetState::disabled}, &SliderLook::activeTick},
    {"with-overlap-handle-outline-color", {}, &SliderLook::thumbOutline},
    {"handle-shadow-color", {}, &SliderLook::shadow},
};

// Sizes that are the same in every state. Both track heights read the one track height, and the
// handle's width and height read the one thumb diameter.
const std::pair<const char*, double SliderMetrics::*> kSliderSizes[] = {
    {"active-track-height", &SliderMetrics::trackHeight},
    {"inactive-track-height", &SliderMetrics::trackHeight},
    {"handle-height", &SliderMetrics::thumbDiameter},
    {"handle-width", &SliderMetrics::thumbDiameter},
    {"state-layer-size", &SliderMetrics::stateLayerDiameter},
    {"with-tick-marks-container-size", &SliderMetrics::tickSize},
    {"label-container-height", &SliderMetrics::labelHeight},
};

// ---- Deliberate deviations ----------------------------------------------------------------

struct Deviation {
    const char* component;
    const char* token;
    const char* reason;
};

// Tokens that are knowingly not matched. check() expects each of them to differ and fails once one
// matches. EveryDeviationNamesARealToken fails if one names a token the table lacks.
const Deviation kDeviations[] = {
    {"primary-navigation-tab", "with-label-text-inactive-label-text-color",
     "the documented default of \"unselectedLabelColor\" is the scheme's on-surface, which apps "
     "rely on; on-surface-variant is only the token's"},
    {"secondary-navigation-tab", "inactive-label-text-color",
     "the same documented on-surface default of \"unselectedLabelColor\" as the primary tabs"},
    {"list", "list-item-container-color",
     "a tile has no color of its own unless the app gives one (\"bgcolor\"): it shows the "
     "surface it lies on, a card's as well as the page's"},
    {"list", "list-item-disabled-state-layer-color",
     "a disabled tile takes no pointer and no focus, so it has no state to lay a layer over"},
    {"list", "list-item-unselected-trailing-icon-color",
     "a tile's trailing icon is on-surface-variant like its leading one; the on-surface icon is "
     "a selection control's, which draws itself"},
    {"data-table", "row-item-unselected-container-color",
     "an unselected row is clear: the table lies on whatever its parent draws (the page's "
     "surface by default), and an app's \"bgColor\" shows through"},
    {"top-app-bar-small", "container-height",
     "a view's app bar is its \"toolbarHeight\" tall, 56 unless the app says otherwise"},
    {"circular-progress-indicator", "size",
     "a ring without a size of its own is 36 across, the size pages are laid out with"},
    {"checkbox", "unselected-disabled-outline-color",
     "the outline fades with the whole disabled box (unselected-disabled-container-opacity, "
     "0.38), which the token names apart from its color"},
    {"slider", "disabled-handle-color",
     "the disabled handle is on-surface at 0.38 laid over surface: opaque, so the track does not "
     "show through it"},
    {"switch", "disabled-unselected-track-outline-color",
     "the outline fades with the disabled track (disabled-track-opacity, 0.12), which the token "
     "names apart from its color"},
};

// Linear search; returns null when the pair is not a deviation.
const Deviation* deviationFor(const std::string& component, const std::string& token) {
    for (const Deviation& deviation : kDeviations) {
        if (component == deviation.component && token == deviation.token) {
            return &deviation;
        }
    }
    return nullptr;
}

// ---- Every control type we build -----------------------------------------------------------

// The components whose tokens each built type's defaults are checked against above ("page" draws
// its views' app bars and drawers; an avatar is the list item's leading avatar).
const std::pair<const char*, const char*> kTypeComponents[] = {
    {"elevatedbutton", "elevated-button"},
    {"filledbutton", "filled-button"},
    {"filledtonalbutton", "filled-tonal-button"},
    {"outlinedbutton", "outlined-button"},
    {"textbutton", "text-button"},
    {"iconbutton", "icon-button"},
    {"floatingactionbutton", "fab-primary"},
    {"floatingactionbutton", "fab-primary-small"},
    {"floatingactionbutton", "extended-fab-primary"},
    {"chip", "input-chip"},
    {"segmentedbutton", "outlined-segmented-button"},
    {"divider", "divider"},
    {"verticaldivider", "divider"},
    {"progressbar", "linear-progress-indicator"},
    {"progressring", "circular-progress-indicator"},
    {"card", "elevated-card"},
    {"card", "filled-card"},
    {"card", "outlined-card"},
    {"textfield", "filled-text-field"},
    {"textfield", "outlined-text-field"},
    {"circleavatar", "list"},
    {"page", "top-app-bar-small"},
    {"page", "navigation-drawer"},
    {"navigationbar", "navigation-bar"},
    {"bottomappbar", "bottom-app-bar"},
    {"navigationrail", "navigation-rail"},
    {"tabs", "primary-navigation-tab"},
    {"tabs", "secondary-navigation-tab"},
    {"checkbox", "checkbox"},
    {"radio", "radio-button"},
    {"datatable", "data-table"},
    {"switch", "switch"},
    {"slider", "slider"},
    {"rangeslider", "slider"},
    {"listtile", "list"},
    {"expansiontile", "list"},
    {"alertdialog", "dialog"},
    {"bottomsheet", "sheet-bottom"},
    {"snackbar", "snackbar"},
    {"banner", "banner"},
    {"datepicker", "date-picker-modal"},
    {"datepicker", "date-input-modal"},
    {"timepicker", "time-picker"},
    {"timepicker", "time-input"},
    {"menubar", "menu"},
    {"submenubutton", "menu"},
    {"menuitembutton", "menu"},
    // Its surface is the menu's but for the 10 corners the popup menu is documented with.
    {"popupmenubutton", "menu"},
};

// Built types that no Material component describes, and why.
const std::pair<const char*, const char*> kTypesWithoutComponent[] = {
    {"text", "plain text: the theme's body style, or the style of the control it is shown in"},
    {"icon", "a glyph in its own color, else its ancestor's foreground, else on-surface"},
    {"image", "a picture: nothing of its own to draw"},
    {"column",
     "layout; its scroll bar has no component in the token package: on-surface at the state "
     "opacities, checked in the scroll wrapper's tests"},
    {"row", "layout; its scroll bar is the column's"},
    {"responsiverow", "layout only"},
    {"stack", "layout only"},
    {"safearea", "layout only"},
    {"transparentpointer", "layout only"},
    {"gesturedetector", "input only: reports gestures, draws nothing of its own"},
    {"draggable",
     "input only: its feedback is the app's own content (at half opacity by default)"},
    {"dragtarget", "input only: draws nothing of its own"},
    {"dismissible", "input only: the backgrounds behind the swiped content are the app's own"},
    {"interactiveviewer", "input only: moves and scales its content, draws nothing of its own"},
    {"reorderabledraggable", "input only: the app's own handle content, with the grab cursor"},
    {"listview", "layout only; its gap lines take the divider's theme color, else outline-variant"},
    {"gridview", "layout only"},
    {"reorderablelistview", "layout; its drag handles are icons in on-surface-variant"},
    {"container", "a box in the app's own colors; none by default"},
    {"placeholder", "a development aid, not a component"},
    {"vanuapp", "an embedded app: draws nothing of its own"},
    {"canvas",
     "the app's own drawing in its own paints (black by default); text shapes take the theme's "
     "body-medium style in on-surface"},
    {"filepicker", "a service: the system's file dialog"},
    {"hapticfeedback", "a service: draws nothing"},
    {"shakedetector", "a service: draws nothing"},
    {"semanticsservice", "a service: draws nothing"},
    {"cupertinobutton", "iOS look: not Material"},
    {"cupertinosegmentedbutton", "iOS look: not Material"},
    {"cupertinoslidingsegmentedbutton", "iOS look: not Material"},
    {"cupertinotextfield", "iOS look: not Material"},
    {"cupertinoactivityindicator", "iOS look: not Material"},
    {"cupertinocheckbox", "iOS look: not Material"},
    {"cupertinoradio", "iOS look: not Material"},
    {"cupertinoswitch", "iOS look: not Material"},
    {"cupertinoslider", "iOS look: not Material"},
    {"cupertinopicker", "iOS look: not Material"},
    {"cupertinotimerpicker", "iOS look: not Material"},
    {"cupertinodatepicker", "iOS look: not Material"},
    {"radiogroup", "holds the chosen value of its radios; draws nothing of its own"},
    {"linechart",
     "the app's data in its own colors; axis numbers take the theme's body-small style in "
     "on-surface-variant"},
    {"barchart", "the same chart frame as the line chart"},
    {"piechart", "the app's sections in their own colors; titles take the chart's text style"},
    {"cupertinolisttile", "iOS look: not Material"},
    {"cupertinoalertdialog", "iOS look: not Material"},
    {"cupertinodialogaction", "iOS look: not Material"},
    {"cupertinobottomsheet", "iOS look: not Material; a picker's box is the iOS system background"},
    {"cupertinonavigationbar", "iOS look: not Material"},
    {"cupertinoactionsheet", "iOS look: not Material"},
    {"cupertinoactionsheetaction", "iOS look: not Material"},
    {"cupertinocontextmenu", "iOS look: not Material"},
    {"cupertinocontextmenuaction", "iOS look: not Material"},
    {"expansionpanellist",
     "no Material 3 component: its header rows are list items (checked with \"listtile\"), "
     "each panel on surface-container-low raised to elevation 2"},
    {"markdown",
     "no Material 3 component: text in the theme's type scale, links in primary, code blocks on "
     "surface-container-highest in on-surface-variant unless a code theme colors them"},
};

// ---- Comparing ----------------------------------------------------------------------------

// The token's color in the theme, at the opacity of its "-opacity" sibling when it has one
// ("selected-hover-state-layer-opacity", else "hover-state-layer-opacity").
QColor tokenColor(const ComponentTokens& tokens, const std::string& token, const ColorToken& color,
                  const ThemeScope& theme) {
    // Turns the role name into the theme's key: hyphens become underscores, and the two roles
    // whose theme JSON key differs are renamed.
    std::string key = color.role;
    std::replace(key.begin(), key.end(), '-', '_');
    if (key == "surface_container_highest") {
        key = "surface_variant";  // the role's key in theme JSON
    } else if (key == "inverse_on_surface") {
        key = "on_inverse_surface";
    }
    // An unknown role fails the row and returns an invalid color.
    const std::optional<ColorRole> role = colorRoleFromKey(key);
    if (!role) {
        ADD_FAILURE() << "unknown color role " << color.role;
        return {};
    }
    // The opacity sibling swaps the trailing "color" of the token's name for "opacity":
    // "hover-state-layer-color" gives "hover-state-layer-opacity".
    std::string opacityName =
        token.substr(0, token.size() - std::string("color").size()) + "opacity";
    // When the sibling is missing, a leading "selected-" or "unselected-" is dropped:
    // "selected-hover-state-layer-opacity" falls back to "hover-state-layer-opacity".
    for (const char* selection : {"selected-", "unselected-"}) {
        if (!tokens.count(opacityName) && opacityName.rfind(selection, 0) == 0) {
            opacityName = opacityName.substr(std::string(selection).size());
        }
    }
    // "disabled-selected-track-opacity" is given once for both sides: "disabled-track-opacity".
    for (const char* selection : {"disabled-selected-", "disabled-unselected-"}) {
        // Each fallback applies only if the name built so far is still missing, so an opacity
        // given for one exact side is always preferred.
        if (!tokens.count(opacityName) && opacityName.rfind(selection, 0) == 0) {
            opacityName = "disabled-" + opacityName.substr(std::string(selection).size());
        }
    }
    const auto opacity = tokens.find(opacityName);
    QColor expected = theme.roleColor(*role);
    // Only a numeric sibling scales the color; without one, the role's own color is expected
    // unchanged.
    if (opacity != tokens.end() && std::holds_alternative<double>(opacity->second)) {
        expected = scaledOpacity(expected, std::get<double>(opacity->second));
    }
    return expected;
}

// Whether our value is the token's; `detail` says both when it is not.
bool matches(const OurValue& ours, const TokenValue& token, const ComponentTokens& tokens,
             const std::string& name, const ThemeScope& theme, std::string& detail) {
    // A color token matches only a color of ours whose red, green, blue and alpha each lie within
    // 1 of the expected value, which absorbs rounding from opacity scaling. The detail is written
    // before the comparison, so a failure prints both values.
    if (const auto* color = std::get_if<ColorToken>(&token)) {
        const QColor expected = tokenColor(tokens, name, *color, theme);
        const QColor* ourColor = std::get_if<QColor>(&ours);
        const QRgb a = ourColor ? ourColor->rgba() : 0;
        const QRgb b = expected.rgba();
        detail = "ours " + (ourColor ? ourColor->name(QColor::HexArgb).toStdString() : "none") +
                 ", token " + color->role + " " + expected.name(QColor::HexArgb).toStdString();
        // Alpha is compared too, so a token scaled by its opacity needs our color at the same
        // alpha, not just the same hue.
        return ourColor != nullptr && std::abs(qRed(a) - qRed(b)) <= 1 &&
               std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1 &&
               std::abs(qAlpha(a) - qAlpha(b)) <= 1;
    }
    // A number token matches a number of ours within 0.01. A color in its place fails, with "a
    // color" in the detail.
    if (const auto* number = std::get_if<double>(&token)) {
        const double* ourNumber = std::get_if<double>(&ours);
        detail = "ours " + (ourNumber ? std::to_string(*ourNumber) : std::string("a color")) +
                 ", token " + std::to_string(*number);
        return ourNumber != nullptr && std::abs(*ourNumber - *number) < 0.01;
    }
    // Text values in the table never match; the per-component tests skip them before they get
    // here.
    detail = "token value is not a number or a color";
    return false;
}

// Parameterised by the theme: every TEST_P runs once for each entry of kThemes.
class MaterialTokens : public ::testing::TestWithParam<ThemeCase> {
protected:
    // Loads the table once for the suite. Each test then asserts the load succeeded, so a failed
    // install or generator shows its message in every test instead of failing on an empty table.
    static void SetUpTestSuite() { setUpError_ = loadMaterialTokenTable(table_); }
    void SetUp() override { ASSERT_TRUE(setUpError_.isEmpty()) << setUpError_.toStdString(); }

    // Checks one row; deviations must still deviate. Counts the rows checked per component.
    void check(const std::string& component, const std::string& token, const OurValue& ours,
               const ThemeScope& theme) {
        // at() throws for a component that is absent from the table.
        const ComponentTokens& tokens = table_.at(component);
        const auto found = tokens.find(token);
        // A token missing from the table fails this check and returns from check() only; the
        // calling loop goes on.
        ASSERT_NE(found, tokens.end()) << component << " has no token " << token;
        std::string detail;
        const bool same = matches(ours, found->second, tokens, token, theme, detail);
        // For a deviation the check is inverted: one that now matches fails, with both values
        // printed.
        if (deviationFor(component, token) != nullptr) {
            EXPECT_FALSE(same) << component << " " << token
                               << " no longer deviates; drop it from the list (" << detail << ")";
        } else {
            EXPECT_TRUE(same) << component << " " << token << ": " << detail;
        }
        // Counted whether or not the row passed. Each test gets a new fixture, so the counts start
        // at zero.
        ++checked_[component];
    }

    static inline TokenTable table_;
    static inline QString setUpError_;
    // Rows checked per component in the current test, compared against each test's floor of too
    // few tokens read.
    std::map<std::string, int> checked_;
};

// Reads every token of each button component. Tokens that readButtonToken cannot place, and tokens
// with text values, are skipped. Each remaining token is checked against a resolver built for the
// component's kind and the token's icon variant, resolved in the token's states.
TEST_P(MaterialTokens, ButtonLikeControlsDrawTheirComponentTokens) {
    const ThemeScope theme(nullptr, themeData(GetParam()));
    const ButtonPalette palette = ButtonPalette::from(theme.theme());
    for (const auto& [component, kind] : kButtonComponents) {
        ASSERT_TRUE(table_.count(component)) << "no tokens for " << component;
        for (const auto& [token, value] : table_.at(component)) {
            const std::optional<ButtonToken> read = readButtonToken(token);
            if (!read || std::holds_alternative<std::string>(value)) {
                continue;
            }
            const ButtonStyleResolver resolver(kind, palette, std::nullopt, read->withIcon);
            check(component, token, lookValue(resolver.resolve(read->states), read->part), theme);
        }
        // A floor of 8 tokens read per component, so a change in token names that silently skips
        // most rows still fails.
        EXPECT_GE(checked_[component], 8) << component << ": too few tokens read";
    }
}

// The same scheme for the toggle components, with a floor of 12 tokens each.
TEST_P(MaterialTokens, TogglesDrawTheirComponentTokens) {
    const ThemeScope theme(nullptr, themeData(GetParam()));
    const TogglePalette palette = TogglePalette::from(theme.theme());
    for (const ToggleComponent& toggle : kToggleComponents) {
        ASSERT_TRUE(table_.count(toggle.component)) << "no tokens for " << toggle.component;
        for (const auto& [token, value] : table_.at(toggle.component)) {
            const auto read = readToggleToken(toggle, token);
            if (!read || std::holds_alternative<std::string>(value)) {
                continue;
            }
            check(toggle.component, token,
                  toggleValue(resolveToggleLook(toggle.kind, palette, read->first), read->second),
                  theme);
        }
        EXPECT_GE(checked_[toggle.component], 12) << toggle.component << ": too few tokens read";
    }
    // The state-layer size comes from the toggle metrics, not from the look, so it is checked
    // apart for all three components.
    for (const auto& [component, kind] :
         {std::pair{"checkbox", ToggleKind::checkbox}, std::pair{"radio-button", ToggleKind::radio},
          std::pair{"switch", ToggleKind::switch_}}) {
        check(component, "state-layer-size", toggleMetrics(kind).stateLayerDiameter, theme);
    }
}

// Each color row resolves the material slider look in its states and reads the member it names;
// the sizes come from the metrics.
TEST_P(MaterialTokens, SlidersDrawTheirComponentTokens) {
    const ThemeScope theme(nullptr, themeData(GetParam()));
    const SliderPalette palette = SliderPalette::from(theme.theme());
    ASSERT_TRUE(table_.count("slider"));
    for (const SliderToken& row : kSliderTokens) {
        WidgetStates states;
        for (WidgetState state : row.states) {
            states.set(state);
        }
        check("slider", row.token,
              resolveSliderLook(SliderKind::material, palette, states).*(row.part), theme);
    }
    // Metrics do not depend on the theme, so the size rows give the same values in every theme
    // case.
    const SliderMetrics metrics = sliderMetrics(SliderKind::material);
    for (const auto& [token, size] : kSliderSizes) {
        check("slider", token, metrics.*size, theme);
    }
}

// Every list token that readTileToken understands is checked, against the material tile look in
// the token's states or against the tile metrics.
TEST_P(MaterialTokens, ListTilesDrawTheirComponentTokens) {
    const ThemeScope theme(nullptr, themeData(GetParam()));
    const TilePalette palette = TilePalette::from(theme.theme());
    const TileMetrics metrics = tileMetrics(TileForm::material);
    ASSERT_TRUE(table_.count("list")) << "no tokens for list";
    for (const auto& [token, value] : table_.at("list")) {
        const std::optional<TileToken> read = readTileToken(token);
        if (!read || std::holds_alternative<std::string>(value)) {
            continue;
        }
        check("list", token,
              read->read(resolveTileLook(TileForm::material, palette, read->states), metrics),
              theme);
    }
    // Floor of 40 list tokens read.
    EXPECT_GE(checked_["list"], 40) << "list: too few tokens read";
}

// "active-hover-icon-color", "inactive-label-text-color" ...: the destination's color of a
// part, selected or not, at rest or in an interaction state.
std::optional<OurValue> destinationColor(const NavigationLooks& looks, const std::string& token) {
    // "active-" names the selected destination and "inactive-" the unselected one; 7 and 9 are the
    // lengths of those prefixes. After any interaction prefixes, an icon or label color reads the
    // look's active color when interacted and its resting color otherwise. A state-layer color
    // exists only with an interaction. Example: "active-hover-icon-color" gives the selected
    // look's activeIconColor.
    const bool selected = token.rfind("active-", 0) == 0;
    if (!selected && token.rfind("inactive-", 0) != 0) {
        return std::nullopt;
    }
    std::string rest = token.substr(selected ? 7 : 9);
    bool interacted = false;
    // Each interaction prefix is stripped at most once, in the order hover, focus, pressed.
    for (const char* state : {"hover-", "focus-", "pressed-"}) {
        if (rest.rfind(state, 0) == 0) {
            rest = rest.substr(std::string(state).size());
            interacted = true;
        }
    }
    const DestinationItem::Look& look = selected ? looks.selected : looks.unselected;
    if (rest == "icon-color") {
        return interacted ? look.activeIconColor : look.iconColor;
    }
    if (rest == "label-text-color") {
        return interacted ? look.activeLabelColor : look.labelColor;
    }
    if (rest == "state-layer-color" && interacted) {
        return look.stateLayer;
    }
    // Anything else, such as sizes, resting state layers or shapes, is not read from the
    // destination looks.
    return std::nullopt;
}

// For the bar and then the rail, mounts the control once per theme. It checks every destination
// color token that destinationColor places, then the container, indicator, icon and label tokens
// taken from the selected and unselected looks.
TEST_P(MaterialTokens, NavigationBarsAndRailsDrawTheirComponentTokens) {
    const ThemeScope theme(nullptr, themeData(GetParam()));
    for (const auto& [component, type] : {std::pair{"navigation-bar", "navigationbar"},
                                          std::pair{"navigation-rail", "navigationrail"}}) {
        SCOPED_TRACE(component);
        ASSERT_TRUE(table_.count(component));
        const NavigationLooks looks = navigationLooks(GetParam(), type);
        for (const auto& [token, value] : table_.at(component)) {
            if (const std::optional<OurValue> ours = destinationColor(looks, token)) {
                check(component, token, *ours, theme);
            }
        }
        // Floor of 20 destination color tokens for each component.
        EXPECT_GE(checked_[component], 20) << component << ": too few tokens read";
        // Label tokens at rest are read from the unselected destination; the selected weight is
        // checked by its own token.
        const TextStyle& label = looks.unselected.labelStyle;
        check(component, "container-color", looks.container, theme);
        check(component, "active-indicator-color", looks.selected.indicatorColor, theme);
        check(component, "active-indicator-width", looks.selected.indicatorSize.width(), theme);
        check(component, "active-indicator-height", looks.selected.indicatorSize.height(), theme);
        check(component, "icon-size", looks.selected.iconSize, theme);
        check(component, "label-text-size", label.size.value_or(0), theme);
        check(component, "label-text-weight", double(label.weight.value_or(0)), theme);
        check(component, "label-text-tracking", label.letterSpacing.value_or(0), theme);
        check(component, "label-text-line-height",
              label.height.value_or(0) * label.size.value_or(0), theme);
        check(component, "active-label-text-weight",
              double(looks.selected.labelStyle.weight.value_or(0)), theme);
    }
    // The bar's height and the rail's width come from fresh mounts. The bar's elevation and the
    // rail's indicator height without labels are constants.
    check("navigation-bar", "container-height",
          navigationLooks(GetParam(), "navigationbar").size.height(), theme);
    check("navigation-bar", "container-elevation", kBarElevation, theme);
    check("navigation-rail", "container-width",
          navigationLooks(GetParam(), "navigationrail").size.width(), theme);
    check("navigation-rail", "no-label-active-indicator-height",
          kRailIconOnlyIndicatorSize.height(), theme);
}

// Runs every mounted row in this theme; each trace names the component and token of the row that
// failed.
TEST_P(MaterialTokens, OtherControlsDrawTheirComponentTokens) {
    const ThemeScope theme(nullptr, themeData(GetParam()));
    for (const MountedRow& row : kMountedRows) {
        SCOPED_TRACE(std::string(row.component) + " " + row.token);
        check(row.component, row.token, row.ours(GetParam()), theme);
    }
}

// Runs for each theme, although the table is the same in every one.
TEST_P(MaterialTokens, EveryDeviationNamesARealToken) {
    for (const Deviation& deviation : kDeviations) {
        ASSERT_TRUE(table_.count(deviation.component)) << deviation.component;
        EXPECT_TRUE(table_.at(deviation.component).count(deviation.token))
            << deviation.component << " " << deviation.token;
    }
}

// A type that lands must have its defaults checked here, or say why it has no component.
TEST(MaterialTokenCoverage, EveryBuiltTypeIsCheckedOrSaysWhyNot) {
    // A plain TEST: it needs no table, only the lists. It collects every component some test
    // reads. The slider and navigation components are added by hand, because their tests name them
    // directly instead of through a list.
    std::set<std::string> checkedComponents;
    for (const auto& [component, kind] : kButtonComponents) {
        checkedComponents.insert(component);
    }
    for (const MountedRow& row : kMountedRows) {
        checkedComponents.insert(row.component);
    }
    for (const ToggleComponent& toggle : kToggleComponents) {
        checkedComponents.insert(toggle.component);
    }
    checkedComponents.insert("slider");
    checkedComponents.insert("navigation-bar");
    checkedComponents.insert("navigation-rail");
    std::set<std::string> listed;
    // A type may map to several components, as card does to three; each of them must be read
    // somewhere.
    for (const auto& [type, component] : kTypeComponents) {
        listed.insert(type);
        EXPECT_TRUE(checkedComponents.count(component))
            << type << ": no row reads the tokens of " << component;
    }
    for (const auto& [type, reason] : kTypesWithoutComponent) {
        // A type must not be both checked and excused. A type listed twice among the excuses fails
        // here too, on its second entry.
        EXPECT_FALSE(listed.count(type))
            << type << " is checked and also said to have no component";
        listed.insert(type);
    }
    // Every type that builtTypes() returns must appear in one of the two lists.
    for (const QString& type : builtTypes()) {
        EXPECT_TRUE(listed.count(type.toStdString()))
            << type.toStdString() << " is built but its defaults are not checked against tokens";
    }
}

// Test names use each theme's name with spaces turned into underscores, so "green seed" becomes
// green_seed, since parameter names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Themes, MaterialTokens, ::testing::ValuesIn(kThemes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
