/*
 * Wraps a control's own item in optional layers for opacity, size, transform and aspect ratio,
 * then sets positioned and flex parent data. Each layer lives in a member and is reused across
 * builds. wrapIf creates a layer on first need and destroys it when its attribute goes away, so
 * repeated builds never stack new layers. constrained wraps inside-out in a fixed order, with
 * opacity nearest the item and aspect ratio outermost. base adds only opacity and flex data.
 */
#include "controls/common/common_wrappers.h"

#include "controls/common/proxy_item.h"
#include "controls/common/transform_layer.h"
#include "controls/error_control.h"
#include "controls/error_item.h"
#include "layout/aspect_ratio_box.h"
#include "layout/constrained_box.h"
#include "utils/geometry.h"
#include "utils/transform_values.h"

namespace {

// Keeps `layer` when it is needed, with `child` as its only child; drops it otherwise.
template <typename Layer>
ItemNode wrapIf(bool needed, std::unique_ptr<Layer>& layer, ItemNode child) {
    // Dropping the layer frees it. Returning the child unchanged lets the next wrapper wrap it
    // directly.
    if (!needed) {
        layer.reset();
        return child;
    }
    if (!layer) {
        layer = std::make_unique<Layer>();
    }
    // The layer becomes the new outer node, which later wrappers wrap in turn.
    const ItemNode outer = ItemNode::of(layer.get());
    setItemChildren(outer, {child});
    return outer;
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
    // Each call wraps the previous result. So the transform moves the sized box, and the aspect
    // ratio box holds the transformed one.
    ItemNode item = opacity(control, own);
    item = sized(control, item);
    item = transformed(control, item);
    item = aspectRatio(control, item);
    // Positioned and flex data go on the outermost node, the one the parent lays out.
    item = positioned(build, item);
    expandable(build, item);
    return item;
}

ItemNode CommonWrappers::base(const ControlBuild& build, ItemNode own) {
    ItemNode item = opacity(build.control(), own);
    expandable(build, item);
    return item;
}

ItemNode CommonWrappers::opacity(const Control& control, ItemNode child) {
    const std::optional<double> value = control.attrDouble(QStringLiteral("opacity"));
    const ItemNode item = wrapIf(value.has_value(), opacity_, child);
    if (value) {
        // Out-of-range opacity is clamped: 1.4 becomes 1, and -0.2 becomes 0.
        opacity_->setOpacity(std::clamp(*value, 0.0, 1.0));
    }
    return item;
}

ItemNode CommonWrappers::sized(const Control& control, ItemNode child) {
    const std::optional<double> width = control.attrDouble(QStringLiteral("width"));
    const std::optional<double> height = control.attrDouble(QStringLiteral("height"));
    // A container and an image size themselves.
    const bool ownSize = control.type() == QStringLiteral("container") ||
                         control.type() == QStringLiteral("image");
    // Either width or height alone is enough to add the sizing box.
    const bool needed = !ownSize && (width || height);
    const ItemNode item = wrapIf(needed, sized_, child);
    if (needed) {
        sized_->setExtraConstraints(BoxConstraints::tightFor(width, height));
    }
    return item;
}

ItemNode CommonWrappers::transformed(const Control& control, ItemNode child) {
    const std::optional<RotationDetails> rotate = parseRotate(control, QStringLiteral("rotate"));
    const std::optional<ScaleDetails> scale = parseScale(control, QStringLiteral("scale"));
    const std::optional<Offset> offset = parseOffset(control, QStringLiteral("offset"));
    const bool needed = rotate || scale || offset;
    const ItemNode item = wrapIf(needed, transform_, child);
    if (!needed) {
        return item;
    }
    TransformLayer::Transform transform;
    if (rotate) {
        transform.rotation = rotate->angle;
        transform.rotationOrigin = rotate->alignment;
    }
    if (scale) {
        // A uniform scale fills any axis without its own value. For example, scale 2 with scaleY 3
        // gives 2 by 3, and no values at all give 1 by 1.
        const double uniform = scale->scale.value_or(1);
        transform.scaleX = scale->scaleX.value_or(uniform);
        transform.scaleY = scale->scaleY.value_or(uniform);
        transform.scaleOrigin = scale->alignment;
    }
    if (offset) {
        transform.translateX = offset->x;
        transform.translateY = offset->y;
    }
    transform_->setTransform(transform);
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
    // Only stack and page parents honour left, top, right and bottom.
    const bool inStack = parentType == QStringLiteral("stack") || parentType == QStringLiteral("page");
    // A positioned control under another parent is replaced by an error item kept in
    // positionError_. A later valid build releases that item.
    if (data.isPositioned() && !inStack) {
        return showError(positionError_, QStringLiteral("Error displaying ") + control.type(),
                         QStringLiteral("Control can be positioned absolutely with \"left\", "
                                        "\"top\", \"right\" and \"bottom\" properties inside "
                                        "Stack control only."));
    }
    positionError_.reset();
    // Set on every valid build, so positioned data from an earlier build never lingers on the
    // node.
    child.node->setPositionedData(inStack ? data : PositionedParentData{});
    return child;
}

void CommonWrappers::expandable(const ControlBuild& build, ItemNode outer) {
    const QString parentType = build.inputs.parentType();
    const bool flexParent = parentType == QStringLiteral("view") ||
                            parentType == QStringLiteral("column") ||
                            parentType == QStringLiteral("row");
    // expand is read only under view, column or row. Under any other parent, default flex data is
    // set.
    const std::optional<std::int64_t> expand =
        flexParent ? build.control().attrInt(QStringLiteral("expand")) : std::nullopt;
    FlexParentData data;
    if (expand) {
        // A negative expand clamps to 0; for example, -3 becomes flex 0.
        data.flex = static_cast<int>(std::max<std::int64_t>(0, *expand));
        // expandLoose picks a loose fit; otherwise the expanded child is fitted tightly.
        data.fit = build.control().attrBool(QStringLiteral("expandLoose"), false).value_or(false)
                       ? FlexFit::Loose
                       : FlexFit::Tight;
    }
    outer.node->setFlexData(data);
}
