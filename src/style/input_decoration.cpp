/*
 * Turns a text-entry control's attributes, its decoration children and the caller's state into an
 * InputDecorationData value. buildInputDecoration reads each attribute in turn, lets a child id
 * suppress the matching text or icon attribute, fills the counter template and picks the fill
 * color. It builds the normal border first and the focused border after it, because the focused
 * border reuses the normal kind and corners. Colors resolve through the optional theme, and black
 * stands in where no theme is given.
 */
#include "style/input_decoration.h"

#include "base/control.h"
#include "style/colors.h"

namespace {

// Corners of an underline border: top-left and top-right are rounded at this radius, and the
// bottom corners are square.
constexpr double underlineTopRadius = 4.0;
constexpr double defaultBorderWidth = 1.0;
constexpr double defaultFocusedBorderWidth = 2.0;
// Alpha of an outline side when only a width is given, applied to the theme's onSurface color.
constexpr double onlyWidthOpacity = 0.38;

QString numberOrNone(std::optional<qint64> number) {
    return number ? QString::number(*number) : QStringLiteral("None");
}

std::optional<QColor> colorAttr(const Control& control, const char* name,
                                const ColorSchemeLookup* theme) {
    return parseColor(control, QString::fromLatin1(name), theme);
}

std::optional<TextStyle> styleAttr(const Control& control, const char* name,
                                   const ColorSchemeLookup* theme) {
    return parseTextStyle(theme, control, QString::fromLatin1(name));
}

InputBorderSpec normalBorder(const Control& control, const ColorSchemeLookup* theme) {
    InputBorderSpec border;
    border.kind = parseFormFieldInputBorder(control.attrString(QStringLiteral("border")));
    const auto color = colorAttr(control, "borderColor", theme);
    const auto width = control.attrDouble(QStringLiteral("borderWidth"));
    // With neither borderColor nor borderWidth set, the side is black at width 1.
    const BorderSide plainSide{color.value_or(QColor(Qt::black)),
                               width.value_or(defaultBorderWidth)};
    switch (border.kind) {
        case FormFieldInputBorder::none_:
            break;
        case FormFieldInputBorder::underline:
            border.side = plainSide;
            border.radius = BorderRadius{underlineTopRadius, underlineTopRadius, 0, 0};
            break;
        case FormFieldInputBorder::outline:
            border.side = plainSide;
            border.radius = parseBorderRadius(control, QStringLiteral("borderRadius"));
            if (width && *width == 0) {
                border.side.reset();
            } else if (!color && width) {
                QColor faded = theme ? theme->roleColor(ColorRole::onSurface) : QColor(Qt::black);
                faded.setAlphaF(float(onlyWidthOpacity));
                border.side = BorderSide{faded, *width};
            }
            break;
    }
    return border;
}

std::optional<InputBorderSpec> focusedBorder(const Control& control, const InputBorderSpec& normal,
                                             const ColorSchemeLookup* theme) {
    const auto color = colorAttr(control, "borderColor", theme);
    const auto width = control.attrDouble(QStringLiteral("borderWidth"));
    const auto focusedColor = colorAttr(control, "focusedBorderColor", theme);
    const auto focusedWidth = control.attrDouble(QStringLiteral("focusedBorderWidth"));
    // With none of the four color and width attributes set, the result is none, so the toolkit's
    // own focused border is used.
    if (!color && !width && !focusedColor && !focusedWidth) {
        return std::nullopt;
    }
    InputBorderSpec focused{normal.kind, std::nullopt, normal.radius};
    // A border of kind none, or one with width 0, stays without a line when focused but keeps the
    // normal kind and corners.
    if (normal.kind == FormFieldInputBorder::none_ || (width && *width == 0)) {
        return focused;
    }
    const QColor primary = theme ? theme->roleColor(ColorRole::primary) : QColor(Qt::black);
    // Each value falls back from the focused attribute to the normal attribute to a default. For
    // example, borderWidth 3 alone gives the theme's primary color (black without a theme) at
    // width 3, and with no width set at all the width is 2. The faded onSurface color of the
    // normal border is not carried over.
    focused.side = BorderSide{focusedColor.value_or(color.value_or(primary)),
                              focusedWidth.value_or(width.value_or(defaultFocusedBorderWidth))};
    return focused;
}

}  // namespace

QString fillCounterText(QString text, std::optional<qint64> maxLength,
                        std::optional<qint64> valueLength) {
    // symbols_left is known only when both lengths are, and it goes negative when the value is
    // longer than maxLength; e.g. max 10 and length 4 turn "{symbols_left} left" into "6 left".
    std::optional<qint64> symbolsLeft;
    if (maxLength && valueLength) {
        symbolsLeft = *maxLength - *valueLength;
    }
    // Each placeholder is replaced everywhere it occurs, and an unknown number becomes the text
    // None.
    text.replace(QLatin1String("{value_length}"), numberOrNone(valueLength));
    text.replace(QLatin1String("{max_length}"), numberOrNone(maxLength));
    text.replace(QLatin1String("{symbols_left}"), numberOrNone(symbolsLeft));
    return text;
}

InputDecorationData buildInputDecoration(const Control& control,
                                         const InputDecorationContext& context) {
    const ColorSchemeLookup* theme = context.theme;
    const InputDecorationChildren& children = context.children;
    const auto attr = [&control](const char* name) {
        return control.attrString(QString::fromLatin1(name));
    };
    const auto integer = [&control](const char* name) {
        return control.attrInt(QString::fromLatin1(name));
    };
    InputDecorationData d;
    d.iconChild = children.icon;
    // A child wins over the matching attribute: the icon, label, prefix and suffix text or icon is
    // dropped when that role has a child id. Helper, error and counter keep both the child and the
    // text.
    d.icon = children.icon ? std::nullopt : parseIcon(attr("icon"));
    d.labelChild = children.label;
    d.labelText = children.label ? std::nullopt : attr("label");
    d.labelStyle = styleAttr(control, "labelStyle", theme);
    d.hintText = attr("hintText");
    d.hintStyle = styleAttr(control, "hintStyle", theme);
    d.hintMaxLines = integer("hintMaxLines");
    d.hintFadeDuration = parseDuration(control, QStringLiteral("hintFadeDuration"));
    d.helperChild = children.helper;
    d.helperText = attr("helperText");
    d.helperStyle = styleAttr(control, "helperStyle", theme);
    d.helperMaxLines = integer("helperMaxLines");
    d.errorChild = children.error;
    d.errorText = attr("errorText");
    d.errorStyle = styleAttr(control, "errorStyle", theme);
    d.errorMaxLines = integer("errorMaxLines");
    d.prefixChild = children.prefix;
    d.prefixText = children.prefix ? std::nullopt : attr("prefixText");
    d.prefixStyle = styleAttr(control, "prefixStyle", theme);
    d.prefixIconChild = children.prefixIcon;
    d.prefixIcon = children.prefixIcon ? std::nullopt : parseIcon(attr("prefixIcon"));
    d.prefixIconConstraints = parseBoxConstraints(control, QStringLiteral("prefixIconConstraints"));
    d.suffixChild = children.suffix;
    d.suffixText = children.suffix ? std::nullopt : attr("suffixText");
    d.suffixStyle = styleAttr(control, "suffixStyle", theme);
    d.suffixIconChild = children.suffixIcon;
    d.suffixIcon = children.suffixIcon ? std::nullopt : parseIcon(attr("suffixIcon"));
    // The custom suffix is used only when no suffix icon comes from either a child or the
    // attribute.
    d.useCustomSuffix = !d.suffixIconChild && !d.suffixIcon && context.hasCustomSuffix;
    d.suffixIconConstraints = parseBoxConstraints(control, QStringLiteral("suffixIconConstraints"));
    d.counterChild = children.counter;
    // A missing counterText is an empty template and stays empty.
    d.counterText = fillCounterText(attr("counterText").value_or(QString()), context.maxLength,
                                    context.valueLength);
    d.counterStyle = styleAttr(control, "counterStyle", theme);
    d.contentPadding = parseEdgeInsets(control, QStringLiteral("contentPadding"));
    d.dense = control.attrBool(QStringLiteral("dense"));
    d.collapsed = control.attrBool(QStringLiteral("collapsed"));
    d.alignLabelWithHint = control.attrBool(QStringLiteral("alignLabelWithHint"));
    d.sizeConstraints = parseBoxConstraints(control, QStringLiteral("sizeConstraints"));
    d.filled = *control.attrBool(QStringLiteral("filled"), false);
    d.fillColor = colorAttr(control, "fillColor", theme);
    // fillColor wins; without it, focusedBgcolor applies only while focused, and otherwise bgcolor
    // is used, which may also be none.
    if (!d.fillColor) {
        const auto focusedBackground = colorAttr(control, "focusedBgcolor", theme);
        d.fillColor = context.focused && focusedBackground ? focusedBackground
                                                           : colorAttr(control, "bgcolor", theme);
    }
    d.focusColor = colorAttr(control, "focusColor", theme);
    d.hoverColor = colorAttr(control, "hoverColor", theme);
    d.enabled = !context.disabled;
    // The normal border must be built first, since focusedBorder copies its kind and radius.
    d.border = normalBorder(control, theme);
    d.focusedBorder = focusedBorder(control, d.border, theme);
    return d;
}
