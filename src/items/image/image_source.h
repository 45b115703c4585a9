#pragma once

#include <QString>
#include <variant>

#include "base/asset_source.h"
#include "items/image/image_item.h"

// What an image's source texts ask for.
struct ImageSourcePlan {
    ImageRequest request;
    // Gapless playback when the caller does not say: on for bytes at hand, off for files and
    // network images.
    bool gaplessByDefault = false;
    // Whether a failure to load shows the error content: file and network raster images only.
    bool showsErrorContent = false;
};

// Base64 bytes (raster or SVG) win over `src`; a `src` holding the SVG namespace is inline
// SVG text; otherwise `src` is resolved by the asset source rule and ".svg" paths are SVG.
// The error message when neither is usable: "Error decoding base64: ..." or "A valid src or
// src_base64 must be specified.".
std::variant<ImageSourcePlan, QString> planImageSource(const QString& src, const QString& srcBase64,
                                                       const AssetLocation& location);
