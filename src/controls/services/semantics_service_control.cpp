/*
 * Owns an empty item, an announcer bound to that item and a service made on the first build; every
 * build resubscribes the methods and returns the same item.
 */
#include "controls/services/semantics_service_control.h"

#include "controls/services/accessible_item_announcer.h"
#include "controls/services/semantics_service.h"
#include "items/empty_item.h"

// Members initialize in declaration order, so item_ exists before the announcer receives its
// pointer.
SemanticsServiceControl::SemanticsServiceControl()
    : item_(std::make_unique<EmptyItem>()),
      announcer_(std::make_unique<AccessibleItemAnnouncer>(item_.get())) {}

// The service unsubscribes first, then the announcer and its item go.
SemanticsServiceControl::~SemanticsServiceControl() = default;

ItemNode SemanticsServiceControl::build(const ControlBuild& build) {
    if (!service_) {
        service_ = std::make_unique<SemanticsService>(build.env.backend, *announcer_);
    }
    service_->update(build.control());
    return ItemNode::of(item_.get());
}
