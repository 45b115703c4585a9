#version 440

layout(location = 0) in vec2 boxCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The box within the captured backdrop, in texture coordinates (may run backwards).
    vec4 sourceRect;
    // One texel of the backdrop.
    vec2 texel;
    // Standard deviations in texels, at most 3: the backdrop is captured at a scale that
    // keeps them there, so 17 taps per axis reach 2.5 sigma.
    vec2 sigma;
    // Corner radii in pixels: top left, top right, bottom right, bottom left.
    vec4 radii;
    vec2 boxSize;
};

layout(binding = 1) uniform sampler2D backdrop;

const int kReach = 8;

float weight(int offset, float s) {
    if (s <= 0.0) {
        return offset == 0 ? 1.0 : 0.0;
    }
    float d = float(offset);
    return exp(-0.5 * d * d / (s * s));
}

// Coverage of the rounded rectangle at `p` (pixels), anti-aliased over one pixel.
float coverage(vec2 p) {
    vec2 half_ = boxSize * 0.5;
    bool left = p.x < half_.x;
    bool top = p.y < half_.y;
    float r = top ? (left ? radii.x : radii.y) : (left ? radii.w : radii.z);
    r = min(r, min(half_.x, half_.y));
    vec2 q = abs(p - half_) - (half_ - vec2(r));
    float dist = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
    return clamp(0.5 - dist, 0.0, 1.0);
}

void main() {
    vec2 uv = sourceRect.xy + boxCoord * sourceRect.zw;
    vec2 reach = min(ceil(sigma * 2.5), vec2(float(kReach)));
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int y = -kReach; y <= kReach; ++y) {
        if (abs(float(y)) > reach.y) {
            continue;
        }
        float wy = weight(y, sigma.y);
        for (int x = -kReach; x <= kReach; ++x) {
            if (abs(float(x)) > reach.x) {
                continue;
            }
            float w = wy * weight(x, sigma.x);
            sum += w * texture(backdrop, uv + vec2(float(x), float(y)) * texel);
            total += w;
        }
    }
    fragColor = (sum / total) * coverage(boxCoord * boxSize) * qt_Opacity;
}
