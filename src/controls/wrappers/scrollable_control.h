#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "controls/core/control_widget.h"
#include "layout/layout_types.h"

class KeyRegistry;
class ScrollPosition;
class ScrollViewportItem;
struct ScrollRequest;
struct ScrollbarLook;

// The scroll wrapper of rows, columns and views (and, to come, the lists): puts a control's
// content into a scroll view along an axis as its "scroll" mode says ("none", the default and
// the fallback for unknown names, leaves it as it is), with the mode's scroll bar; follows
// the end of the content while "autoScroll" is on; and carries out the server's "scroll_to"
// requests in "method" once each, consuming the attribute.
//
// It scrolls its own position, or one handed in by a child that scrolls by itself (a list
// attaches its position to its own viewport and hands it here, so that requests move the list;
// such a child shows its own bar, and gets no second scroll view whatever the mode).
class ScrollableControl {
public:
    ScrollableControl();
    ~ScrollableControl();
    ScrollableControl(const ScrollableControl&) = delete;
    ScrollableControl& operator=(const ScrollableControl&) = delete;

    ItemNode build(const ControlBuild& build, ItemNode child, Axis axis,
                   ScrollPosition* position = nullptr);

    // The position that scrolls the content: the one handed in, or the own one while a scroll
    // view shows it; none when nothing scrolls.
    ScrollPosition* position() const;
    ScrollViewportItem* viewport() const { return viewport_.get(); }

private:
    ItemNode wrap(const ControlBuild& build, ItemNode child, Axis axis);
    void handleMethod(const ControlBuild& build, ItemNode child);
    void carryOut(const ScrollRequest& request, KeyRegistry& keys);

    std::unique_ptr<ScrollPosition> ownPosition_;
    ScrollPosition* given_ = nullptr;
    std::unique_ptr<ScrollViewportItem> viewport_;
    // The last "method" text carried out: the same text again is not.
    std::optional<QString> lastMethod_;
};

// The scroll bar of a mode ("hidden" has none) in the theme, on the page's platform.
std::optional<ScrollbarLook> scrollbarLook(const ControlBuild& build);
