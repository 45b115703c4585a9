#pragma once

#include <memory>

#include "controls/core/control_widget.h"

class EmptyItem;

// What a control that draws nothing shows in its place: the next child it stands in front of
// (the navigator, or the non-visual control chained before it), else nothing of zero size.
class NextChildBody {
public:
    NextChildBody();
    ~NextChildBody();
    NextChildBody(const NextChildBody&) = delete;
    NextChildBody& operator=(const NextChildBody&) = delete;

    ItemNode show(const ControlBuild& build);
    // The item shown by the last `show`.
    QQuickItem* item() const { return shown_.item; }

private:
    std::unique_ptr<EmptyItem> empty_;
    ItemNode shown_;
};
