/*
 * Serves a VirtualListItem as its source. Each build reads the common attributes and the type's
 * own, then sets the order of child ids. The list calls itemAt for the places it shows and
 * keepOnly for the range it keeps, and this class makes or drops one ControlSlot per child id to
 * match. setOrder keeps the ids, their indices and the slots in step. A local move made through
 * moveItem holds its order until the server's children either match that order or change in some
 * other way.
 */
#include "controls/lists/virtual_list_control.h"

#include <cmath>

#include "style/enumerations.h"
#include "style/geometry.h"

VirtualListControl::VirtualListControl() : list_(std::make_unique<VirtualListItem>()) {
    // From here on the list asks this object for its items.
    list_->setSource(this);
}

VirtualListControl::~VirtualListControl() {
    // The slots' items go before the list that holds them.
    list_->setSource(nullptr);
    // Members are destroyed in reverse declaration order, which would destroy list_ before slots_;
    // clearing the slots here reverses that.
    slots_.clear();
}

ItemNode VirtualListControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    env_ = &build.env;
    // Read before settings(), because the subclasses check it there through onDemand().
    onDemand_ = control.attrBool(QStringLiteral("buildControlsOnDemand"), true).value_or(true);

    VirtualListSettings common;
    common.axis = control.attrBool(QStringLiteral("horizontal"), false).value_or(false)
                      ? Axis::Horizontal
                      : Axis::Vertical;
    common.reverse = control.attrBool(QStringLiteral("reverse"), false).value_or(false);
    common.padding = parseEdgeInsets(control, QStringLiteral("padding")).value_or(EdgeInsets{});
    // A negative or NaN value leaves the default extent.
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

void VirtualListControl::readItemSizing(const Control& control, VirtualListSettings& settings) {
    if (const auto extent = control.attrDouble(QStringLiteral("itemExtent"));
        extent && std::isfinite(*extent) && *extent >= 0) {
        settings.itemExtent = *extent;
    }
    settings.firstItemPrototype =
        control.attrBool(QStringLiteral("firstItemPrototype"), false).value_or(false);
}

std::vector<Control> VirtualListControl::items(const ControlBuild& build) const {
    return build.visibleChildren();
}

void VirtualListControl::setChildren(const ControlBuild& build) {
    childInputs_ = build.childInputs();
    // Existing slots take the new inputs now; slots made later get them when itemAt creates them.
    for (auto& [id, slot] : slots_) {
        slot->setInputs(childInputs_);
    }
    const std::vector<Control> children = items(build);
    // Most rebuilds keep the children as they were: one pass, no look-ups.
    bool same = qsizetype(children.size()) == ids_.size();
    for (std::size_t index = 0; same && index < children.size(); ++index) {
        same = children[index].id() == ids_[qsizetype(index)];
    }
    if (same) {
        orderBeforeMove_.reset();  // the server followed
    } else {
        // Example: after `a` is moved to the end of [a,b,c], orderBeforeMove_ holds [a,b,c] and
        // ids_ holds [b,c,a]. A build listing [b,c,a] ends the hold. A build still listing [a,b,c]
        // keeps the local order. Any other list replaces the local order.
        QStringList ids;
        ids.reserve(qsizetype(children.size()));
        for (const Control& child : children) {
            ids.push_back(child.id());
        }
        // Until the server moves the children as they were moved here, the local order holds.
        if (!orderBeforeMove_ || *orderBeforeMove_ != ids) {
            orderBeforeMove_.reset();
            setOrder(std::move(ids));
        }
    }
    // Without on-demand building, every child's slot is made now, and keepOnly never drops any of
    // them.
    if (!onDemand_) {
        for (int index = 0; index < ids_.size(); ++index) {
            itemAt(index);
        }
    }
}

void VirtualListControl::setOrder(QStringList ids) {
    // The new order is built with each id kept only at its first place.
    QHash<QString, int> indexOf;
    indexOf.reserve(ids.size());
    QStringList unique;
    unique.reserve(ids.size());
    for (QString& id : ids) {
        if (indexOf.contains(id)) {
            continue;  // an id listed twice is shown once
        }
        indexOf.insert(id, int(unique.size()));
        unique.push_back(std::move(id));
    }
    // Measured extents move with their rows.
    std::vector<int> previous(std::size_t(unique.size()), -1);
    for (int index = 0; index < unique.size(); ++index) {
        previous[std::size_t(index)] = indexOf_.value(unique[index], -1);
    }
    ids_ = std::move(unique);
    indexOf_ = std::move(indexOf);
    // The subclass hears of the change before the list is given the new count, so it can drop
    // indices it holds from before.
    orderChanged();
    list_->setItems(int(ids_.size()), previous);
    // Children that went lose their slots now; the list asks again for the ones it shows.
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (indexOf_.contains(it->first)) {
            ++it;
        } else {
            dropSlot(it);
        }
    }
}

void VirtualListControl::moveItem(int from, int to) {
    // A move that is out of range or changes nothing leaves the order and the hold as they are.
    if (from < 0 || from >= ids_.size() || to < 0 || to >= ids_.size() || from == to) {
        return;
    }
    if (!orderBeforeMove_) {
        // Only the first move of a series records the store's order; later moves keep that record,
        // so the comparison in setChildren is made against what the server last sent.
        orderBeforeMove_ = ids_;
    }
    QStringList ids = ids_;
    ids.move(from, to);
    setOrder(std::move(ids));
}

void VirtualListControl::dropSlot(
    std::unordered_map<QString, std::unique_ptr<ControlSlot>>::iterator& it) {
    // The id is copied before the erase, because erasing frees the key.
    const QString id = it->first;
    // `it` is moved on to the next entry, so the calling loops can carry on.
    it = slots_.erase(it);
    released(id);
}

ItemNode VirtualListControl::itemAt(int index) {
    // Before the first build there is no environment to build children in.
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
    // The type may wrap the root, as the reorderable list does with its rows.
    return present(id, found->second->root());
}

void VirtualListControl::keepOnly(int first, int last) {
    if (!onDemand_) {
        return;
    }
    // The item being dragged stays, wherever the list scrolls.
    const int lifted = list_->liftedIndex();
    for (auto it = slots_.begin(); it != slots_.end();) {
        // An id missing from the order maps to -1 and so falls outside any range.
        const int index = indexOf_.value(it->first, -1);
        if ((index >= first && index <= last) || index == lifted) {
            ++it;
        } else {
            dropSlot(it);
        }
    }
}
