#pragma once

#include <QQuickItem>

#include "style/decoration.h"

// Blurs what lies behind its parent item, over the item's own rectangle and clipped to its
// corner radii. It belongs below its siblings: the parent and everything in it are left out of
// the backdrop, so they draw sharp in front of the blur. Takes no input.
//
// Needs a graphics API (the software renderer draws nothing here).
class BackdropBlurItem final : public QQuickItem {
public:
    explicit BackdropBlurItem(QQuickItem* parent = nullptr);

    void setBlur(const BlurFilter& blur);
    void setRadius(const BorderRadius& radius);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    BlurFilter blur_;
    BorderRadius radius_;
};
