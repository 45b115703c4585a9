/*
 * Builds a control's foreground text from the theme's role style with its own style over it, and
 * uses `color` only when neither style sets one.
 */
#include "style/theme/role_text_style.h"

#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

TextStyle roleTextStyle(const ThemeScope& theme, TextThemeRole role, const QColor& color,
                        const std::optional<TextStyle>& own) {
    TextStyle style = foregroundTextStyle(theme.textStyle(role).value_or(TextStyle{}), own);
    if (!style.color) {
        style.color = color;
    }
    return style;
}
