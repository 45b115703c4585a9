#pragma once

#include <memory>

#include "controls/core/control_widget.h"

class AccessibleItemAnnouncer;
class EmptyItem;
class SemanticsService;

// "semanticsservice": answers the announcement methods while built; its empty item of zero
// size carries the announcements to assistive technology.
class SemanticsServiceControl final : public ControlWidget {
public:
    SemanticsServiceControl();
    ~SemanticsServiceControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<EmptyItem> item_;
    std::unique_ptr<AccessibleItemAnnouncer> announcer_;
    std::unique_ptr<SemanticsService> service_;
};
