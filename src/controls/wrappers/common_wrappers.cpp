/*
 * Wraps a control's own item in the layers its attributes ask for; each layer is created on first
 * need, reused across builds and dropped when it is no longer needed. constrained stacks opacity,
 * tooltip, fixed size, size animation, transform, aspect ratio and badge from the inside out, then
 * sets positioned and flex parent data on the outermost node. base applies only opacity, tooltip
 * and flex data. Animated values keep their current state in AnimatedValue objects whose setters
 * write into the layers, and they send "animation_end" when the control asks for it. The order of
 * the steps fixes which layer sits inside which.
 */
#include "controls/wrappers/common_wrappers.h"

#include "controls/wrappers/animated_size_item.h"
#include "controls/wrappers/badge_layer.h"
#include "animation/implicit_animator.h"
#include "controls/wrappers/opacity_layer.h"
#include "controls/wrappers/tooltip_defaults.h"
#include "controls/wrappers/transform_layer.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "layout/aspect_ratio_box.h"
#include "layout/constrained_box.h"
#include "style/animation.h"
#include "style/badge_value.h"
#include "style/geometry.h"
#include "style/theme/theme_scope.h"
#include "style/tooltip_value.h"
#include "style/transform_values.h"
#include "base/vanu_control_backend.h"

namespace {

// Keeps `layer` when it is needed, with `child` as its only child; drops it otherwise.
template <typename Layer>
ItemNode wrapIf(bool needed, std::unique_ptr<Layer>& layer, ItemNode child) {
    // A dropped layer returns the child unwrapped, so the next wrapper takes the child directly.
    if (!needed) {
        layer.reset();
        return child;
    }
    if (!layer) {
        layer = std::make_unique<Layer>();
    }
    const ItemNode outer = ItemNode::of(layer.get());
    // The child is set on every build, so the layer always holds the latest inner node.
    setItemChildren(outer, {child});
    return outer;
}

// The "animation_end" sender of an animated wrapper; none unless "onAnimationEnd" is on.
std::function<void()> endEvent(const ControlBuild& build, const char* data) {
    // When the flag is off, an empty function is returned, so the animator gets no end callback.
    if (!build.control().attrBool(QStringLiteral("onAnimationEnd"), false).value_or(false)) {
        return {};
    }
    VanuControlBackend* backend = &build.env.backend;
    // Captures the backend pointer, the control id and the data label, not the build itself, so
    // the sender can run after this build returns.
    return [backend, id = build.id(), data] {
        backend->triggerControlEvent(id, QStringLiteral("animation_end"), QLatin1String(data));
    };
}

// Keeps `value` while `animation` is set and moves it to `target` (dropping it otherwise, when
// the setter then applies `target` at once).
template <typename T, typename Setter>
void animateTo(std::unique_ptr<AnimatedValue<T>>& value,
               const std::optional<ImplicitAnimationDetails>& animation, const T& target,
               std::function<void()> onEnd, Setter setter) {
    if (!animation) {
        // Without an animation, the animated value is discarded and the target applies at once.
        value.reset();
        setter(target);
        return;
    }
    if (!value) {
        value = std::make_unique<AnimatedValue<T>>(target, setter);
        // A new value starts at the target and applies it, so the first build that has an
        // animation shows no transition.
        setter(target);
    }
    value->animator().setDetails(animation);
    value->animator().setOnEnd(std::move(onEnd));
    // Later builds move from the current value toward the new target.
    value->setTarget(target);
}

PositionedParentData lerpEdges(const PositionedParentData& a, const PositionedParentData& b,
                               double t) {
    // An edge present at both ends interpolates; an edge present at only one end switches at the
    // finish, so left 0 to no left stays 0 until t reaches 1.
    const auto edge = [t](std::optional<double> from, std::optional<double> to) {
        if (from && to) {
            return std::optional<double>(*from + (*to - *from) * t);
        }
        return t < 1 ? from : to;
    };
    return {edge(a.left, b.left),     edge(a.top, b.top),     edge(a.right, b.right),
            edge(a.bottom, b.bottom), edge(a.width, b.width), edge(a.height, b.height)};
}

const QString kLeft = QStringLiteral("left");
const QString kTop = QStringLiteral("top");
const QString kRight = QStringLiteral("right");
const QString kBottom = QStringLiteral("bottom");

}  // namespace

CommonWrappers::CommonWrappers() = default;
CommonWrappers::~CommonWrappers() = default;

ItemNode CommonWrappers::constrained(const ControlBuild& build, ItemNode own) {
    const Control& control = build.control();
    ItemNode item = opacity(build, own);
    item = tooltip(build, item);
    item = sized(build, item);
    item = transformed(build, item);
    item = aspectRatio(control, item);
    // Positions are parent data of the outermost layer, so the badge goes inside them.
    item = badge(build, item);
    item = positioned(build, item);
    // Flex data goes on the outermost node, the one the parent lays out.
    expandable(build, item);
    return item;
}

ItemNode CommonWrappers::base(const ControlBuild& build, ItemNode own) {
    ItemNode item = opacity(build, own);
    item = tooltip(build, item);
    expandable(build, item);
    return item;
}

ItemNode CommonWrappers::opacity(const ControlBuild& build, ItemNode child) {
    const Control& control = build.control();
    const std::optional<double> value = control.attrDouble(QStringLiteral("opacity"));
    const std::optional<ImplicitAnimationDetails> animation =
        parseAnimation(control, QStringLiteral("animateOpacity"));
    // With neither an opacity nor an animation, both the layer and its animated value are dropped.
    if (!value && !animation) {
        opacity_.reset();
        opacityValue_.reset();
        return child;
    }
    if (!opacity_) {
        opacity_ = std::make_unique<OpacityLayer>();
    }
    setItemChildren(opacity_->childParent(), {child});
    OpacityLayer* layer = opacity_.get();
    // Opacity defaults to 1 and is clamped to 0..1, so 1.4 becomes 1 and -0.2 becomes 0.
    animateTo(opacityValue_, animation, std::clamp(value.value_or(1.0), 0.0, 1.0),
              endEvent(build, "opacity"), [layer](double now) { layer->setGroupOpacity(now); });
    return ItemNode::of(layer);
}

ItemNode CommonWrappers::tooltip(const ControlBuild& build, ItemNode child) {
    const std::optional<TooltipValue> value =
        parseTooltip(&build.theme, build.control(), build.theme.isDark());
    const ItemNode item = wrapIf(value.has_value(), tooltip_, child);
    if (value) {
        // The tooltip is resolved against the theme on every build, even when its value is
        // unchanged.
        const auto [look, timing] = resolveTooltip(*value, build.theme);
        tooltip_->setTooltip(look, timing);
    }
    return item;
}

ItemNode CommonWrappers::badge(const ControlBuild& build, ItemNode child) {
    const std::optional<BadgeValue> value = parseBadge(&build.theme, build.control());
    const ItemNode item = wrapIf(value.has_value(), badge_, child);
    if (value) {
        // The build's text direction is passed so the badge's alignment can be resolved for it.
        badge_->setLook(resolveBadge(*value, build.theme, build.direction()));
    }
    return item;
}

ItemNode CommonWrappers::sized(const ControlBuild& build, ItemNode child) {
    const Control& control = build.control();
    const std::optional<double> width = control.attrDouble(QStringLiteral("width"));
    const std::optional<double> height = control.attrDouble(QStringLiteral("height"));
    // A container and an image size themselves.
    const bool ownSize =
        control.type() == QStringLiteral("container") || control.type() == QStringLiteral("image");
    // Containers and images skip the fixed constraints but can still animate their size.
    const bool needed = !ownSize && (width || height);
    ItemNode item = wrapIf(needed, sized_, child);
    if (needed) {
        sized_->setExtraConstraints(BoxConstraints::tightFor(width, height));
    }
    // Size changes animate for every type, containers and images included; no end event.
    const std::optional<ImplicitAnimationDetails> animation =
        parseAnimation(control, QStringLiteral("animateSize"));
    // The size animation wraps outside the fixed size, so it follows the constrained child.
    item = wrapIf(animation.has_value(), animatedSize_, item);
    if (animation) {
        animatedSize_->setAnimation(*animation);
    }
    return item;
}

ItemNode CommonWrappers::transformed(const ControlBuild& build, ItemNode child) {
    const Control& control = build.control();
    const std::optional<RotationDetails> rotate = parseRotate(control, QStringLiteral("rotate"));
    const std::optional<ScaleDetails> scale = parseScale(control, QStringLiteral("scale"));
    const std::optional<Offset> offset = parseOffset(control, QStringLiteral("offset"));
    const std::optional<ImplicitAnimationDetails> animateRotation =
        parseAnimation(control, QStringLiteral("animateRotation"));
    const std::optional<ImplicitAnimationDetails> animateScale =
        parseAnimation(control, QStringLiteral("animateScale"));
    const std::optional<ImplicitAnimationDetails> animateOffset =
        parseAnimation(control, QStringLiteral("animateOffset"));
    // An animated offset without an offset adds nothing.
    const bool needed = rotate || scale || offset || animateRotation || animateScale;
    const ItemNode item = wrapIf(needed, transform_, child);
    if (!needed) {
        rotationValue_.reset();
        scaleValue_.reset();
        offsetValue_.reset();
        return item;
    }
    TransformLayer* layer = transform_.get();
    // Starts from the layer's current transform, so fields that animated setters have already
    // written are kept.
    TransformLayer::Transform still = layer->transform();
    // Without a rotation, the rotation origin is the center.
    still.rotationOrigin = rotate ? rotate->alignment : Alignment::center();
    if (scale && !animateScale) {
        const double uniform = scale->scale.value_or(1);
        // Per-axis scales override the uniform one, so scale 2 with scaleY 3 gives 2 by 3.
        still.scaleX = scale->scaleX.value_or(uniform);
        still.scaleY = scale->scaleY.value_or(uniform);
    }
    // An animated scale ignores the given alignment and scales from the center.
    still.scaleOrigin = scale && !animateScale ? scale->alignment : Alignment::center();
    layer->setTransform(still);
    // Rotation animates in turns, the angle divided by 2π, and the setter converts back to
    // radians; π radians is 0.5 turns.
    animateTo(rotationValue_, animateRotation, rotate ? rotate->angle / 6.283185307179586 : 0.0,
              endEvent(build, "rotation"), [layer](double turns) {
                  TransformLayer::Transform t = layer->transform();
                  t.rotation = turns * 6.283185307179586;
                  layer->setTransform(t);
              });
    // An animated or absent scale goes through the uniform animated value, which returns to 1 when
    // the scale is absent, and per-axis values are not animated; a still scale was already written
    // above, so its animated value is dropped.
    if (animateScale || !scale) {
        animateTo(scaleValue_, animateScale, scale && scale->scale ? *scale->scale : 1.0,
                  endEvent(build, "scale"), [layer](double uniform) {
                      TransformLayer::Transform t = layer->transform();
                      t.scaleX = t.scaleY = uniform;
                      layer->setTransform(t);
                  });
    } else {
        scaleValue_.reset();
    }
    // The offset animates only when an offset is given; otherwise it is set at once, to zero when
    // absent.
    animateTo(offsetValue_, offset ? animateOffset : std::nullopt, offset.value_or(Offset{}),
              endEvent(build, "offset"), [layer](const Offset& now) {
                  TransformLayer::Transform t = layer->transform();
                  t.translateX = now.x;
                  t.translateY = now.y;
                  layer->setTransform(t);
              });
    return item;
}

ItemNode CommonWrappers::aspectRatio(const Control& control, ItemNode child) {
    const std::optional<double> ratio = control.attrDouble(QStringLiteral("aspectRatio"));
    const ItemNode item = wrapIf(ratio.has_value(), aspectRatio_, child);
    if (ratio) {
        aspectRatio_->setAspectRatio(*ratio);
    }
    return item;
}

ItemNode CommonWrappers::positioned(const ControlBuild& build, ItemNode child) {
    const Control& control = build.control();
    PositionedParentData data;
    data.left = control.attrDouble(kLeft);
    data.top = control.attrDouble(kTop);
    data.right = control.attrDouble(kRight);
    data.bottom = control.attrDouble(kBottom);
    const QString parentType = build.inputs.parentType();
    // Only stack and page parents accept absolute edges.
    const bool inStack =
        parentType == QStringLiteral("stack") || parentType == QStringLiteral("page");
    const std::optional<ImplicitAnimationDetails> animation =
        parseAnimation(control, QStringLiteral("animatePosition"));
    if (animation) {
        // The animated form places the control wherever its parent is, from the top left
        // when no edge is given.
        if (!data.isPositioned()) {
            // An animated control with no edges starts at the top left corner.
            data.left = 0;
            data.top = 0;
        }
        positionError_.reset();
        // The setter reaches the child through positionedNode_, which is refreshed on every build
        // because the animated value outlives the build.
        positionedNode_ = child;
        if (!positionValue_) {
            // Created once, with the first data as its value and lerpEdges as its interpolation;
            // later builds only retarget it.
            positionValue_ = std::make_unique<AnimatedValue<PositionedParentData>>(
                data,
                [this](const PositionedParentData& now) {
                    positionedNode_.node->setPositionedData(now);
                },
                lerpEdges);
        }
        positionValue_->animator().setDetails(animation);
        positionValue_->animator().setOnEnd(endEvent(build, "position"));
        positionValue_->setTarget(data);
        // The current interpolated edges are applied now, and the animator's setter updates them
        // on later ticks.
        child.node->setPositionedData(positionValue_->value());
        return child;
    }
    positionValue_.reset();
    if (data.isPositioned() && !inStack) {
        // Edges outside a stack or page replace the control with an error item.
        return showError(positionError_, QStringLiteral("Error displaying ") + control.type(),
                         QStringLiteral("Control can be positioned absolutely with \"left\", "
                                        "\"top\", \"right\" and \"bottom\" properties inside "
                                        "Stack control only."));
    }
    positionError_.reset();
    // Outside a stack, an unpositioned control gets empty data, which clears any edges set by
    // earlier builds.
    child.node->setPositionedData(inStack ? data : PositionedParentData{});
    return child;
}

void CommonWrappers::expandable(const ControlBuild& build, ItemNode outer) {
    const QString parentType = build.inputs.parentType();
    const bool flexParent = parentType == QStringLiteral("view") ||
                            parentType == QStringLiteral("column") ||
                            parentType == QStringLiteral("row");
    const std::optional<std::int64_t> expand =
        flexParent ? build.control().attrInt(QStringLiteral("expand")) : std::nullopt;
    FlexParentData data;
    if (expand) {
        // A negative "expand" is clamped, so -2 becomes flex 0.
        data.flex = static_cast<int>(std::max<std::int64_t>(0, *expand));
        // The fit is tight unless "expandLoose" is true.
        data.fit = build.control().attrBool(QStringLiteral("expandLoose"), false).value_or(false)
                       ? FlexFit::Loose
                       : FlexFit::Tight;
    }
    // The flex data is set on every build, so removing "expand" resets it.
    outer.node->setFlexData(data);
}
