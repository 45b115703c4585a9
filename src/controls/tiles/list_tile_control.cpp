/*
 * Builds a list tile on each build of its control. It picks the material or iOS-style form and
 * resolves colors, metrics and text styles from the control's attributes, falling back to the list
 * tile theme. It hands these to one TileItem that is kept for the widget's life, and updates the
 * five role slots with a text style for each place. It then wires the click, long press and focus
 * handlers. The item and the click fan-out stay across builds and only their settings are
 * replaced, and the tile is returned inside the common constraint wrappers.
 */
#include "controls/tiles/list_tile_control.h"

#include "controls/core/control_events.h"
#include "controls/core/page_design.h"
#include "controls/core/take_focus.h"
#include "controls/tiles/tile_clicks.h"
#include "controls/tiles/tile_item.h"
#include "style/button_style.h"
#include "style/colors.h"
#include "style/mouse_cursor.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using ListTileTheme = ThemedComponent<ComponentThemeKind::listTile>;

std::optional<QColor> colorAttr(const ControlBuild& build, const char* name) {
    return parseColor(build.control(), QString::fromLatin1(name), &build.theme);
}

// A missing or unreadable attribute counts as false.
bool boolAttr(const Control& control, const char* name) {
    return control.attrBool(QString::fromLatin1(name), false).value_or(false);
}

// Each of the first five colors prefers the control's own attribute and falls back to the list
// tile theme's key; hover, focus and splash come from the control alone.
TileColors materialColors(const ControlBuild& build, const ListTileTheme& theme) {
    TileColors colors;
    colors.tile = theme.ownOr(colorAttr(build, "bgcolor"), "bgcolor");
    colors.selectedTile = theme.ownOr(colorAttr(build, "selectedTileColor"), "selected_tile_color");
    colors.selected = theme.ownOr(colorAttr(build, "selectedColor"), "selected_color");
    colors.icon = theme.ownOr(colorAttr(build, "iconColor"), "icon_color");
    colors.text = theme.ownOr(colorAttr(build, "textColor"), "text_color");
    colors.hover = colorAttr(build, "hoverColor");
    colors.focus = colorAttr(build, "focusColor");
    colors.splash = colorAttr(build, "bgcolorActivated");
    return colors;
}

// The iOS-style tile reads only its background and pressed color from the control; every other
// color stays unset.
TileColors cupertinoColors(const ControlBuild& build) {
    TileColors colors;
    colors.tile = colorAttr(build, "bgcolor");
    colors.splash = colorAttr(build, "bgcolorActivated");
    return colors;
}

// Layers the control's own style over the style of the part's place; without one, the place's
// style is kept as it is.
TextStyle over(TextStyle style, const std::optional<TextStyle>& own) {
    return own ? mergeTextStyle(style, *own) : style;
}

}  // namespace

ListTileControl::ListTileControl() : ListTileControl(false) {}

ListTileControl::ListTileControl(bool cupertino)
    : cupertino_(cupertino), clicks_(ListTileClicks::make()), item_(std::make_unique<TileItem>()) {}

ListTileControl::~ListTileControl() = default;

ItemNode ListTileControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const ListTileTheme themed(theme.theme());
    // The iOS-style form is used for "cupertinolisttile", or when the adaptive page design
    // resolves to cupertino for the page's platform.
    const bool cupertino =
        cupertino_ ||
        pageDesign(build.adaptive(), pagePlatform(build.env.store)) == PageDesign::cupertino;
    const bool enabled = !build.disabled();
    const bool rightToLeft = build.direction() == TextDirection::RightToLeft;
    // Selection is honored only in the material form, so an iOS-style tile never shows as
    // selected.
    const bool selected = !cupertino && boolAttr(control, "selected");
    const bool toggleInputs = boolAttr(control, "toggleInputs");

    // The look.
    const TileForm form = !cupertino                     ? TileForm::material
                          : boolAttr(control, "notched") ? TileForm::cupertinoNotched
                                                         : TileForm::cupertino;
    const TilePalette palette = TilePalette::from(theme.theme());
    const TileColors colors = cupertino ? cupertinoColors(build) : materialColors(build, themed);
    // The resolver captures copies of form, palette and colors, so the item can restyle itself on
    // hover, press or focus without another build.
    item_->setResolver([form, palette, colors](WidgetStates states) {
        return resolveTileLook(form, palette, states, colors);
    });
    item_->setDisabled(!enabled);
    item_->setSelected(selected);
    item_->setFocusRingColor(palette.primary);

    TileItem::Layout layout;
    layout.form = form;
    layout.rightToLeft = rightToLeft;
    const std::optional<EdgeInsets> padding =
        parseEdgeInsets(control, QStringLiteral("contentPadding"));
    // iOS-style metrics start from the form's defaults, which "leadingSize" and "leadingToTitle"
    // can override; "contentPadding" replaces the padding only when it is given.
    if (cupertino) {
        layout.metrics = tileMetrics(form);
        layout.metrics.leadingSize =
            control.attrDouble(QStringLiteral("leadingSize")).value_or(layout.metrics.leadingSize);
        layout.metrics.leadingGap = control.attrDouble(QStringLiteral("leadingToTitle"))
                                        .value_or(layout.metrics.leadingGap);
        if (padding) {
            setContentPadding(layout.metrics, *padding, rightToLeft);
        }
        // With no shape, the corner radius comes from the form's metrics.
        item_->setShape(std::nullopt);
    } else {
        // Dense and density come first because tileMetrics derives the base metrics from them.
        // Each spacing then takes the control's value, else the theme's, else the derived metric;
        // for example, with no "horizontalSpacing" and no theme "horizontal_spacing", leadingGap
        // keeps its derived value.
        const bool dense = themed.ownOr(control.attrBool(QStringLiteral("dense")), "dense", false);
        const std::optional<VisualDensity> density =
            themed.ownOr(parseVisualDensity(control.attrString(QStringLiteral("visualDensity"))),
                         "visual_density");
        layout.metrics = tileMetrics(form, dense, density);
        TileMetrics& m = layout.metrics;
        m.leadingGap = themed.ownOr(control.attrDouble(QStringLiteral("horizontalSpacing")),
                                    "horizontal_spacing", m.leadingGap);
        m.minLeadingWidth = themed.ownOr(control.attrDouble(QStringLiteral("minLeadingWidth")),
                                         "min_leading_width", m.minLeadingWidth);
        m.minVerticalPadding =
            themed.ownOr(control.attrDouble(QStringLiteral("minVerticalPadding")),
                         "min_vertical_padding", m.minVerticalPadding);
        // Padding is replaced only when the control or the theme gives one; otherwise the derived
        // padding stays.
        if (const std::optional<EdgeInsets> own = themed.ownOr(padding, "content_padding")) {
            setContentPadding(m, *own, rightToLeft);
        }
        layout.threeLine =
            themed.ownOr(control.attrBool(QStringLiteral("isThreeLine")), "is_three_line", false);
        layout.minHeight =
            themed.ownOr(control.attrDouble(QStringLiteral("minHeight")), "min_tile_height");
        layout.titleAlignment =
            parseListTileTitleAlignment(control.attrString(QStringLiteral("titleAlignment")))
                .value_or(ListTileTitleAlignment::threeLine);
        item_->setShape(
            themed.ownOr(parseOutlinedBorder(control, QStringLiteral("shape")), "shape"));
        // A missing cursor clears any cursor set by an earlier build, since the item outlives
        // builds.
        if (const std::optional<MouseCursor> cursor =
                parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")))) {
            item_->setClickCursor(toQtCursorShape(*cursor));
        } else {
            item_->setClickCursor(std::nullopt);
        }
    }
    item_->setLayout(layout);

    // The parts, each in the text style of its place, colored as the tile is now.
    WidgetStates restStates;
    // The look at rest (no hover, press or focus) gives the text colors of the parts, so the parts
    // are not recolored as the pointer moves.
    restStates.set(WidgetState::selected, selected);
    restStates.set(WidgetState::disabled, !enabled);
    const TileLook rest = resolveTileLook(form, palette, restStates, colors);
    // The drawer style gives the title labelLarge typography but keeps the resolved label color,
    // so a selected title still shows the selected color.
    const bool drawer =
        !cupertino && parseListTileStyle(control.attrString(QStringLiteral("style")))
                              .value_or(ListTileStyle::list) == ListTileStyle::drawer;
    TextStyle titleStyle = rest.label;
    if (drawer) {
        titleStyle = theme.textStyle(TextThemeRole::labelLarge).value_or(titleStyle);
        titleStyle.color = rest.label.color;
    }
    // The leading part takes the trailing supporting typography, colored with the leading icon
    // color.
    TextStyle leadingStyle = rest.trailingSupporting;
    leadingStyle.color = rest.leadingIcon;
    TextStyle trailingStyle = rest.trailingSupporting;
    TextStyle subtitleStyle = rest.supporting;
    // Material only: the control's or theme's title, subtitle and side styles are layered over the
    // defaults.
    if (!cupertino) {
        titleStyle =
            over(titleStyle,
                 themed.ownOr(parseTextStyle(&theme, control, QStringLiteral("titleTextStyle")),
                              "title_text_style"));
        subtitleStyle =
            over(subtitleStyle,
                 themed.ownOr(parseTextStyle(&theme, control, QStringLiteral("subtitleTextStyle")),
                              "subtitle_text_style"));
        const std::optional<TextStyle> sides = themed.ownOr(
            parseTextStyle(&theme, control, QStringLiteral("leadingAndTrailingTextStyle")),
            "leading_and_trailing_text_style");
        leadingStyle = over(leadingStyle, sides);
        trailingStyle = over(trailingStyle, sides);
        // The trailing color is set after the merge, so a color in leadingAndTrailingTextStyle
        // reaches the leading part but not the trailing one.
        trailingStyle.color = rest.trailingIcon;
    }
    ControlInputs inputs = build.childInputs();
    // The fan-out goes to the children only with "toggleInputs", so the toggles inside subscribe
    // to this tile's clicks.
    if (toggleInputs) {
        inputs.tileClicks = clicks_;
    }
    // Copies the inputs for each part, so the parts' inputs differ only in text style.
    const auto partInputs = [&inputs](const TextStyle& style) {
        ControlInputs withStyle = inputs;
        withStyle.textStyle = style;
        return withStyle;
    };
    ControlEnvironment& env = build.env;
    TileItem::Parts parts;
    parts.leading =
        leading_.update(env, build.namedChild(QStringLiteral("leading")), partInputs(leadingStyle));
    parts.title =
        title_.update(env, build.namedChild(QStringLiteral("title")), partInputs(titleStyle));
    parts.subtitle = subtitle_.update(env, build.namedChild(QStringLiteral("subtitle")),
                                      partInputs(subtitleStyle));
    // The material form gives this slot no child.
    parts.additionalInfo = additionalInfo_.update(
        env, cupertino ? build.namedChild(QStringLiteral("additionalInfo")) : std::nullopt,
        partInputs(rest.trailingSupporting));
    parts.trailing = trailing_.update(env, build.namedChild(QStringLiteral("trailing")),
                                      partInputs(trailingStyle));
    item_->setParts(parts);
    // The accessible name is the title child's "value" attribute, or empty when there is no title
    // or no value.
    const std::optional<Control> titleChild = build.namedChild(QStringLiteral("title"));
    item_->setAccessibleName(
        titleChild ? titleChild->attrString(QStringLiteral("value")).value_or(QString())
                   : QString());

    // Events.
    TileItem::Callbacks callbacks;
    // tileClickHandler returns an empty function when the tile is disabled or has nothing to do on
    // a click. The prefix names the form in the log line.
    callbacks.onActivate = tileClickHandler(
        build, cupertino ? QStringLiteral("CupertinoListTile ") : QStringLiteral("ListTile "),
        clicks_);
    // Long press and focus events are wired only for an enabled material tile. focusableWhenInert
    // lets the tile take focus with no click handler, so "focus" and "blur" are still sent.
    if (!cupertino && enabled) {
        if (boolAttr(control, "onLongPress")) {
            callbacks.onLongPress = sendEventHandler(build, QStringLiteral("long_press"));
        }
        callbacks.onFocusChanged = focusEventHandler(build);
        callbacks.focusableWhenInert = true;
    }
    item_->setCallbacks(std::move(callbacks));
    // Autofocus is considered only on the first build.
    takeAutofocus(*item_, control, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}
