/*
 * Turns an image's src and src_base64 texts into an ImageRequest with two display defaults, or
 * into an error message.
 */
#include "items/image/image_source.h"

#include "items/image/image_decoding.h"

std::variant<ImageSourcePlan, QString> planImageSource(const QString& src, const QString& srcBase64,
                                                       const AssetLocation& location) {
    ImageSourcePlan plan;
    if (!srcBase64.isEmpty()) {
        const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            srcBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return QStringLiteral("Error decoding base64: ") +
                   (decoded.decodingStatus == QByteArray::Base64DecodingStatus::IllegalPadding
                        ? QStringLiteral("Invalid padding")
                        : QStringLiteral("Invalid character"));
        }
        plan.request = {*decoded, hasSvgNamespace(*decoded)};
        plan.gaplessByDefault = !plan.request.svg;
        return plan;
    }
    if (src.isEmpty()) {
        return QStringLiteral("A valid src or src_base64 must be specified.");
    }
    // Inline SVG text is used as its UTF-8 bytes and keeps both defaults false.
    const QByteArray text = src.toUtf8();
    if (hasSvgNamespace(text)) {
        plan.request = {text, true};
        return plan;
    }
    const AssetSrc asset = getAssetSrc(src, location.pageUri, location.assetsDir);
    // The extension test ignores case, so "Logo.SVG" counts as SVG.
    plan.request = {asset, asset.path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)};
    plan.showsErrorContent = !plan.request.svg;
    return plan;
}
