#include "controls/lists/virtual_list_control.h"

#include "style/enumerations.h"
#include "style/geometry.h"

VirtualListControl::VirtualListControl() : list_(std::make_unique<VirtualListItem>()) {
    list_->setSource(this);
}

VirtualListControl::~VirtualListControl() {
    // The slots' items go before the list that holds them.
    list_->setSource(nullptr);
    slots_.clear();
}

ItemNode VirtualListControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    env_ = &build.env;
    onDemand_ = control.attrBool(QStringLiteral("buildControlsOnDemand"), true).value_or(true);

    VirtualListSettings common;
    common.axis = control.attrBool(QStringLiteral("horizontal"), false).value_or(false)
                      ? Axis::Horizontal
                      : Axis::Vertical;
    common.reverse = control.attrBool(QStringLiteral("reverse"), false).value_or(false);
    common.padding = parseEdgeInsets(control, QStringLiteral("padding")).value_or(EdgeInsets{});
    if (const auto cache = control.attrDouble(QStringLiteral("cacheExtent"));
        cache && *cache >= 0) {
        common.cacheExtent = *cache;
    }
    const VirtualListSettings settings = this->settings(build, common);
    list_->setClip(*parseClip(control.attrString(QStringLiteral("clipBehavior")), Clip::hardEdge) !=
                   Clip::none_);
    list_->setSettings(settings);
    list_->setScrollbar(scrollbarLook(build));
    setChildren(build);
    // The wrappers move the list's own position: "scroll_to" requests and "onScroll".
    const ItemNode scrolled =
        scroll_.build(build, ItemNode::of(list_.get()), settings.axis, &list_->position());
    return wrappers_.constrained(build, scrolled);
}

std::vector<Control> VirtualListControl::items(const ControlBuild& build) const {
    return build.visibleChildren();
}

void VirtualListControl::setChildren(const ControlBuild& build) {
    childInputs_ = build.childInputs();
    for (auto& [id, slot] : slots_) {
        slot->setInputs(childInputs_);
    }
    const std::vector<Control> children = items(build);
    // Most rebuilds keep the children as they were: one pass, no look-ups.
    bool same = qsizetype(children.size()) == ids_.size();
    for (std::size_t index = 0; same && index < children.size(); ++index) {
        same = children[index].id() == ids_[qsizetype(index)];
    }
    if (!same) {
        QStringList ids;
        ids.reserve(qsizetype(children.size()));
        QHash<QString, int> indexOf;
        indexOf.reserve(qsizetype(children.size()));
        for (const Control& child : children) {
            if (indexOf.contains(child.id())) {
                continue;  // an id listed twice is shown once
            }
            indexOf.insert(child.id(), int(ids.size()));
            ids.push_back(child.id());
        }
        // Measured extents move with their rows.
        std::vector<int> previous(std::size_t(ids.size()), -1);
        for (int index = 0; index < ids.size(); ++index) {
            previous[std::size_t(index)] = indexOf_.value(ids[index], -1);
        }
        ids_ = std::move(ids);
        indexOf_ = std::move(indexOf);
        list_->setItems(int(ids_.size()), previous);
        // Children that went lose their slots now; the list asks again for the ones it shows.
        for (auto it = slots_.begin(); it != slots_.end();) {
            it = indexOf_.contains(it->first) ? std::next(it) : slots_.erase(it);
        }
    }
    if (!onDemand_) {
        for (int index = 0; index < ids_.size(); ++index) {
            itemAt(index);
        }
    }
}

ItemNode VirtualListControl::itemAt(int index) {
    if (index < 0 || index >= ids_.size() || env_ == nullptr) {
        return {};
    }
    const QString& id = ids_[index];
    auto found = slots_.find(id);
    if (found == slots_.end()) {
        auto slot = std::make_unique<ControlSlot>(*env_, id, childInputs_);
        // A child that becomes another item is placed again by the next layout.
        slot->setRootChanged([list = list_.get()] { list->markNeedsLayout(); });
        found = slots_.emplace(id, std::move(slot)).first;
    }
    return found->second->root();
}

void VirtualListControl::keepOnly(int first, int last) {
    if (!onDemand_) {
        return;
    }
    for (auto it = slots_.begin(); it != slots_.end();) {
        const int index = indexOf_.value(it->first, -1);
        const bool shown = index >= first && index <= last;
        it = shown ? std::next(it) : slots_.erase(it);
    }
}
