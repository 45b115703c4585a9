#pragma once

#include <memory>
#include <optional>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class CupertinoSegmentsItem;
class ErrorItem;

// The iOS-style segmented controls: every visible child is a segment, keyed by its index, and
// "selectedIndex" is the chosen one. A choice writes "selectedIndex" back and sends "change"
// with the index. The plain one is an outlined bar; the sliding one a track with a thumb.
class CupertinoSegmentedControl : public ControlWidget {
public:
    explicit CupertinoSegmentedControl(bool sliding);
    ~CupertinoSegmentedControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    const bool sliding_;
    std::unique_ptr<CupertinoSegmentsItem> segments_;
    ChildSlots children_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};

class CupertinoSegmentedButtonControl final : public CupertinoSegmentedControl {
public:
    CupertinoSegmentedButtonControl() : CupertinoSegmentedControl(false) {}
};

class CupertinoSlidingSegmentedButtonControl final : public CupertinoSegmentedControl {
public:
    CupertinoSlidingSegmentedButtonControl() : CupertinoSegmentedControl(true) {}
};
