#pragma once

// WCAG contrast between tones (L*), and the tones that reach a wanted ratio.
namespace color_science {

// 1 (none) to 21 (black on white). Tones are clamped to 0..100.
double contrastRatioOfTones(double toneA, double toneB);

// A tone lighter / darker than the given one, just past the given ratio to it; -1 when no tone
// reaches the ratio on that side.
double lighterTone(double tone, double ratio);
double darkerTone(double tone, double ratio);

// As above, but 100 / 0 when the ratio is out of reach.
double lighterToneUnsafe(double tone, double ratio);
double darkerToneUnsafe(double tone, double ratio);

}  // namespace color_science
