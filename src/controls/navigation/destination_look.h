#pragma once

#include <QColor>
#include <QSizeF>
#include <optional>

#include "animation/implicit_animator.h"
#include "controls/navigation/destination_item.h"

class Control;
class ThemeScope;

// The navigation bar's elevation, and the indicator of a bar's and a rail's destination.
inline constexpr double kBarElevation = 3;
inline constexpr QSizeF kBarIndicatorSize{64, 32};
inline constexpr QSizeF kRailIndicatorSize{56, 32};
// The rail's indicator when no destination shows a label: a circle.
inline constexpr QSizeF kRailIconOnlyIndicatorSize{56, 56};

// The Material colors and type of the destinations of a bar or a rail.
struct MaterialDestinationLook {
    QColor indicator;
    QColor selectedIcon;
    QColor icon;
    // Unselected icons and labels while hovered, focused or pressed.
    QColor activeContent;
    QColor selectedLabel;
    QColor label;
    QColor stateLayer;
    QColor focusRing;
    TextStyle labelStyle;
    TextStyle selectedLabelStyle;

    // `indicator`: the control's indicator color, else secondary-container.
    static MaterialDestinationLook from(const ThemeScope& theme, std::optional<QColor> indicator);
    void apply(DestinationItem::Look& look, bool selected, bool disabled) const;
};

// Content of a disabled destination: faded to the disabled opacity.
QColor disabledContent(QColor color);

// How the indicator grows in: "animationDuration", else the default.
std::optional<ImplicitAnimationDetails> indicatorAnimation(const Control& control);
