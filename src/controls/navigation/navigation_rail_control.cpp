/*
 * Builds a Material navigation rail on a RailItem. The attributes set the rail's width, alignment
 * and background, each destination's look, and optional leading and trailing children around the
 * destinations. DestinationViews makes the destination items through a look callback. Per
 * destination, it picks the rail or extended form, label visibility, indicator size and height.
 * The leading and trailing children are built by their own slots. All children go to the rail in
 * the order leading, destinations, trailing, and setParts tells the rail which is which.
 */
#include "controls/navigation/navigation_rail_control.h"

#include "controls/navigation/destination_look.h"
#include "controls/navigation/rail_item.h"
#include "controls/navigation/selection_report.h"
#include "style/colors.h"
#include "style/insets_margins.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

const QString kSelectedLog = QStringLiteral("NavigationRail selectedIndex: ");

// The height of a destination with a label under its icon, with none, and beside it.
constexpr double kLabelledHeight = 72;
constexpr double kIconOnlyHeight = 56;
// The extended height matches the icon-only height. Both grow by the destination's own top and
// bottom padding.
constexpr double kExtendedHeight = 56;

enum class LabelType { none, selected, all };

// Matching is case-insensitive. Anything other than none or selected, including an absent value,
// means all.
LabelType labelType(const Control& control) {
    const QString name =
        control.attrString(QStringLiteral("labelType")).value_or(QString()).toLower();
    if (name == QStringLiteral("none")) {
        return LabelType::none;
    }
    return name == QStringLiteral("selected") ? LabelType::selected : LabelType::all;
}

}  // namespace

NavigationRailControl::NavigationRailControl() : rail_(std::make_unique<RailItem>()) {}

NavigationRailControl::~NavigationRailControl() {
    setItemChildren(ItemNode::of(rail_.get()), {});
}

ItemNode NavigationRailControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const bool extended = control.attrBool(QStringLiteral("extended"), false).value_or(false);
    // Extended, the labels are beside the icons, whatever the label type.
    const LabelType labels = extended ? LabelType::none : labelType(control);
    // minWidth is kept even when the rail is extended, because it places the extended indicator
    // and the start of the label.
    const double minWidth =
        control.attrDouble(QStringLiteral("minWidth"), kMinWidth).value_or(kMinWidth);

    RailItem::Settings settings;
    settings.width = extended
                         ? control.attrDouble(QStringLiteral("minExtendedWidth"), kMinExtendedWidth)
                               .value_or(kMinExtendedWidth)
                         : minWidth;
    // groupAlignment defaults to -1 when absent.
    settings.groupAlignment = control.attrDouble(QStringLiteral("groupAlignment"), -1).value_or(-1);
    settings.background = *parseColor(&theme, control.attrString(QStringLiteral("bgColor")),
                                      theme.roleColor(ColorRole::surface));
    rail_->setSettings(settings);

    MaterialDestinationLook colors = MaterialDestinationLook::from(
        theme, parseColor(&theme, control.attrString(QStringLiteral("indicatorColor"))));
    const std::optional<TextStyle> selectedStyle =
        parseTextStyle(&theme, control, QStringLiteral("selectedLabelTextStyle"));
    const std::optional<TextStyle> unselectedStyle =
        parseTextStyle(&theme, control, QStringLiteral("unselectedLabelTextStyle"));
    // Given styles are merged onto the look's default label styles rather than replacing them.
    if (selectedStyle) {
        colors.selectedLabelStyle = mergeTextStyle(colors.selectedLabelStyle, *selectedStyle);
    }
    if (unselectedStyle) {
        colors.labelStyle = mergeTextStyle(colors.labelStyle, *unselectedStyle);
    }
    const bool rightToLeft = build.direction() == TextDirection::RightToLeft;
    const auto lookOf = [&](DestinationItem::Look& look, const Control& destination, bool selected,
                            bool disabled) {
        colors.apply(look, selected, disabled);
        // The app's label style's own color wins over the state's.
        const std::optional<TextStyle>& own = selected ? selectedStyle : unselectedStyle;
        if (own && own->color) {
            look.labelColor = look.activeLabelColor = *own->color;
        }
        look.rightToLeft = rightToLeft;
        // The padding is per destination and is added to its height. Worked example: an icon-only
        // destination with 4 above and 4 below is 56 + 8 = 64 high.
        look.padding = parseEdgeInsets(destination, QStringLiteral("padding"), EdgeInsets{})
                           .value_or(EdgeInsets{});
        if (extended) {
            look.form = DestinationItem::Form::railExtended;
            look.height = kExtendedHeight + look.padding.top + look.padding.bottom;
            look.indicatorSize = kRailIndicatorSize;
            // The indicator is centred in the collapsed width. Worked example: with a minWidth of
            // 80 and an indicator 56 wide, it starts at 12.
            look.indicatorStart = (minWidth - kRailIndicatorSize.width()) / 2;
            // The label starts where the collapsed rail would end.
            look.extendedLabelStart = minWidth;
            return;
        }
        look.form = DestinationItem::Form::rail;
        look.showLabel = labels == LabelType::all || (labels == LabelType::selected && selected);
        // Label type none hides every label and switches to the smaller icon-only indicator and
        // height.
        const bool iconOnly = labels == LabelType::none;
        look.indicatorSize = iconOnly ? kRailIconOnlyIndicatorSize : kRailIndicatorSize;
        look.height =
            (iconOnly ? kIconOnlyHeight : kLabelledHeight) + look.padding.top + look.padding.bottom;
    };

    DestinationViews::Settings selection;
    // Read without a default, unlike the bars, which fall back to 0.
    selection.selectedIndex = control.attrInt(QStringLiteral("selectedIndex"));
    // The destinations carry the disabled flag; the rail itself still reports a selection.
    selection.selectable = true;
    selection.select = [backend = &build.env.backend, id = build.id()](int index) {
        reportSelection(*backend, id, index, kSelectedLog);
    };
    selection.indicatorAnimation = indicatorAnimation(control);
    const std::vector<ItemNode> destinations =
        destinations_.update(build, unnamedChildren(build), selection, lookOf);

    const ControlInputs inputs = build.childInputs();
    // leading and trailing are named children built through their own slots. An empty result
    // leaves that part out.
    const ItemNode leading =
        leading_.update(build.env, build.namedChild(QStringLiteral("leading")), inputs);
    const ItemNode trailing =
        trailing_.update(build.env, build.namedChild(QStringLiteral("trailing")), inputs);
    std::vector<ItemNode> children;
    // Children and parts are filled in the same order, so the rail's children match the nodes that
    // parts names.
    RailItem::Parts parts;
    if (leading) {
        children.push_back(leading);
        parts.leading = leading.node;
    }
    for (const ItemNode& destination : destinations) {
        children.push_back(destination);
        parts.destinations.push_back(destination.node);
    }
    if (trailing) {
        children.push_back(trailing);
        parts.trailing = trailing.node;
    }
    setItemChildren(ItemNode::of(rail_.get()), children);
    // The parts are set after the children, so the nodes they name are already the rail's
    // children.
    rail_->setParts(parts);
    return wrappers_.constrained(build, ItemNode::of(rail_.get()));
}
