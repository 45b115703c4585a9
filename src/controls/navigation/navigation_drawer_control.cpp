/*
 * Builds a navigation drawer panel: a padded, filled box holding a vertical column of child slots,
 * plus the destination controls those slots build. The drawer keeps one DrawerDestinationHost that
 * every destination reads by reference. It holds the destination ids with their indexes, the
 * selected index, the disabled flag, the indicator color and the tile padding. Each build
 * refreshes the host, reconciles the slots by child id, and rebuilds the destination slots when
 * the host changed. A tap calls the host's select, which updates the host, rebuilds the
 * destinations and reports the index.
 */
#include "controls/navigation/navigation_drawer_control.h"

#include "controls/navigation/selection_report.h"
#include "items/filled_item.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"
#include "style/colors.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"

namespace {

// Children of this type are counted as destinations. Any other type gets a slot with an empty
// maker.
const QString kDestination = QStringLiteral("navigationdrawerdestination");
// The drawer's own space above and below its children.
constexpr double kVerticalPadding = 12;
// The selected destination's label is bold.
constexpr int kSelectedLabelWeight = 700;
const EdgeInsets kDefaultTilePadding{12, 0, 12, 0};

}  // namespace

// The column stretches each child across the drawer's width with no gaps between them. The padding
// adds kVerticalPadding above and below the column.
NavigationDrawerControl::NavigationDrawerControl()
    : panel_(std::make_unique<FilledItem<PaddingBox>>()),
      column_(std::make_unique<LayoutItem<FlexLayout>>()) {
    FlexSettings settings;
    settings.direction = Axis::Vertical;
    settings.spacing = 0;
    settings.crossAxisAlignment = CrossAxisAlignment::Stretch;
    column_->setSettings(settings);
    panel_->setPadding(toMargins(EdgeInsets{0, kVerticalPadding, 0, kVerticalPadding}));
    setItemChildren(ItemNode::of(panel_.get()), {ItemNode::of(column_.get())});
    // host_.select calls back into this drawer. build copies it into each fresh host, so it
    // survives the host being replaced.
    host_.select = [this](int index) { select(index); };
}

NavigationDrawerControl::~NavigationDrawerControl() {
    // Children's items go before the column that holds them.
    slots_.clear();
}

ItemNode NavigationDrawerControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // The id and backend are kept for select, which reports outside of build.
    id_ = control.id();
    backend_ = &build.env.backend;
    const int selected =
        static_cast<int>(control.attrInt(QStringLiteral("selectedIndex"), 0).value_or(0));
    // The server's value replaces any local selection made since the last build.
    if (selected != selectedIndex_) {
        selectedIndex_ = selected;
    }
    panel_->setColor(*parseColor(&theme, control.attrString(QStringLiteral("bgColor")),
                                 theme.roleColor(ColorRole::surfaceContainerLow)));

    DrawerDestinationHost host;
    host.select = host_.select;
    host.selectedIndex = selectedIndex_;
    host.disabled = build.disabled();
    host.indicator = *parseColor(&theme, control.attrString(QStringLiteral("indicatorColor")),
                                 theme.roleColor(ColorRole::secondaryContainer));
    host.tilePadding =
        *parseEdgeInsets(control, QStringLiteral("tilePadding"), kDefaultTilePadding);

    // Named children are left out. Destinations are numbered in order among themselves only, so a
    // child between them takes no index: destination, divider, destination gives indexes 0 and 1.
    std::vector<Control> children;
    for (const Control& child : build.visibleChildren()) {
        if (!child.name()) {
            if (child.type() == kDestination) {
                host.indexes.insert(child.id(), static_cast<int>(host.indexes.size()));
            }
            children.push_back(child);
        }
    }
    // Compared before host_ is replaced. select is not compared because it is copied unchanged
    // from host_.
    const bool hostChanged = host.indexes != host_.indexes ||
                             host.selectedIndex != host_.selectedIndex ||
                             host.disabled != host_.disabled || host.indicator != host_.indicator ||
                             host.tilePadding != host_.tilePadding;
    // Destinations hold host_ by reference, so assigning new contents in place lets them read the
    // new values without being told.
    host_ = std::move(host);
    buildChildren(build, children);
    // Only destination slots are rebuilt, and only when something they read from the host changed.
    if (hostChanged) {
        for (const auto& slot : slots_) {
            if (host_.indexes.contains(slot->id())) {
                slot->rebuild();
            }
        }
    }
    place();
    return wrappers_.base(build, ItemNode::of(panel_.get()));
}

void NavigationDrawerControl::buildChildren(const ControlBuild& build,
                                            const std::vector<Control>& children) {
    // Existing slots are matched by child id and given the new inputs. Unmatched children get a
    // new slot. Slots whose children are gone are not moved into kept.
    const ControlInputs inputs = build.childInputs();
    std::vector<std::unique_ptr<ControlSlot>> kept;
    for (const Control& child : children) {
        auto found = std::find_if(slots_.begin(), slots_.end(), [&](const auto& slot) {
            return slot && slot->id() == child.id();
        });
        const bool destination = child.type() == kDestination;
        if (found != slots_.end()) {
            (*found)->setInputs(inputs);
            kept.push_back(std::move(*found));
            continue;
        }
        ControlSlot::WidgetMaker maker;
        if (destination) {
            // The maker captures the address of host_, which lives as long as this drawer.
            maker = {"NavigationDrawerDestination", [host = &host_] {
                         return std::make_unique<NavigationDrawerDestinationControl>(*host);
                     }};
        }
        kept.push_back(std::make_unique<ControlSlot>(build.env, child.id(), inputs, maker));
        // Whenever a slot's root item changes, the column's children are set again.
        kept.back()->setRootChanged([this] { place(); });
    }
    std::vector<ItemNode> roots;
    for (const auto& slot : kept) {
        roots.push_back(slot->root());
    }
    // Items of dropped children leave the column before they go.
    setItemChildren(ItemNode::of(column_.get()), roots);
    // The old slots_, now holding only dropped children, are destroyed here, after their items
    // have left the column.
    slots_ = std::move(kept);
}

void NavigationDrawerControl::place() {
    std::vector<ItemNode> roots;
    for (const auto& slot : slots_) {
        roots.push_back(slot->root());
    }
    setItemChildren(ItemNode::of(column_.get()), roots);
}

// Runs on a tap. The host is updated before the rebuild so each destination sees the new
// selection, and the report follows. Before the first build backend_ is null, so nothing is
// reported.
void NavigationDrawerControl::select(int index) {
    selectedIndex_ = index;
    host_.selectedIndex = index;
    for (const auto& slot : slots_) {
        if (host_.indexes.contains(slot->id())) {
            slot->rebuild();
        }
    }
    if (backend_ != nullptr) {
        reportSelection(*backend_, id_, index, QStringLiteral("Selected index: "));
    }
}

NavigationDrawerDestinationControl::NavigationDrawerDestinationControl(
    const DrawerDestinationHost& host)
    : host_(host), item_(std::make_unique<DrawerDestinationItem>()) {}

NavigationDrawerDestinationControl::~NavigationDrawerDestinationControl() = default;

ItemNode NavigationDrawerDestinationControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // An id missing from indexes gets -1, so it is not shown as selected unless selectedIndex is
    // also -1.
    const int index = host_.indexes.value(control.id(), -1);
    const bool selected = index == host_.selectedIndex;
    const bool disabled = host_.disabled || control.isDisabled();

    DrawerDestinationItem::Look look;
    const std::optional<QString> selectedIcon = control.attrString(QStringLiteral("selectedIcon"));
    // selectedIcon replaces icon only while selected, and only when it is given.
    look.icon = parseIcon(selected && selectedIcon ? selectedIcon
                                                   : control.attrString(QStringLiteral("icon")));
    look.label = control.attrString(QStringLiteral("label")).value_or(QString());
    look.labelStyle = theme.textStyle(TextThemeRole::labelLarge).value_or(TextStyle{});
    if (selected) {
        look.labelStyle.weight = kSelectedLabelWeight;
    }
    look.foreground =
        theme.roleColor(selected ? ColorRole::onSecondaryContainer : ColorRole::onSurfaceVariant);
    if (disabled) {
        look.foreground.setAlphaF(0.38);  // the Material disabled content opacity
    }
    // bgColor overrides the drawer's indicator color for this destination only, and only while it
    // is selected.
    look.indicator = selected ? *parseColor(&theme, control.attrString(QStringLiteral("bgColor")),
                                            host_.indicator)
                              : QColor(Qt::transparent);
    look.tilePadding = host_.tilePadding;
    look.rightToLeft = build.direction() == TextDirection::RightToLeft;
    item_->setLook(look);

    // Callbacks change only with the index they select: a tap's own rebuild keeps them.
    const int tapIndex = disabled ? -1 : index;
    if (tapIndex != tapIndex_) {
        tapIndex_ = tapIndex;
        PointerCallbacks callbacks;
        // Worked example: a disabled destination at index 2 gets a tapIndex of -1, so its
        // callbacks carry no onTap and no click cursor.
        if (tapIndex >= 0) {
            const DrawerDestinationHost* host = &host_;
            // The callback captures the host's address and the index rather than this control, so
            // it reads the host as it is at tap time.
            callbacks.onTap = [host, tapIndex] { host->select(tapIndex); };
            callbacks.clickCursor = true;
        }
        item_->setPointerCallbacks(std::move(callbacks));
    }
    return ItemNode::of(item_.get());
}
