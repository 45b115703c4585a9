#pragma once

#include <QColor>
#include <QString>
#include <variant>
#include <vector>

#include "utils/brightness.h"
#include "utils/button_style.h"
#include "utils/color_scheme.h"
#include "utils/decoration.h"
#include "utils/enumerations.h"
#include "utils/geometry.h"
#include "utils/icons.h"
#include "utils/menu_style.h"
#include "utils/mouse_cursor.h"
#include "utils/text_style.h"
#include "utils/widget_state.h"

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
