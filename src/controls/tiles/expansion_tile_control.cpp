/*
 * Builds an expansion tile: a header tile over a reveal of a padded column of the "controls"
 * children, all in one frame. Unlike the panel list, the tile keeps its own expanded state.
 * "initiallyExpanded" is read only on the first successful build, and a tap flips the state
 * locally, animates the reveal, recolours the tile and, when enabled, sends "change". build stores
 * the resolved colours in look_ and the part building in showParts_, which showLook reruns after a
 * toggle without a rebuild. A missing title or baseline alignment shows an error instead of the
 * tile.
 */
#include "controls/tiles/expansion_tile_control.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/tiles/framed_column_item.h"
#include "controls/tiles/reveal_item.h"
#include "controls/tiles/tile_item.h"
#include "items/icon_item.h"
#include "style/button_style.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/icons.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using ExpansionTileTheme = ThemedComponent<ComponentThemeKind::expansionTile>;

constexpr double kExpandIconSize = 24;

// Reads a colour attribute of the control, resolved against the build's theme.
std::optional<QColor> colorAttr(const ControlBuild& build, const char* name) {
    return parseColor(build.control(), QString::fromLatin1(name), &build.theme);
}

}  // namespace

ExpansionTileControl::ExpansionTileControl()
    : icon_(std::make_unique<IconItem>()),
      header_(std::make_unique<TileItem>()),
      body_(std::make_unique<LayoutItem<FlexLayout>>()),
      bodyPadding_(std::make_unique<LayoutItem<PaddingBox>>()),
      reveal_(std::make_unique<RevealItem>()),
      frame_(std::make_unique<FramedColumnItem>()) {
    icon_->setGlyph(parseIcon(QStringLiteral("expand_more")));
    icon_->setIconSize(kExpandIconSize);
    // The padding box wraps the column, and the reveal shows the padded column.
    setItemChildren(ItemNode::of(bodyPadding_.get()), {ItemNode::of(body_.get())});
    reveal_->setContent(ItemNode::of(bodyPadding_.get()));
    setItemChildren(ItemNode::of(frame_.get()),
                    {ItemNode::of(header_.get()), ItemNode::of(reveal_.get())});
    // The icon points down while collapsed and turns over as the tile opens.
    reveal_->setOnFraction(
        [icon = icon_.get()](double fraction) { icon->setRotation(180 * fraction); });
}

ExpansionTileControl::~ExpansionTileControl() = default;

ItemNode ExpansionTileControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const std::optional<Control> title = build.namedChild(QStringLiteral("title"));
    // Both error returns come before firstBuild_ is cleared, so the first valid build still reads
    // "initiallyExpanded".
    if (!title) {
        return showError(error_,
                         QStringLiteral("ExpansionTile.title must be provided and visible"));
    }
    const std::optional<CrossAxisAlignment> cross =
        parseCrossAxisAlignment(control.attrString(QStringLiteral("crossAxisAlignment")));
    if (cross == CrossAxisAlignment::Baseline) {
        return showError(error_,
                         QStringLiteral("CrossAxisAlignment.baseline is not supported since the "
                                        "expanded controls are aligned in a column, not a row. "
                                        "Try aligning the controls differently."));
    }
    // A valid build clears any error shown by an earlier one.
    error_.reset();
    const ThemeScope& theme = build.theme;
    const ExpansionTileTheme themed(theme.theme());
    const bool enabled = !build.disabled();
    const bool rightToLeft = build.direction() == TextDirection::RightToLeft;
    // Later builds ignore "initiallyExpanded", so a rebuild never undoes a toggle made on the
    // tile.
    if (firstBuild_) {
        expanded_ = control.attrBool(QStringLiteral("initiallyExpanded"), false).value_or(false);
        reveal_->setOpen(expanded_, false);
    }

    // The look of the header, expanded and collapsed.
    const TilePalette palette = TilePalette::from(theme.theme());
    WidgetStates rest;
    rest.set(WidgetState::disabled, !enabled);
    look_.rest = resolveTileLook(TileForm::material, palette, rest);
    // Each colour is passed both the control's attribute and a tile-theme key; a colour may stay
    // empty, and text and backgrounds then keep their defaults.
    look_.bg = themed.ownOr(colorAttr(build, "bgColor"), "bgcolor");
    look_.collapsedBg = themed.ownOr(colorAttr(build, "collapsedBgColor"), "collapsed_bgcolor");
    look_.text = themed.ownOr(colorAttr(build, "textColor"), "text_color");
    look_.collapsedText =
        themed.ownOr(colorAttr(build, "collapsedTextColor"), "collapsed_text_color");
    // While disabled, both icon colours are the resting disabled leading-icon colour.
    look_.icon = enabled
                     ? themed.ownOr(colorAttr(build, "iconColor"), "icon_color", palette.primary)
                     : look_.rest.leadingIcon;
    look_.collapsedIcon = enabled ? themed.ownOr(colorAttr(build, "collapsedIconColor"),
                                                 "collapsed_icon_color", palette.onSurfaceVariant)
                                  : look_.rest.leadingIcon;
    header_->setResolver([palette](WidgetStates states) {
        return resolveTileLook(TileForm::material, palette, states);
    });
    header_->setDisabled(!enabled);
    header_->setFocusRingColor(palette.primary);

    TileItem::Layout layout;
    layout.rightToLeft = rightToLeft;
    layout.metrics = tileMetrics(
        TileForm::material, control.attrBool(QStringLiteral("dense"), false).value_or(false),
        parseVisualDensity(control.attrString(QStringLiteral("visualDensity"))));
    // "tilePadding" changes the tile's content padding only when it is given, with the text
    // direction taken into account.
    if (const std::optional<EdgeInsets> padding =
            themed.ownOr(parseEdgeInsets(control, QStringLiteral("tilePadding")), "tile_padding")) {
        setContentPadding(layout.metrics, *padding, rightToLeft);
    }
    layout.minHeight = control.attrDouble(QStringLiteral("minTileHeight"));
    header_->setLayout(layout);
    header_->setShape(parseOutlinedBorder(control, QStringLiteral("collapsedShape")));

    // The parts; the expand icon takes the leading or the trailing place.
    const bool iconLeading =
        parseListTileControlAffinity(control.attrString(QStringLiteral("affinity"))) ==
        ListTileControlAffinity::leading;
    const bool showIcon = control.attrBool(QStringLiteral("showTrailingIcon"), true).value_or(true);
    ControlEnvironment* env = &build.env;
    const ControlInputs inputs = build.childInputs();
    const std::optional<Control> leading =
        iconLeading ? std::nullopt : build.namedChild(QStringLiteral("leading"));
    const std::optional<Control> subtitle = build.namedChild(QStringLiteral("subtitle"));
    const std::optional<Control> trailing = build.namedChild(QStringLiteral("trailing"));
    // With "showTrailingIcon" false the icon node is empty, so neither place shows it.
    const ItemNode icon = showIcon ? ItemNode::of(icon_.get()) : ItemNode{};

    // The revealed controls: built while expanded, kept while collapsed with "maintainState".
    FlexSettings column = body_->settings();
    column.crossAxisAlignment = cross.value_or(CrossAxisAlignment::Center);
    column.direction = Axis::Vertical;
    column.mainAxisSize = MainAxisSize::Min;
    column.textDirection = build.direction();
    body_->setSettings(column);
    bodyPadding_->setPadding(
        toMargins(themed.ownOr(parseEdgeInsets(control, QStringLiteral("controlsPadding")),
                               "controls_padding", EdgeInsets{})));
    const bool keep = control.attrBool(QStringLiteral("maintainState"), false).value_or(false);
    std::vector<Control> revealed;
    for (const Control& child : build.visibleChildren()) {
        if (child.name() == QStringLiteral("controls")) {
            revealed.push_back(child);
        }
    }
    // Captures this build's records, inputs and environment by value, so a toggle can rebuild the
    // parts without a new build.
    showParts_ = [=, this](bool dropHidden) {
        // Collapsing keeps what shows until the next build, so that it shrinks out of sight.
        const bool show = expanded_ || keep || (!dropHidden && controls_.size() > 0);
        controls_.update(*env, ItemNode::of(body_.get()), show ? revealed : std::vector<Control>{},
                         inputs);
        // The text colour follows the state; an empty colour leaves each part's style colour as it
        // is.
        const std::optional<QColor> text = expanded_ ? look_.text : look_.collapsedText;
        const auto styled = [&inputs](TextStyle style, const std::optional<QColor>& color) {
            if (color) {
                style.color = *color;
            }
            ControlInputs withStyle = inputs;
            withStyle.textStyle = style;
            return withStyle;
        };
        // The leading and trailing children take the trailing-supporting style, coloured like the
        // resting leading icon.
        TextStyle sides = look_.rest.trailingSupporting;
        sides.color = look_.rest.leadingIcon;
        TileItem::Parts parts;
        parts.leading = iconLeading ? icon : leading_.update(*env, leading, styled(sides, text));
        parts.title = title_.update(*env, title, styled(look_.rest.label, text));
        parts.subtitle = subtitle_.update(*env, subtitle, styled(look_.rest.supporting, text));
        const ItemNode trailingPart = trailing_.update(*env, trailing, styled(sides, text));
        // With the icon leading, the trailing place holds only the trailing child; otherwise a
        // trailing child takes the place of the icon.
        parts.trailing = iconLeading ? trailingPart : (trailing ? trailingPart : icon);
        header_->setParts(parts);
    };
    // Applies the colours and builds the parts, dropping controls kept from an earlier collapse.
    showLook(true);

    // Events.
    onChange_ = nullptr;
    if (enabled && control.attrBool(QStringLiteral("onchange"), false).value_or(false)) {
        onChange_ = [backend = &build.env.backend, id = build.id()](bool expanded) {
            debugPrint(QStringLiteral("ExpansionTile ") + id + QStringLiteral(" was ") +
                       (expanded ? QStringLiteral("expanded") : QStringLiteral("collapsed")));
            backend->triggerControlEvent(
                id, QStringLiteral("change"),
                expanded ? QStringLiteral("true") : QStringLiteral("false"));
        };
    }
    TileItem::Callbacks callbacks;
    if (enabled) {
        // A disabled tile gets empty callbacks, so a tap does nothing.
        callbacks.onActivate = [this] { toggle(); };
    }
    header_->setCallbacks(std::move(callbacks));
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(frame_.get()));
}

// Flips the state locally, animates the reveal, recolours without dropping the shown controls, and
// only then reports the new state.
void ExpansionTileControl::toggle() {
    expanded_ = !expanded_;
    reveal_->setOpen(expanded_, true);
    showLook(false);
    if (onChange_) {
        onChange_(expanded_);
    }
}

// Without a background colour for the current state, the frame's decoration is removed; showParts_
// stays empty until the first successful build.
void ExpansionTileControl::showLook(bool dropHidden) {
    const std::optional<QColor> bg = expanded_ ? look_.bg : look_.collapsedBg;
    if (bg) {
        BoxDecoration fill;
        fill.color = *bg;
        frame_->setDecoration(fill);
    } else {
        frame_->setDecoration(std::nullopt);
    }
    icon_->setColor(expanded_ ? look_.icon : look_.collapsedIcon);
    if (showParts_) {
        showParts_(dropHidden);
    }
}
