#pragma once

#include <memory>

#include "controls/core/control_widget.h"

class ErrorItem;
class OpacityLayer;
class TooltipLayer;
class BadgeLayer;
class TransformLayer;
template <typename Node>
class LayoutItem;
class ConstrainedBox;
class AspectRatioBox;
class AnimatedSizeItem;
template <typename T>
class AnimatedValue;
struct Offset;

// The layers that the common attributes put around a control's own item, innermost first:
// opacity, tooltip, direction, size, rotation, scale, offset, aspect ratio, position, badge,
// expansion. A control keeps one of these across builds, so layers are made when an attribute
// appears, updated in place, and dropped when it goes; a control without common attributes
// gets no layer at all.
class CommonWrappers {
public:
    CommonWrappers();
    ~CommonWrappers();
    CommonWrappers(const CommonWrappers&) = delete;
    CommonWrappers& operator=(const CommonWrappers&) = delete;

    // The full chain, for almost every visual control.
    ItemNode constrained(const ControlBuild& build, ItemNode own);
    // Opacity, tooltip, direction and expansion only (dividers, placeholder, app bars).
    ItemNode base(const ControlBuild& build, ItemNode own);

private:
    ItemNode opacity(const ControlBuild& build, ItemNode child);
    ItemNode tooltip(const ControlBuild& build, ItemNode child);
    ItemNode badge(const ControlBuild& build, ItemNode child);
    ItemNode sized(const ControlBuild& build, ItemNode child);
    ItemNode transformed(const ControlBuild& build, ItemNode child);
    ItemNode aspectRatio(const Control& control, ItemNode child);
    ItemNode positioned(const ControlBuild& build, ItemNode child);
    void expandable(const ControlBuild& build, ItemNode outer);

    std::unique_ptr<OpacityLayer> opacity_;
    std::unique_ptr<TooltipLayer> tooltip_;
    std::unique_ptr<BadgeLayer> badge_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> sized_;
    std::unique_ptr<TransformLayer> transform_;
    std::unique_ptr<LayoutItem<AspectRatioBox>> aspectRatio_;
    std::unique_ptr<ErrorItem> positionError_;
    std::unique_ptr<AnimatedSizeItem> animatedSize_;
    // The animated forms ("animateOpacity", ...): each value moves to its new target.
    std::unique_ptr<AnimatedValue<double>> opacityValue_;
    std::unique_ptr<AnimatedValue<double>> rotationValue_;  // turns
    std::unique_ptr<AnimatedValue<double>> scaleValue_;
    std::unique_ptr<AnimatedValue<Offset>> offsetValue_;
    std::unique_ptr<AnimatedValue<PositionedParentData>> positionValue_;
    ItemNode positionedNode_;
};
