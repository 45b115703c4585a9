/*
 * Keeps one DestinationItem per destination id across rebuilds. update walks the destinations in
 * order, reusing or creating each View, filling its icon control, Look and callbacks, and returns
 * the item nodes in order. Views whose id is gone move to retired_ and are freed at the start of
 * the next update. order_ holds pointers into views_ in display order; item() and arrow-key focus
 * steps use it.
 */
#include "controls/navigation/destination_views.h"

#include "base/control_build_error.h"
#include "controls/core/named_children.h"
#include "controls/navigation/focus_step.h"
#include "style/badge_value.h"
#include "style/theme/theme_scope.h"

struct DestinationViews::View {
    std::unique_ptr<DestinationItem> item = std::make_unique<DestinationItem>();
    RoleSlot icon;
    // The index a tap selects; -1 while it cannot select, -2 before the first build.
    int tapIndex = -2;
};

DestinationViews::DestinationViews() = default;

DestinationViews::~DestinationViews() {
    // Icon controls go before the items that hold them.
    for (auto* views : {&views_, &retired_}) {
        for (auto& [id, view] : *views) {
            view->item->setIconNode({});
        }
    }
}

DestinationItem* DestinationViews::item(size_t index) const {
    return index < order_.size() ? order_[index]->item.get() : nullptr;
}

std::vector<ItemNode> DestinationViews::update(const ControlBuild& build,
                                               const std::vector<Control>& destinations,
                                               const Settings& settings, const LookOf& lookOf) {
    // Items dropped at the previous update are freed here, one update after they were handed back
    // to the caller.
    retired_.clear();
    QStringList ids;
    for (const Control& destination : destinations) {
        ids.push_back(destination.id());
    }
    // The destinations' own children: their icon controls.
    const ControlsViewModel records = ControlsViewModel::fromStore(build.env.store, ids);
    std::unordered_map<QString, std::unique_ptr<View>> kept;
    std::vector<View*> order;
    std::vector<ItemNode> nodes;
    for (size_t index = 0; index < destinations.size(); ++index) {
        const Control& destination = destinations[index];
        auto found = views_.find(destination.id());
        // A reused view is moved out of views_, leaving an empty pointer there; the retiring loop
        // below skips those.
        std::unique_ptr<View> view =
            found != views_.end() ? std::move(found->second) : std::make_unique<View>();
        const bool selected = settings.selectedIndex == int(index);
        const bool disabled = build.disabled() || destination.isDisabled();

        const std::vector<Control> children = index < records.controlViews.size()
                                                  ? records.controlViews[index].children
                                                  : std::vector<Control>{};
        // "selected_icon" replaces "icon" only while the destination is selected and that child is
        // visible. Without either child the glyph shows.
        std::optional<Control> iconChild = firstVisibleNamed(children, QStringLiteral("icon"));
        if (selected) {
            if (auto chosen = firstVisibleNamed(children, QStringLiteral("selected_icon"))) {
                iconChild = chosen;
            }
        }
        ControlInputs inputs = build.childInputs();
        inputs.parentDisabled = disabled;
        view->item->setIconNode(view->icon.update(build.env, iconChild, inputs));

        DestinationItem::Look look;
        const std::optional<QString> selectedIcon =
            destination.attrString(QStringLiteral("selectedIcon"));
        // The glyph comes from "selectedIcon" while selected, when that attribute is present,
        // otherwise from "icon".
        look.icon =
            parseIcon(selected && selectedIcon ? selectedIcon
                                               : destination.attrString(QStringLiteral("icon")));
        look.label = destination.attrString(QStringLiteral("label")).value_or(QString());
        look.selected = selected;
        look.rightToLeft = build.direction() == TextDirection::RightToLeft;
        try {
            if (const std::optional<BadgeValue> badge = parseBadge(&build.theme, destination)) {
                look.badge = resolveBadge(*badge, build.theme, build.direction());
            }
        } catch (const ControlBuildError&) {
            // A badge that does not read is left out; the destination still shows.
        }
        // lookOf runs after the glyph, label, selection, direction and badge are filled in, so it
        // adds form, sizes and colors on top of them.
        lookOf(look, destination, selected, disabled);
        // The animation details are set before setLook, so the retargeted indicator uses the
        // current ones.
        view->item->setIndicatorAnimation(settings.indicatorAnimation);
        view->item->setLook(look);

        // Callbacks change only with the index they select: a tap's own rebuild keeps them.
        const int tapIndex = settings.selectable && !disabled ? int(index) : -1;
        if (tapIndex != view->tapIndex) {
            view->tapIndex = tapIndex;
            ActivatableItem::Callbacks callbacks;
            if (tapIndex >= 0) {
                callbacks.onActivate = [select = settings.select, tapIndex] { select(tapIndex); };
            }
            view->item->setCallbacks(std::move(callbacks));
        }
        // The step handler is replaced on every update because the destination's index can change.
        view->item->setOnStep([this, index](int step) { focusNeighbour(index, step); });
        nodes.push_back(ItemNode::of(view->item.get()));
        order.push_back(view.get());
        kept.emplace(destination.id(), std::move(view));
    }
    order_ = std::move(order);
    // Dropped destinations' items go after the caller has placed the kept ones.
    for (auto& [id, view] : views_) {
        if (view) {
            retired_.emplace(id, std::move(view));
        }
    }
    views_ = std::move(kept);
    return nodes;
}

void DestinationViews::focusNeighbour(size_t from, int step) {
    std::vector<DestinationItem*> items;
    for (View* view : order_) {
        items.push_back(view->item.get());
    }
    // focusStep receives the items in display order, with the index of the item that saw the key.
    focusStep(items, from, step);
}

// Named children, such as icon controls, are excluded from the destinations.
std::vector<Control> unnamedChildren(const ControlBuild& build) {
    std::vector<Control> found;
    for (const Control& child : build.visibleChildren()) {
        if (!child.name()) {
            found.push_back(child);
        }
    }
    return found;
}
