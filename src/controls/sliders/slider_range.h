#pragma once

#include <QString>
#include <optional>

// Where a slider's values lie: between "min" and "max", on one of "divisions" equal steps when
// given. Keys move a value by a step: one division, or a twentieth of the range when continuous;
// a page is a fifth of the range, whole divisions.
struct SliderRange {
    double min = 0;
    double max = 1;
    std::optional<int> divisions;

    enum class Step { back, forward, pageBack, pageForward, toMin, toMax };

    // A range whose max is below its min collapses onto the min.
    static SliderRange of(double min, double max, std::optional<int> divisions);

    double clamp(double value) const;
    // The nearest division (clamped); continuous ranges only clamp.
    double snap(double value) const;
    // Where `value` lies, 0 at min and 1 at max (0 for an empty range).
    double fractionOf(double value) const;
    // The snapped value at `fraction` of the track.
    double valueAt(double fraction) const;
    double stepped(double value, Step step) const;
};

// The "label" with "{value}" replaced by the value written with `decimals` decimals.
QString sliderLabelText(const QString& label, double value, int decimals);
