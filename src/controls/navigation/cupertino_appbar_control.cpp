/*
 * Builds the iOS-style bar as a vertical column in a CupertinoBarItem. The column's first row is
 * an AppBarLayout toolbar with leading, centred middle title and trailing row. In the large form a
 * second fixed-height row holds the title aligned at its start. Each build refreshes background
 * and hairline, toolbar settings, the children's slots and the parts handed to the toolbar, in
 * that order. The static helpers compute the bar's height and opacity from the control record
 * alone, without building it.
 */
#include "controls/navigation/cupertino_appbar_control.h"

#include "controls/core/named_children.h"
#include "controls/navigation/appbar_layout.h"
#include "controls/navigation/cupertino_bar_item.h"
#include "layout/align_box.h"
#include "layout/constrained_box.h"
#include "layout/padding_box.h"
#include "style/colors.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"

namespace {

// The iOS bar's hairline: black at 30 %, no width (one device pixel).
const BorderSide kDefaultBottomBorder{QColor(0, 0, 0, 0x4D), 0.5};
// Where the large title starts, and the gap between the toolbar's parts and its edges.
constexpr double kEdgePadding = 16;

// The "bgcolor" attribute overrides the theme's Cupertino bar background.
QColor barBackground(const Control& bar, const ThemeScope& theme) {
    return *parseColor(&theme, bar.attrString(QStringLiteral("bgcolor")),
                       theme.theme().cupertino.barBackgroundColor);
}

bool isLarge(const Control& bar) {
    return bar.attrBool(QStringLiteral("large"), false).value_or(false);
}

}  // namespace

CupertinoAppBarControl::CupertinoAppBarControl(const AppBarHost& host)
    : host_(host),
      bar_(std::make_unique<CupertinoBarItem>()),
      toolbar_(std::make_unique<LayoutItem<AppBarLayout>>()),
      middleBox_(std::make_unique<LayoutItem<PaddingBox>>()),
      trailing_(std::make_unique<LayoutItem<FlexLayout>>()),
      largeTitleRow_(std::make_unique<LayoutItem<ConstrainedBox>>()),
      largeTitleAlign_(std::make_unique<LayoutItem<AlignBox>>()),
      largeTitleBox_(std::make_unique<LayoutItem<PaddingBox>>()) {
    // Stretch makes every row as wide as the bar, and Min makes the bar exactly as tall as its
    // rows.
    FlexSettings column;
    column.direction = Axis::Vertical;
    column.spacing = 0;
    column.mainAxisSize = MainAxisSize::Min;
    column.crossAxisAlignment = CrossAxisAlignment::Stretch;
    bar_->setSettings(column);
    trailing_->setSettings(appBarActionsRow());
    largeTitleBox_->setPadding(toMargins(EdgeInsets{kEdgePadding, 0, kEdgePadding, 0}));
    // Only the height is fixed at 52; the width stays free, so the row takes the width the column
    // stretches it to.
    largeTitleRow_->setExtraConstraints(BoxConstraints::tightFor({}, kLargeTitleHeight));
    // This row, align and padding chain never changes, so it is wired once here.
    setItemChildren(ItemNode::of(largeTitleRow_.get()), {ItemNode::of(largeTitleAlign_.get())});
    setItemChildren(ItemNode::of(largeTitleAlign_.get()), {ItemNode::of(largeTitleBox_.get())});
}

// Members go in reverse order: the children's slots before the boxes that hold them.
CupertinoAppBarControl::~CupertinoAppBarControl() = default;

double CupertinoAppBarControl::preferredHeight(const Control& bar) {
    // 44 normally, 44 + 52 = 96 in the large form, matching what build lays out.
    return kToolbarHeight + (isLarge(bar) ? kLargeTitleHeight : 0);
}

bool CupertinoAppBarControl::obstructs(const Control& bar, const ThemeScope& theme) {
    // Any translucency, even alpha 254, lets content run behind the bar.
    return barBackground(bar, theme).alpha() == 255;
}

ItemNode CupertinoAppBarControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const bool large = isLarge(control);
    bar_->setBackground(barBackground(control, theme));
    const std::optional<Border> border = parseBorder(&theme, control);
    // A parsed border gives only its bottom side; without a border the default hairline is drawn.
    bar_->setLine(border ? border->bottom : kDefaultBottomBorder);

    AppBarSettings settings;
    settings.toolbarHeight = kToolbarHeight;
    // The title is always centred, and titleSpacing doubles as the edge inset.
    settings.centerTitle = true;
    settings.titleSpacing = kEdgePadding;
    settings.rightToLeft = build.direction() == TextDirection::RightToLeft;
    toolbar_->setSettings(settings);

    ControlInputs inputs = build.childInputs();
    // A disabled bar marks all its children as disabled.
    inputs.parentDisabled = control.isDisabled();
    // The back button uses the theme's Cupertino primary color rather than a bar attribute.
    const QColor foreground = theme.theme().cupertino.primaryColor;
    const ItemNode leading = leading_.update(build, inputs, host_, foreground);

    // Only the first of the "title" and "middle" children found is used; any further ones are
    // ignored.
    const std::vector<Control> titles =
        namedChildren(build, {QStringLiteral("title"), QStringLiteral("middle")});
    const std::optional<Control> title =
        titles.empty() ? std::nullopt : std::optional<Control>(titles.front());
    // The large form shows the title below the toolbar row, the other one in its middle.
    middleSlot_.updateSingle(build.env, ItemNode::of(middleBox_.get()),
                             large ? std::nullopt : title, inputs);
    // Both slots are updated every build, so switching the "large" form moves the title from one
    // slot to the other.
    largeTitleSlot_.updateSingle(build.env, ItemNode::of(largeTitleBox_.get()),
                                 large ? title : std::nullopt, inputs);
    const std::vector<Control> trailing =
        namedChildren(build, {QStringLiteral("trailing"), QStringLiteral("action")});
    trailingSlots_.update(build.env, ItemNode::of(trailing_.get()), trailing, inputs);

    // Only present parts are set; AppBarLayout skips null ones, so a missing leading or title
    // leaves its space to the others.
    AppBarLayout::Parts parts;
    std::vector<ItemNode> toolbarChildren;
    if (leading) {
        parts.leading = leading.node;
        toolbarChildren.push_back(leading);
    }
    if (!large && title) {
        parts.title = middleBox_.get();
        toolbarChildren.push_back(ItemNode::of(middleBox_.get()));
    }
    if (!trailing.empty()) {
        parts.actions = trailing_.get();
        toolbarChildren.push_back(ItemNode::of(trailing_.get()));
    }
    // The toolbar's children are attached before its parts point at them.
    setItemChildren(ItemNode::of(toolbar_.get()), toolbarChildren);
    toolbar_->setParts(parts);

    std::vector<ItemNode> rows{ItemNode::of(toolbar_.get())};
    if (large) {
        AlignSettings align;
        align.alignment = Alignment::topStart();
        // Keeps the start side of topStart but replaces its vertical part with 0.
        align.alignment.y = 0;
        align.textDirection = build.direction();
        largeTitleAlign_->setSettings(align);
        // The large title row goes below the toolbar, which matches preferredHeight.
        rows.push_back(ItemNode::of(largeTitleRow_.get()));
    }
    setItemChildren(ItemNode::of(bar_.get()), rows);
    return wrappers_.base(build, ItemNode::of(bar_.get()));
}
