#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/icons.h"
#include "style/text_entry_formats.h"
#include "style/text_style.h"

class Control;

// A text-entry border. Kind none draws nothing; a side of none draws no visible line.
struct InputBorderSpec {
    FormFieldInputBorder kind = FormFieldInputBorder::outline;
    std::optional<BorderSide> side;
    std::optional<BorderRadius> radius;  // none: the toolkit's default corners
    bool operator==(const InputBorderSpec&) const = default;
};

// The ids of the first visible children in each decoration role (none when there is none).
struct InputDecorationChildren {
    std::optional<QString> counter;
    std::optional<QString> error;
    std::optional<QString> helper;
    std::optional<QString> icon;
    std::optional<QString> label;
    std::optional<QString> prefix;
    std::optional<QString> prefixIcon;
    std::optional<QString> suffix;
    std::optional<QString> suffixIcon;
};

// What the caller knows beside the control's attributes.
struct InputDecorationContext {
    const ColorSchemeLookup* theme = nullptr;
    InputDecorationChildren children;
    bool hasCustomSuffix = false;  // e.g. the password reveal button
    bool disabled = false;
    bool focused = false;
    std::optional<qint64> maxLength;
    std::optional<qint64> valueLength;
};

// The decoration of a text-entry control as data; a child id stands for the built child,
// which the text field builds in its place.
struct InputDecorationData {
    std::optional<QString> iconChild;
    std::optional<IconGlyph> icon;
    std::optional<QString> labelChild;
    std::optional<QString> labelText;
    std::optional<TextStyle> labelStyle;
    std::optional<QString> hintText;
    std::optional<TextStyle> hintStyle;
    std::optional<qint64> hintMaxLines;
    std::optional<Duration> hintFadeDuration;
    std::optional<QString> helperChild;
    std::optional<QString> helperText;
    std::optional<TextStyle> helperStyle;
    std::optional<qint64> helperMaxLines;
    std::optional<QString> errorChild;
    std::optional<QString> errorText;
    std::optional<TextStyle> errorStyle;
    std::optional<qint64> errorMaxLines;
    std::optional<QString> prefixChild;
    std::optional<QString> prefixText;
    std::optional<TextStyle> prefixStyle;
    std::optional<QString> prefixIconChild;
    std::optional<IconGlyph> prefixIcon;
    std::optional<BoxConstraints> prefixIconConstraints;
    std::optional<QString> suffixChild;
    std::optional<QString> suffixText;
    std::optional<TextStyle> suffixStyle;
    std::optional<QString> suffixIconChild;
    std::optional<IconGlyph> suffixIcon;
    bool useCustomSuffix = false;
    std::optional<BoxConstraints> suffixIconConstraints;
    std::optional<QString> counterChild;
    QString counterText;
    std::optional<TextStyle> counterStyle;
    std::optional<EdgeInsets> contentPadding;
    std::optional<bool> dense;
    std::optional<bool> collapsed;
    std::optional<bool> alignLabelWithHint;
    std::optional<BoxConstraints> sizeConstraints;
    bool filled = false;
    std::optional<QColor> fillColor;
    std::optional<QColor> focusColor;
    std::optional<QColor> hoverColor;
    bool enabled = true;
    InputBorderSpec border;                        // also the enabled border
    std::optional<InputBorderSpec> focusedBorder;  // none: the toolkit's focused border
    bool operator==(const InputDecorationData&) const = default;
};

// "{value_length}", "{max_length}" and "{symbols_left}" filled in; "None" for unknown numbers.
QString fillCounterText(QString text, std::optional<qint64> maxLength,
                        std::optional<qint64> valueLength);

InputDecorationData buildInputDecoration(const Control& control,
                                         const InputDecorationContext& context);
