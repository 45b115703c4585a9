#pragma once

#include <memory>

#include "items/proxy_item.h"
#include "layout/alignment.h"

class MatrixTransform;

// Turns, scales and moves its child without changing the layout: rotation in radians and the
// scales about a point given as an alignment of the layer's own rectangle, then a translation
// in fractions of its size.
class TransformLayer final : public ProxyItem {
public:
    struct Transform {
        double rotation = 0;
        Alignment rotationOrigin = Alignment::center();
        double scaleX = 1;
        double scaleY = 1;
        Alignment scaleOrigin = Alignment::center();
        double translateX = 0;  // in widths
        double translateY = 0;  // in heights
        bool operator==(const Transform&) const = default;
    };

    TransformLayer();
    ~TransformLayer() override;
    const Transform& transform() const { return transform_; }
    void setTransform(const Transform& transform);

protected:
    void applyGeometry() override;

private:
    void updateMatrix();

    Transform transform_;
    std::unique_ptr<MatrixTransform> matrix_;
};
