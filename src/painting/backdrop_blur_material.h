#pragma once

#include <QRectF>
#include <QSGMaterial>
#include <QSizeF>
#include <array>

class QSGTexture;

// Draws a captured backdrop blurred by a Gaussian and clipped to a rounded rectangle. The
// geometry's texture coordinates run from (0, 0) to (1, 1) over the box.
class BackdropBlurMaterial final : public QSGMaterial {
public:
    // The values the shader reads besides the matrix and the opacity.
    struct Settings {
        QRectF sourceRect;  // the box within the backdrop texture, in texture coordinates
        QSizeF texel;       // one texel, in texture coordinates
        QSizeF sigma;       // in texels, at most 3
        std::array<float, 4> radii{};  // top left, top right, bottom right, bottom left
        QSizeF boxSize;
        bool operator==(const Settings&) const = default;
    };

    BackdropBlurMaterial();

    void setBackdrop(QSGTexture* texture) { backdrop_ = texture; }
    QSGTexture* backdrop() const { return backdrop_; }
    void setSettings(const Settings& settings) { settings_ = settings; }
    const Settings& settings() const { return settings_; }

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
    int compare(const QSGMaterial* other) const override;

private:
    QSGTexture* backdrop_ = nullptr;
    Settings settings_;
};
