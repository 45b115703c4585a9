#include "controls/display/icon_control.h"

#include "controls/core/semantics_label.h"
#include "items/icon_item.h"
#include "style/colors.h"
#include "style/icons.h"
#include "style/theme/theme_scope.h"

void IconControl::update(const ControlBuild& build, IconItem& item) {
    const Control& control = build.control();
    item.setGlyph(parseIcon(control.attrString(QStringLiteral("name"))));
    item.setIconSize(control.attrDouble(QStringLiteral("size")).value_or(IconItem::kDefaultSize));
    // Icons take their own color, else the foreground of an ancestor that has one (a button, an
    // avatar), else the theme's text color.
    const std::optional<QColor> inherited =
        build.inputs.textStyle ? build.inputs.textStyle->color : std::nullopt;
    item.setColor(parseColor(&build.theme, control.attrString(QStringLiteral("color")))
                      .value_or(inherited.value_or(build.theme.roleColor(ColorRole::onSurface))));
    setSemanticsLabel(&item, control.attrString(QStringLiteral("semanticsLabel")),
                      QAccessible::Graphic);
}
