/*
 * Supplies the shader for BackdropBlurMaterial. BackdropBlurShader loads the compiled blur
 * shaders, copies the renderer's matrix and opacity and the material's Settings into the uniform
 * buffer, and binds the material's backdrop texture. All instances share one material type, and
 * compare keeps two materials apart unless they use the same backdrop with equal settings.
 */
#include "painting/backdrop_blur_material.h"

#include <QSGMaterialShader>
#include <QSGTexture>
#include <cstring>

namespace {

// Offsets in the std140 uniform block of the blur shaders.
constexpr int kMatrix = 0;
// The matrix is 16 floats, or 64 bytes. Each vec4 after it starts on a 16-byte boundary, as std140
// requires, and each vec2 starts on an 8-byte one.
constexpr int kOpacity = 64;
constexpr int kSourceRect = 80;
constexpr int kTexel = 96;
constexpr int kSigma = 104;
constexpr int kRadii = 112;
constexpr int kBoxSize = 128;

template <std::size_t N>
void write(QByteArray* buffer, int offset, const std::array<float, N>& values) {
    std::memcpy(buffer->data() + offset, values.data(), sizeof(float) * N);
}

class BackdropBlurShader final : public QSGMaterialShader {
public:
    BackdropBlurShader() {
        setShaderFileName(VertexStage, QStringLiteral(":/vanu/shaders/backdrop_blur.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/vanu/shaders/backdrop_blur.frag.qsb"));
    }

    // The matrix and opacity are copied only when the renderer marks them dirty, while the
    // settings are rewritten on every call. Returning true tells the renderer that the buffer
    // changed.
    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        QByteArray* buffer = state.uniformData();
        if (state.isMatrixDirty()) {
            std::memcpy(buffer->data() + kMatrix, state.combinedMatrix().constData(), 64);
        }
        if (state.isOpacityDirty()) {
            write<1>(buffer, kOpacity, {state.opacity()});
        }
        const auto& s = static_cast<BackdropBlurMaterial*>(material)->settings();
        write<4>(buffer, kSourceRect,
                 {float(s.sourceRect.x()), float(s.sourceRect.y()), float(s.sourceRect.width()),
                  float(s.sourceRect.height())});
        write<2>(buffer, kTexel, {float(s.texel.width()), float(s.texel.height())});
        write<2>(buffer, kSigma, {float(s.sigma.width()), float(s.sigma.height())});
        write<4>(buffer, kRadii, s.radii);
        write<2>(buffer, kBoxSize, {float(s.boxSize.width()), float(s.boxSize.height())});
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture,
                            QSGMaterial* material, QSGMaterial*) override {
        QSGTexture* backdrop = static_cast<BackdropBlurMaterial*>(material)->backdrop();
        // Only binding 1 carries the backdrop; with no texture set, the slot is left as it was.
        if (binding != 1 || backdrop == nullptr) {
            return;
        }
        // Pending texture operations are committed to this frame's resource batch before the
        // texture is bound.
        backdrop->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = backdrop;
    }
};

}  // namespace

BackdropBlurMaterial::BackdropBlurMaterial() {
    setFlag(Blending);
}

QSGMaterialType* BackdropBlurMaterial::type() const {
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* BackdropBlurMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new BackdropBlurShader;
}

// Orders by backdrop pointer first. With equal backdrops, unequal settings fall back to the
// objects' addresses, which gives a consistent order that is never 0.
int BackdropBlurMaterial::compare(const QSGMaterial* other) const {
    const auto* that = static_cast<const BackdropBlurMaterial*>(other);
    if (backdrop_ != that->backdrop_) {
        return backdrop_ < that->backdrop_ ? -1 : 1;
    }
    // Boxes differ in their settings: never draw one with another's.
    return settings_ == that->settings_ ? 0 : (this < that ? -1 : 1);
}
