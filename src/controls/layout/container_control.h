#pragma once

#include <memory>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ContainerItem;
class DecorationItem;
class InkItem;
class ShapeClipItem;
class ColorFilterLayer;
class BackdropBlurLayer;
template <typename T>
class AnimatedValue;
struct ContainerLook;
struct BorderRadius;

// "container": one "content" child in a box with a size, margin, padding and alignment, a
// decoration behind it and one in front, and the pointer events the server asks for.
class ContainerControl final : public ControlWidget {
public:
    ContainerControl();
    ~ContainerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void setEvents(const ControlBuild& build, bool inkForm);
    void setLook(const ContainerLook& look);
    void placeLayers();
    ItemNode contentParent(bool clipped);
    ItemNode blurred(const ControlBuild& build, ItemNode box, const BorderRadius& radius);
    ItemNode filtered(const ControlBuild& build, ItemNode box);

    std::unique_ptr<ContainerItem> box_;
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<InkItem> ink_;
    std::unique_ptr<DecorationItem> foreground_;
    // Holds the content while it is clipped to the decorated shape.
    std::unique_ptr<ShapeClipItem> clip_;
    // Size, spacing, alignment and decorations, animated to each new value when "animate" is set.
    std::unique_ptr<AnimatedValue<ContainerLook>> look_;
    std::unique_ptr<BackdropBlurLayer> blur_;
    std::unique_ptr<ColorFilterLayer> colorFilter_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
