/*
 * Turns a control's attributes and the surrounding theme into the text style and editor settings
 * that text fields apply to their editor. fieldTextStyle layers the control's own style and color
 * attributes over the theme's body style, and readEditorSettings builds on it. readEditorSettings
 * also works out line limits, password obscuring, colors, alignment, input-method hints and caret
 * details from the attributes. It reads only the control, theme, direction and disabled state it
 * is given, plus the focus, reveal and capitalization values passed in by the caller.
 */
#include "controls/input/field_settings.h"

#include "style/colors.h"
#include "style/input_method_hints.h"
#include "style/text_entry_formats.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"
#include "items/text/text_format.h"

namespace {

constexpr double kDefaultCursorWidth = 2.0;
constexpr double kDisabledTextOpacity = 0.38;
constexpr double kSelectionOpacity = 0.4;

// Reads a boolean attribute, using `fallback` both when the attribute is missing and when it has
// no usable value.
bool flag(const Control& control, const char* name, bool fallback) {
    return control.attrBool(QString::fromLatin1(name), fallback).value_or(fallback);
}

// For `start` and `end`, the layout direction decides the side: right-to-left `start` gives right,
// and `end` gives left. The return after the switch covers values outside the listed cases.
Qt::AlignmentFlag horizontalAlign(TextAlign align, bool rightToLeft) {
    switch (align) {
        case TextAlign::left:
            return Qt::AlignLeft;
        case TextAlign::right:
            return Qt::AlignRight;
        case TextAlign::center:
            return Qt::AlignHCenter;
        case TextAlign::justify:
            return Qt::AlignJustify;
        case TextAlign::start:
            return rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        case TextAlign::end:
            return rightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace

bool canRevealPassword(const Control& control) {
    // Both attributes must be set: "canRevealPassword" on a field without "password" gives no
    // reveal button.
    return flag(control, "password", false) && flag(control, "canRevealPassword", false);
}

TextStyle fieldTextStyle(const Control& control, const ThemeScope& theme, bool focused) {
    // The theme's bodyLarge style is the base, and an empty style stands in when the theme has
    // none.
    TextStyle style = theme.textStyle(TextThemeRole::bodyLarge).value_or(TextStyle{});
    std::optional<TextStyle> own = parseTextStyle(&theme, control, QStringLiteral("textStyle"));
    const std::optional<double> size = control.attrDouble(QStringLiteral("textSize"));
    const std::optional<QColor> color =
        parseColor(&theme, control.attrString(QStringLiteral("color")));
    const std::optional<QColor> focusedColor =
        parseColor(&theme, control.attrString(QStringLiteral("focusedColor")));
    // The single attributes go over "textStyle", or over an empty style when it is absent. With
    // only "focusedColor" set and the field unfocused, `chosen` is empty, so the color from
    // "textStyle" stays.
    if (size || color || focusedColor) {
        TextStyle over = own.value_or(TextStyle{});
        if (size)
            over.size = size;
        const std::optional<QColor> chosen = focused && focusedColor ? focusedColor : color;
        if (chosen)
            over.color = chosen;
        own = over;
    }
    if (own) {
        // The field's own style is merged over the theme style, so it wins wherever it sets a
        // value.
        style = mergeTextStyle(style, *own);
    }
    // This guarantees a color, which readEditorSettings relies on when it dereferences
    // `style.color`.
    if (!style.color) {
        style.color = theme.roleColor(ColorRole::onSurface);
    }
    return style;
}

EditorSettings readEditorSettings(const ControlBuild& build, bool focused, bool revealPassword,
                                  TextCapitalization capitalization) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    EditorSettings settings;
    settings.shiftEnter = flag(control, "shiftEnter", false);
    // "shiftEnter" turns off Enter-breaks-line even on a "multiline" field. That leaves Enter free
    // to submit and Shift+Enter to break.
    settings.enterBreaksLine = flag(control, "multiline", false) && !settings.shiftEnter;
    settings.multiline = settings.enterBreaksLine || settings.shiftEnter;
    const bool fitParent = flag(control, "fitParentSize", false);
    // "fitParentSize" pins the minimum to one line and removes the maximum. Otherwise values below
    // 1 are raised to 1, so "minLines" 0 gives 1.
    settings.minLines =
        fitParent
            ? 1
            : int(std::max<qint64>(1, control.attrInt(QStringLiteral("minLines")).value_or(1)));
    const std::optional<std::int64_t> maxLines = control.attrInt(QStringLiteral("maxLines"));
    if (fitParent) {
        settings.maxLines.reset();
    } else if (maxLines) {
        settings.maxLines = int(std::max<std::int64_t>(1, *maxLines));
    } else {
        // With no "maxLines", a multi-line field is unbounded and a single-line one gets exactly
        // one line.
        settings.maxLines = settings.multiline ? std::nullopt : std::optional<int>(1);
    }
    // Several lines allowed by "maxLines" alone make a multi-line editor too.
    settings.multiline = settings.multiline || settings.maxLines != 1 || settings.minLines > 1;
    if (const std::optional<std::int64_t> maxLength =
            control.attrInt(QStringLiteral("maxLength"))) {
        // The value is taken as given. A negative one reaches the editor's length limit, which
        // then treats it as no limit.
        settings.maxLength = int(*maxLength);
    }
    const bool password = flag(control, "password", false);
    // A revealed password is shown as plain text. The "password" flag alone still decides
    // canRevealPassword.
    settings.obscured = password && !revealPassword;
    settings.obscuringCharacter =
        control.attrString(QStringLiteral("obscuringCharacter")).value_or(QStringLiteral("\u2022"));
    settings.readOnly = flag(control, "readOnly", false);
    settings.enabled = !build.disabled();

    TextStyle style = fieldTextStyle(control, theme, focused);
    ParagraphStyle paragraph;
    settings.font = fontForStyle(style, paragraph);
    QColor color = *style.color;
    if (!settings.enabled) {
        // The disabled look scales the existing alpha. For example, an opaque color becomes 0.38
        // alpha, and 0.5 becomes 0.19.
        color.setAlphaF(color.alphaF() * float(kDisabledTextOpacity));
    }
    settings.color = color;
    const QColor primary = theme.roleColor(ColorRole::primary);
    settings.cursorColor =
        parseColor(&theme, control.attrString(QStringLiteral("cursorColor"))).value_or(primary);
    QColor selection = primary;
    // setAlphaF replaces the primary color's own alpha with 0.4 rather than scaling it.
    selection.setAlphaF(float(kSelectionOpacity));
    settings.selectionColor =
        parseColor(&theme, control.attrString(QStringLiteral("selectionColor")))
            .value_or(selection);
    // Selected text keeps the field's text color, including its dimmed alpha when disabled.
    settings.selectedTextColor = color;
    settings.horizontalAlign = horizontalAlign(
        *parseTextAlign(control.attrString(QStringLiteral("textAlign")), TextAlign::start),
        build.direction() == TextDirection::RightToLeft);

    const TextInputType keyboard =
        settings.multiline ? TextInputType::multiline
                           : parseTextInputType(control.attrString(QStringLiteral("keyboardType")));
    InputHintOptions hints;
    hints.obscured = settings.obscured;
    hints.autocorrect = flag(control, "autocorrect", true);
    hints.enableSuggestions = flag(control, "enableSuggestions", true);
    hints.personalizedLearning = flag(control, "enableIMEPersonalizedLearning", true);
    hints.capitalization = capitalization;
    settings.inputHints = inputMethodHintsFor(keyboard, hints);

    settings.showCursor = flag(control, "showCursor", true);
    settings.cursorWidth =
        control.attrDouble(QStringLiteral("cursorWidth")).value_or(kDefaultCursorWidth);
    // This stays empty when the attribute is absent, leaving the caret at the cursor rectangle's
    // height.
    settings.cursorHeight = control.attrDouble(QStringLiteral("cursorHeight"));
    settings.selectByMouse = flag(control, "enableInteractiveSelection", true);
    return settings;
}
