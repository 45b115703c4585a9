/*
 * Blurs an image in place, approximating a Gaussian with three successive box blurs. blurImage
 * first converts the image to premultiplied ARGB32, then turns the blur radius into a sigma and
 * scales it by the device pixel ratio. boxRadii splits that sigma into three box radii. For each
 * radius, boxPass runs once along every row and then once down every column, reusing one scratch
 * buffer.
 */
#include "widgets/text/image_blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kBoxPasses = 3;

// Radii of box passes that together approximate a Gaussian of `sigma`.
std::vector<int> boxRadii(double sigma) {
    // The ideal box width is w = sqrt(12·sigma²/n + 1). For sigma 2 that is sqrt(17) ≈ 4.12, so
    // lower becomes 4 and then 3, and upper is 5.
    const double ideal = std::sqrt(12.0 * sigma * sigma / kBoxPasses + 1.0);
    int lower = int(std::floor(ideal));
    // An odd width keeps the window centred on the pixel, because the width is 2·radius + 1.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double mIdeal = (12.0 * sigma * sigma - kBoxPasses * lower * lower -
                           4.0 * kBoxPasses * lower - 3.0 * kBoxPasses) /
                          (-4.0 * lower - 4.0);
    // m is the number of passes that use the narrower width. For sigma 2, mIdeal = (48 − 27 − 36 −
    // 9) / (−16) = 1.5, which rounds to 2, giving radii {1, 1, 2}.
    const int m = int(std::round(mIdeal));
    std::vector<int> radii;
    for (int i = 0; i < kBoxPasses; ++i) {
        radii.push_back(((i < m ? lower : upper) - 1) / 2);
    }
    return radii;
}

// One box pass over `count` pixels `stride` apart, for each of the four channels.
void boxPass(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch) {
    // The line is copied out first because results are written back into it while later window
    // sums still need the original pixels.
    scratch.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        scratch[std::size_t(i)] = line[i * stride];
    }
    const int window = 2 * radius + 1;
    int sums[4] = {0, 0, 0, 0};
    auto add = [&](int index, int sign) {
        // Indices outside the line add nothing, yet the divisor stays the full window. Edge pixels
        // therefore fade toward transparent.
        if (index < 0 || count <= index) {
            return;
        }
        const QRgb pixel = scratch[std::size_t(index)];
        sums[0] += sign * qAlpha(pixel);
        sums[1] += sign * qRed(pixel);
        sums[2] += sign * qGreen(pixel);
        sums[3] += sign * qBlue(pixel);
    };
    // This primes the sum with indices −radius to radius−1. The first add in the loop then
    // completes the window [−radius, radius] around pixel 0.
    for (int i = -radius; i < radius; ++i) {
        add(i, 1);
    }
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        line[i * stride] =
            qRgba(sums[1] / window, sums[2] / window, sums[3] / window, sums[0] / window);
        // The pixel leaving the window drops out only after the output is written, so each output
        // averages exactly 2·radius + 1 positions.
        add(i - radius, -1);
    }
}

}  // namespace

double blurSigma(double blurRadius) {
    // Non-positive radii give sigma 0, which blurImage treats as nothing to do. For example,
    // radius 6 gives 6 · 0.57735 + 0.5 ≈ 3.96.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

void blurImage(QImage& image, double blurRadius) {
    const double sigma = blurSigma(blurRadius);
    if (sigma <= 0 || image.isNull()) {
        return;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const int width = image.width();
    const int height = image.height();
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    // The stride is measured in pixels, not bytes, so column passes step by whole rows, including
    // any row padding.
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    std::vector<QRgb> scratch;
    // Scaling by the device pixel ratio keeps the blur the same size in logical pixels. At ratio 2
    // the sigma doubles.
    for (const int radius : boxRadii(sigma * image.devicePixelRatio())) {
        // A radius of 0 is a one-pixel window, which would leave the line unchanged, so the pass
        // is skipped.
        if (radius <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            boxPass(pixels + y * stride, width, 1, radius, scratch);
        }
        for (int x = 0; x < width; ++x) {
            boxPass(pixels + x, height, stride, radius, scratch);
        }
    }
}
