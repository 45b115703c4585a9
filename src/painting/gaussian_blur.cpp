/*
 * Blurs an 8-bit alpha image in place with three box passes per axis, running the horizontal and
 * vertical pass of each step in turn. boxWidths picks the widths for a sigma, and boxPass runs one
 * running-sum pass over a row or column copied into a scratch line sized for either direction.
 */
#include "painting/gaussian_blur.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Three box widths whose succession approximates a Gaussian of `sigma`.
std::array<int, 3> boxWidths(double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    // For sigma 2: ideal = √17 ≈ 4.12, lower = 3 (4 is even), upper = 5, and m = (48 - 27 - 36 -
    // 9) / -16 = 1.5, rounded to 2, giving {3, 3, 5}. Sigma 0.3 gives {1, 1, 1}, so every radius
    // is zero and no pass runs.
    const double m =
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
        (-4 * lower - 4);
    const int lowerCount = int(std::lround(m));
    std::array<int, 3> widths{};
    for (int i = 0; i < passes; ++i) {
        widths[i] = i < lowerCount ? lower : upper;
    }
    return widths;
}

// One box pass over `count` contiguous samples of `in`, written `stride` apart into `out`.
void boxPass(const uchar* in, uchar* out, int count, int stride, int radius) {
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i) {
        sum += in[i];
    }
    for (int i = 0; i < count; ++i) {
        // The first sum holds only samples 0..radius and every output divides by the full window,
        // so samples beyond the line count as zero and the edges fade.
        out[i * stride] = uchar((sum + window / 2) / window);
        const int enter = i + radius + 1;
        const int leave = i - radius;
        if (enter < count) {
            sum += in[enter];
        }
        if (leave >= 0) {
            sum -= in[leave];
        }
    }
}

}  // namespace

void blurAlphaMask(QImage& mask, double sigma) {
    blurAlphaMask(mask, sigma, sigma);
}

void blurAlphaMask(QImage& mask, double sigmaX, double sigmaY) {
    if (mask.isNull() || (sigmaX <= 0 && sigmaY <= 0)) {
        return;
    }
    Q_ASSERT(mask.format() == QImage::Format_Alpha8);
    const int w = mask.width();
    const int h = mask.height();
    const int stride = int(mask.bytesPerLine());
    std::vector<uchar> line(std::max(w, h));
    const auto radii = [](double sigma) {
        std::array<int, 3> radius{};
        if (sigma > 0) {
            const std::array<int, 3> widths = boxWidths(sigma);
            for (std::size_t i = 0; i < widths.size(); ++i) {
                radius[i] = (widths[i] - 1) / 2;
            }
        }
        return radius;
    };
    const std::array<int, 3> across = radii(sigmaX);
    const std::array<int, 3> down = radii(sigmaY);
    for (std::size_t pass = 0; pass < across.size(); ++pass) {
        if (across[pass] > 0) {
            for (int y = 0; y < h; ++y) {
                uchar* row = mask.scanLine(y);
                // boxPass reads ahead of where it writes, so the row is copied out first; blurring
                // it in place would feed blurred values back into the sum.
                std::copy(row, row + w, line.begin());
                boxPass(line.data(), row, w, 1, across[pass]);
            }
        }
        if (down[pass] > 0) {
            uchar* bits = mask.bits();
            for (int x = 0; x < w; ++x) {
                for (int y = 0; y < h; ++y) {
                    line[y] = bits[y * stride + x];
                }
                boxPass(line.data(), bits + x, h, stride, down[pass]);
            }
        }
    }
}
