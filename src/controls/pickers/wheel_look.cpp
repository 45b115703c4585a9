#include "controls/pickers/wheel_look.h"

#include "style/theme/theme_scope.h"

namespace {

// iOS: rows in 21 point text in the label color; the bar is the tertiary system fill.
constexpr double kRowTextSize = 21;
const QColor kTertiaryFill(0x76, 0x76, 0x80, 31);
const QColor kTertiaryFillDark(0x76, 0x76, 0x80, 61);

}  // namespace

TextStyle wheelTextStyle(const ThemeScope& theme) {
    TextStyle style;
    style.size = kRowTextSize;
    style.color = theme.roleColor(ColorRole::onSurface);
    return style;
}

QColor wheelOverlayColor(bool dark) {
    return dark ? kTertiaryFillDark : kTertiaryFill;
}
