#pragma once

#include <QColor>
#include <QString>
#include <variant>
#include <vector>

#include "style/brightness.h"
#include "style/button_style.h"
#include "style/color_scheme.h"
#include "style/decoration.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/icons.h"
#include "style/menu_style.h"
#include "style/mouse_cursor.h"
#include "style/text_style.h"
#include "style/widget_state.h"

// The underline that marks the selected tab, built from the tabs theme's indicator keys.
struct UnderlineTabIndicator {
    BorderRadius borderRadius;
    BorderSide borderSide;
    EdgeInsets insets;
    bool operator==(const UnderlineTabIndicator&) const = default;
};

// One value of a component theme, in the value type of the reader that reads its kind.
// An enumeration whose names are not shared with any control (a label type, a notch shape)
// keeps its name.
using ThemeValue =
    std::variant<QColor, WidgetStateProperty<QColor>, TextStyle, WidgetStateProperty<TextStyle>,
                 OutlinedBorder, WidgetStateProperty<OutlinedBorder>, EdgeInsets,
                 WidgetStateProperty<EdgeInsets>, BoxConstraints, BorderSide,
                 WidgetStateProperty<BorderSide>, Alignment, Offset, SizeValue,
                 WidgetStateProperty<SizeValue>, Duration, double, WidgetStateProperty<double>,
                 bool, WidgetStateProperty<bool>, WidgetStateProperty<MouseCursor>, MouseCursor,
                 IconGlyph, WidgetStateProperty<IconGlyph>, VisualDensity, std::vector<BoxShadow>,
                 BoxDecoration, ButtonStyle, MenuStyle, BorderRadius, Clip, StrokeCap, TextAlign,
                 DismissDirection, MainAxisAlignment, SliderInteraction, PopupMenuPosition,
                 SnackBarBehavior, NavigationDestinationLabelBehavior, TextCapitalization,
                 Brightness, QString, UnderlineTabIndicator, ColorScheme>;
