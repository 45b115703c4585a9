/*
 * Paints a flat colored rectangle whose blending with what lies below is set by pipeline blend
 * factors chosen from the filter's mode. factorsFor maps a mode to source and destination factors.
 * ColorFilterMaterial holds the filter, gives each mode its own material type and builds a
 * ColorFilterShader with those factors. The shader feeds the combined matrix and the premultiplied
 * color to Qt's flat color shaders. updatePaintNode keeps one geometry node, refreshes its
 * rectangle on each update and replaces the material when the filter changes.
 */
#include "controls/wrappers/color_filter_item.h"

#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <cstring>

namespace {

using State = QSGMaterialShader::GraphicsPipelineState;

struct BlendFactors {
    State::BlendFactor src = State::One;
    State::BlendFactor dst = State::OneMinusSrcAlpha;
};

// Porter-Duff and the modes expressible as blend factors, for premultiplied colors.
BlendFactors factorsFor(BlendMode mode) {
    // Each case returns source and destination factors for premultiplied colors; for example,
    // srcIn keeps the source scaled by the destination alpha and drops the destination.
    switch (mode) {
        case BlendMode::clear:
            return {State::Zero, State::Zero};
        case BlendMode::src:
            return {State::One, State::Zero};
        case BlendMode::dst:
            return {State::Zero, State::One};
        case BlendMode::dstOver:
            return {State::OneMinusDstAlpha, State::One};
        case BlendMode::srcIn:
            return {State::DstAlpha, State::Zero};
        case BlendMode::dstIn:
            return {State::Zero, State::SrcAlpha};
        case BlendMode::srcOut:
            return {State::OneMinusDstAlpha, State::Zero};
        case BlendMode::dstOut:
            return {State::Zero, State::OneMinusSrcAlpha};
        case BlendMode::srcATop:
            return {State::DstAlpha, State::OneMinusSrcAlpha};
        case BlendMode::dstATop:
            return {State::OneMinusDstAlpha, State::SrcAlpha};
        case BlendMode::xor_:
            return {State::OneMinusDstAlpha, State::OneMinusSrcAlpha};
        case BlendMode::plus:
            return {State::One, State::One};
        case BlendMode::modulate:
            return {State::Zero, State::SrcColor};
        case BlendMode::screen:
            return {State::One, State::OneMinusSrcColor};
        case BlendMode::multiply:
            // Exact over an opaque destination.
            return {State::DstColor, State::OneMinusSrcAlpha};
        default:
            // Modes without a mapping get the default factors, One and OneMinusSrcAlpha, which
            // blend source-over.
            return {};
    }
}

// Qt's own flat color shaders (a matrix and a premultiplied color), with our blend factors.
class ColorFilterShader final : public QSGMaterialShader {
public:
    explicit ColorFilterShader(BlendFactors factors) : factors_(factors) {
        // The shader files come from Qt's built-in scene-graph resources.
        setShaderFileName(
            VertexStage,
            QStringLiteral(":/qt-project.org/scenegraph/shaders_ng/flatcolor.vert.qsb"));
        setShaderFileName(
            FragmentStage,
            QStringLiteral(":/qt-project.org/scenegraph/shaders_ng/flatcolor.frag.qsb"));
        // This flag makes the scene graph call updateGraphicsPipelineState, so the custom factors
        // take effect.
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override;

    bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* ps, QSGMaterial*,
                                     QSGMaterial*) override {
        // Blending is switched on, and only the color factors are set here.
        ps->blendEnable = true;
        ps->srcColor = factors_.src;
        ps->dstColor = factors_.dst;
        return true;
    }

private:
    BlendFactors factors_;
};

class ColorFilterMaterial final : public QSGMaterial {
public:
    // The Blending flag makes the renderer draw this material in its blended pass.
    explicit ColorFilterMaterial(const ColorFilter& filter) : filter_(filter) { setFlag(Blending); }
    const QColor& color() const { return filter_.color; }
    const ColorFilter& filter() const { return filter_; }
    QSGMaterialType* type() const override {
        // Distinct per mode: the pipeline state differs.
        static QSGMaterialType types[int(BlendMode::luminosity) + 1];
        return &types[int(filter_.blendMode)];
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override {
        return new ColorFilterShader(factorsFor(filter_.blendMode));
    }
    int compare(const QSGMaterial* other) const override {
        // Materials of one type differ only in color, which is compared as packed RGBA values.
        const QRgb mine = filter_.color.rgba();
        const QRgb theirs = static_cast<const ColorFilterMaterial*>(other)->filter_.color.rgba();
        return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
    }

private:
    ColorFilter filter_;
};

bool ColorFilterShader::updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) {
    QByteArray* buffer = state.uniformData();
    // The 4x4 float matrix fills the first 64 bytes of the uniform buffer and is copied only when
    // it has changed.
    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        std::memcpy(buffer->data(), matrix.constData(), 64);
    }
    const QColor& c = static_cast<ColorFilterMaterial*>(material)->color();
    // The color is premultiplied by its alpha times the inherited opacity; for example, red at
    // alpha 0.5 under opacity 0.5 gives (0.25, 0, 0, 0.25).
    const float alpha = float(c.alphaF() * state.opacity());
    const float color[4] = {float(c.redF()) * alpha, float(c.greenF()) * alpha,
                            float(c.blueF()) * alpha, alpha};
    // The color follows the matrix at byte 64, the layout the flat color shader reads.
    std::memcpy(buffer->data() + 64, color, sizeof(color));
    return true;
}

}  // namespace

ColorFilterItem::ColorFilterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ColorFilterItem::setFilter(const ColorFilter& filter) {
    // An equal filter returns early, so no repaint is scheduled.
    if (filter == filter_) {
        return;
    }
    filter_ = filter;
    update();
}

QSGNode* ColorFilterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (node == nullptr) {
        node = new QSGGeometryNode;
        // The geometry is a four-vertex quad, owned by the node together with its material.
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // The rectangle follows the item's current size on every update.
    QSGGeometry::updateRectGeometry(node->geometry(), QRectF(0, 0, width(), height()));
    node->markDirty(QSGNode::DirtyGeometry);
    // A new material when the filter changes: its shader carries the blend factors.
    auto* material = static_cast<ColorFilterMaterial*>(node->material());
    if (material == nullptr || material->filter() != filter_) {
        // With OwnsMaterial set, setMaterial deletes the previous material.
        node->setMaterial(new ColorFilterMaterial(filter_));
        node->markDirty(QSGNode::DirtyMaterial);
    }
    return node;
}
