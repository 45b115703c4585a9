#pragma once

#include <QQuickItem>

#include "style/decoration.h"

// A color filter over a box: `color` blended with what is drawn below the item inside its
// rectangle, in the filter's blend mode. The blend runs in the graphics pipeline, so the
// filter costs one rectangle and no texture. Modes the pipeline cannot express with blend
// factors (the separable and non-separable modes from "overlay" on, except "multiply" and
// "screen") draw source-over.
//
// What lies below is the window's picture, not the content alone: over an opaque
// background, modes that read the destination's alpha ("srcIn", "dstOut", ...) see it opaque.
// The item takes no input.
class ColorFilterItem final : public QQuickItem {
public:
    explicit ColorFilterItem(QQuickItem* parent = nullptr);

    void setFilter(const ColorFilter& filter);
    const ColorFilter& filter() const { return filter_; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    ColorFilter filter_;
};
