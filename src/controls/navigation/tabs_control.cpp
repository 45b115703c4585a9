/*
 * Builds the tabs control as a vertical flex column: the tab bar on top and, only when some tab
 * has a "content" child, the pages below it with the rest of the height. Each build reads the
 * animation settings, lets buildTabs reuse or create a Tab record per visible child (keyed by id),
 * then decides the selection. Every move of the selection goes through animateTo, which restyles
 * the tabs and moves the indicator and the pages together. settled runs when the indicator's
 * animation ends, or at once without one. index_ is the tab shown; lastIndex_ is the last one
 * reported or taken from the server, and only a difference between them is reported.
 */
#include "controls/navigation/tabs_control.h"

#include "base/vanu_control_backend.h"
#include "controls/core/named_children.h"
#include "controls/navigation/focus_step.h"
#include "controls/navigation/selection_report.h"
#include "controls/navigation/tab_bar_item.h"
#include "controls/navigation/tab_item.h"
#include "controls/navigation/tab_pages_item.h"
#include "layout/padding_box.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

// The primary tabs' indicator: 3 high with round top corners, as wide as the label; the
// secondary tabs' one: 2 high across the whole tab.
constexpr double kPrimaryIndicatorThickness = 3;
constexpr double kSecondaryIndicatorThickness = 2;

// Matching ignores case through toLower, so "Center" and "center" both pick center.
TabBarItem::Alignment tabAlignment(const Control& control, bool scrollable) {
    const QString name =
        control.attrString(QStringLiteral("tabAlignment")).value_or(QString()).toLower();
    if (name == QStringLiteral("start")) {
        return TabBarItem::Alignment::start;
    }
    if (name == QStringLiteral("startoffset")) {
        return TabBarItem::Alignment::startOffset;
    }
    if (name == QStringLiteral("fill")) {
        return TabBarItem::Alignment::fill;
    }
    if (name == QStringLiteral("center")) {
        return TabBarItem::Alignment::center;
    }
    // A missing or unknown name falls back by "scrollable": start for a scrollable bar, fill
    // otherwise.
    return scrollable ? TabBarItem::Alignment::start : TabBarItem::Alignment::fill;
}

}  // namespace

// A tab's items and role slots live as long as its id stays among the children, so they keep their
// state across builds.
struct TabsControl::Tab {
    std::unique_ptr<TabItem> item = std::make_unique<TabItem>();
    RoleSlot icon;
    RoleSlot label;
    // The tab's page: its "content" child, else nothing.
    std::unique_ptr<LayoutItem<PaddingBox>> page = std::make_unique<LayoutItem<PaddingBox>>();
    RoleSlot content;
    // -2 matches neither value buildTabs computes (-1 for disabled, the index otherwise), so the
    // first build always installs the tab's callbacks.
    int tapIndex = -2;
};

TabsControl::TabsControl()
    : column_(std::make_unique<LayoutItem<FlexLayout>>()),
      bar_(std::make_unique<TabBarItem>()),
      pages_(std::make_unique<TabPagesItem>()) {
    FlexSettings column;
    column.direction = Axis::Vertical;
    column.spacing = 0;
    column.crossAxisAlignment = CrossAxisAlignment::Stretch;
    column_->setSettings(column);
    FlexParentData expand;
    expand.flex = 1;
    // Flex 1 lets the pages take all the column's height left below the bar.
    pages_->setFlexData(expand);
    // The end of the indicator's animation is the moment a selection counts as settled and may be
    // reported.
    bar_->indicatorAnimator().setOnEnd([this] { settled(); });
    // A drag on the pages moves the indicator along with their fractional position; letting go
    // animates the whole control to the page it settled on, like a tap without the "click".
    pages_->setDragCallbacks([this](double position) { bar_->followPosition(position); },
                             [this](int index) { animateTo(index); });
}

// Empties the column, the bar, the pages and each tab's icon and label nodes before the members
// owning those items are destroyed.
TabsControl::~TabsControl() {
    setItemChildren(ItemNode::of(column_.get()), {});
    setItemChildren(ItemNode::of(bar_.get()), {});
    setItemChildren(ItemNode::of(pages_.get()), {});
    for (auto& [id, tab] : tabs_) {
        tab->item->setIconNode({});
        tab->item->setContentNode({});
    }
}

ItemNode TabsControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    id_ = control.id();
    // Stored before buildTabs installs callbacks that send events through it; settled and tapped
    // skip sending while it is still null.
    backend_ = &build.env.backend;
    const std::vector<Control> tabs = build.visibleChildren();
    const int count = int(tabs.size());

    QStringList ids;
    for (const Control& tab : tabs) {
        ids.push_back(tab.id());
    }
    const int durationMs =
        int(control.attrInt(QStringLiteral("animationDuration"), kDefaultDurationMs)
                .value_or(kDefaultDurationMs));
    ImplicitAnimationDetails details;
    // A negative duration is clamped to zero, e.g. -100 gives 0 ms; both animators get the same
    // details, so the indicator and the pages move in step.
    details.duration = std::chrono::milliseconds(std::max(0, durationMs));
    details.curve = QEasingCurve(QEasingCurve::OutCubic);
    bar_->indicatorAnimator().setDetails(details);
    pages_->animator().setDetails(details);

    const bool withPages = buildTabs(build, tabs);

    const std::optional<qint64> selected = control.attrInt(QStringLiteral("selectedIndex"), 0);
    // The server's index is taken only when it names a tab and differs from the last known one:
    // with 3 tabs a 5 is ignored, and an echo of the index just reported changes nothing.
    const bool adopt =
        selected && *selected >= 0 && *selected < count && int(*selected) != lastIndex_;
    const QString joined = ids.join(QLatin1Char(','));
    if (joined != tabIds_) {
        // Another set of tabs: the selection starts over where it was (or where the server
        // says), within the new tabs, without an animation.
        tabIds_ = joined;
        if (adopt) {
            lastIndex_ = int(*selected);
        }
        // A kept index past the new tabs is clamped: lastIndex_ 4 with 2 tabs shows tab 1; with no
        // tabs it is 0.
        index_ = std::clamp(lastIndex_, 0, std::max(0, count - 1));
        bar_->jumpIndicatorTo(index_);
        pages_->jumpTo(index_);
    } else if (adopt) {
        lastIndex_ = int(*selected);
        animateTo(lastIndex_);
    }
    // Runs after index_ is final so the selected colors land on the right tab.
    restyle();
    // Without pages the column is as tall as the bar.
    FlexSettings settings = column_->settings();
    settings.mainAxisSize = withPages ? MainAxisSize::Max : MainAxisSize::Min;
    column_->setSettings(settings);
    std::vector<ItemNode> column{ItemNode::of(bar_.get())};
    if (withPages) {
        column.push_back(ItemNode::of(pages_.get()));
    }
    setItemChildren(ItemNode::of(column_.get()), column);
    return wrappers_.constrained(build, ItemNode::of(column_.get()));
}

bool TabsControl::buildTabs(const ControlBuild& build, const std::vector<Control>& tabs) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // Secondary tabs change several defaults below: the selected label and state-layer color, the
    // indicator's thickness, its radius and whether it spans the whole tab.
    const bool secondary = control.attrBool(QStringLiteral("isSecondary"), false).value_or(false);
    const QColor primary = theme.roleColor(ColorRole::primary);
    const QColor onSurface = theme.roleColor(ColorRole::onSurface);
    const auto color = [&](const char* name, const QColor& fallback) {
        return *parseColor(&theme, control.attrString(QString::fromLatin1(name)), fallback);
    };
    colors_.selected = color("labelColor", secondary ? onSurface : primary);
    colors_.unselected = color("unselectedLabelColor", onSurface);
    colors_.selectedStateLayer = secondary ? onSurface : primary;
    colors_.unselectedStateLayer = onSurface;
    const TextStyle base = theme.textStyle(TextThemeRole::titleSmall).value_or(TextStyle{});
    colors_.selectedStyle = mergeTextStyle(
        base,
        parseTextStyle(&theme, control, QStringLiteral("labelTextStyle")).value_or(TextStyle{}));
    colors_.unselectedStyle = mergeTextStyle(
        base, parseTextStyle(&theme, control, QStringLiteral("unselectedLabelTextStyle"))
                  .value_or(TextStyle{}));

    TabBarItem::Settings settings;
    const bool scrollable = control.attrBool(QStringLiteral("scrollable"), true).value_or(true);
    settings.alignment = tabAlignment(control, scrollable);
    settings.dividerColor = color("dividerColor", theme.roleColor(ColorRole::outlineVariant));
    settings.dividerHeight = control.attrDouble(QStringLiteral("dividerHeight"), 1).value_or(1);
    settings.indicatorColor = color("indicatorColor", primary);
    const double thickness = secondary ? kSecondaryIndicatorThickness : kPrimaryIndicatorThickness;
    settings.indicatorThickness =
        control.attrDouble(QStringLiteral("indicatorThickness"), thickness).value_or(thickness);
    // Primary indicators round their corners by their thickness (3 by default), secondary ones are
    // square; an "indicatorBorderRadius" replaces this with its top-left radius alone.
    settings.indicatorRadius = secondary ? 0 : settings.indicatorThickness;
    if (const auto radius = parseBorderRadius(control, QStringLiteral("indicatorBorderRadius"))) {
        settings.indicatorRadius = radius->topLeft;
    }
    settings.indicatorPadding =
        parseEdgeInsets(control, QStringLiteral("indicatorPadding"), EdgeInsets{})
            .value_or(EdgeInsets{});
    settings.indicatorTabSize =
        control.attrBool(QStringLiteral("indicatorTabSize"), secondary).value_or(secondary);
    settings.padding =
        parseEdgeInsets(control, QStringLiteral("padding"), EdgeInsets{}).value_or(EdgeInsets{});
    bar_->setSettings(settings);
    const EdgeInsets labelPadding =
        parseEdgeInsets(control, QStringLiteral("labelPadding"), EdgeInsets{16, 0, 16, 0})
            .value_or(EdgeInsets{16, 0, 16, 0});

    QStringList ids;
    for (const Control& tab : tabs) {
        ids.push_back(tab.id());
    }
    // The store's records are matched to the tabs by position; a tab with no record at its index
    // gets no named children, so no icon, label or page.
    const ControlsViewModel records = ControlsViewModel::fromStore(build.env.store, ids);
    std::unordered_map<QString, std::unique_ptr<Tab>> kept;
    std::vector<Tab*> order;
    std::vector<ItemNode> items;
    std::vector<ItemNode> pages;
    std::vector<TabItem*> tabItems;
    bool withPages = false;
    for (size_t index = 0; index < tabs.size(); ++index) {
        const Control& record = tabs[index];
        auto found = tabs_.find(record.id());
        // A known id takes its Tab out of tabs_; whatever is still in tabs_ after the loop belongs
        // to tabs no longer shown.
        std::unique_ptr<Tab> tab =
            found != tabs_.end() ? std::move(found->second) : std::make_unique<Tab>();
        const std::vector<Control> children = index < records.controlViews.size()
                                                  ? records.controlViews[index].children
                                                  : std::vector<Control>{};
        const bool disabled = build.disabled() || record.isDisabled();
        ControlInputs inputs = build.childInputs();
        inputs.parentDisabled = disabled;
        tab->item->setIconNode(tab->icon.update(
            build.env, firstVisibleNamed(children, QStringLiteral("icon")), inputs));
        tab->item->setContentNode(tab->label.update(
            build.env, firstVisibleNamed(children, QStringLiteral("tab_content")), inputs));
        const std::optional<Control> content =
            firstVisibleNamed(children, QStringLiteral("content"));
        withPages = withPages || content.has_value();
        // The page gets the control's own child inputs, so a disabled tab's page is not marked
        // disabled by the tab.
        const ItemNode page = tab->content.update(build.env, content, build.childInputs());
        setItemChildren(ItemNode::of(tab->page.get()),
                        page ? std::vector<ItemNode>{page} : std::vector<ItemNode>{});

        TabItem::Look look = tab->item->look();
        look.icon = parseIcon(record.attrString(QStringLiteral("icon")));
        const bool hasIcon = look.icon || firstVisibleNamed(children, QStringLiteral("icon"));
        look.text = record.attrString(QStringLiteral("text"));
        // A tab with neither text nor any icon still gets an empty text rather than none.
        if (!look.text && !hasIcon) {
            look.text = QString();
        }
        look.labelPadding = labelPadding;
        look.iconMargin =
            parseEdgeInsets(record, QStringLiteral("iconMargin"), EdgeInsets{0, 0, 0, 2})
                .value_or(EdgeInsets{0, 0, 0, 2});
        look.height = record.attrDouble(QStringLiteral("height"));
        look.focusRing = primary;
        tab->item->setLook(look);

        // A disabled tab gets -1 and empty callbacks, so tapping it does nothing; callbacks are
        // replaced only when this value changes between builds.
        const int tapIndex = disabled ? -1 : int(index);
        if (tapIndex != tab->tapIndex) {
            tab->tapIndex = tapIndex;
            ActivatableItem::Callbacks callbacks;
            if (tapIndex >= 0) {
                callbacks.onActivate = [this, tapIndex] { tapped(tapIndex); };
            }
            tab->item->setCallbacks(std::move(callbacks));
        }
        // Replaced every build because the captured index follows the tab's current place in the
        // order.
        tab->item->setOnStep([this, index](int step) { focusNeighbour(index, step); });
        items.push_back(ItemNode::of(tab->item.get()));
        tabItems.push_back(tab->item.get());
        pages.push_back(ItemNode::of(tab->page.get()));
        order.push_back(tab.get());
        kept.emplace(record.id(), std::move(tab));
    }
    setItemChildren(ItemNode::of(bar_.get()), items);
    bar_->setTabs(std::move(tabItems));
    setItemChildren(ItemNode::of(pages_.get()), pages);
    pages_->setPageCount(pages.size());
    order_ = std::move(order);
    // Dropped tabs go now that their items have left the bar and the pages.
    tabs_ = std::move(kept);
    return withPages;
}

void TabsControl::restyle() {
    for (size_t index = 0; index < order_.size(); ++index) {
        // Colors and text styles come from colors_, filled by buildTabs in the same build, so
        // restyle must follow it.
        const bool selected = int(index) == index_;
        TabItem::Look look = order_[index]->item->look();
        look.color = selected ? colors_.selected : colors_.unselected;
        look.stateLayer = selected ? colors_.selectedStateLayer : colors_.unselectedStateLayer;
        look.labelStyle = selected ? colors_.selectedStyle : colors_.unselectedStyle;
        // A disabled tab keeps its selected or unselected color at 38% of its alpha, e.g. an
        // opaque color becomes 0.38.
        if (order_[index]->tapIndex < 0) {
            look.color.setAlphaF(look.color.alphaF() * 0.38);  // the disabled content opacity
        }
        order_[index]->item->setLook(look);
    }
}

void TabsControl::animateTo(int index) {
    // index_ changes before restyle so the newly chosen tab is painted as selected at once.
    index_ = index;
    restyle();
    bar_->moveIndicatorTo(index);
    pages_->moveTo(index);
    // Without an animation (none to run, or none configured) the selection has settled.
    if (!bar_->indicatorAnimator().isRunning()) {
        settled();
    }
}

void TabsControl::settled() {
    // Reports only a new index: after a tap from tab 0 to 2 it sends once and records 2; a later
    // server index of 2 finds lastIndex_ equal and stays silent.
    if (index_ == lastIndex_ || backend_ == nullptr) {
        return;
    }
    lastIndex_ = index_;
    reportSelection(*backend_, id_, index_, QStringLiteral("Selected index: "));
}

void TabsControl::tapped(int index) {
    // The "click" carries the tab's index as text and is sent before the animation starts, so it
    // comes ahead of any "change" for the same tap.
    if (backend_ != nullptr) {
        backend_->triggerControlEvent(id_, QStringLiteral("click"), QString::number(index));
    }
    animateTo(index);
}

void TabsControl::focusNeighbour(size_t from, int step) {
    // The tab items are gathered in display order so the step moves focus to the visual neighbour
    // of the tab at from.
    std::vector<TabItem*> items;
    for (Tab* tab : order_) {
        items.push_back(tab->item.get());
    }
    focusStep(items, from, step);
}
