#include "controls/icon_control.h"

#include "controls/common/semantics_label.h"
#include "utils/colors.h"
#include "utils/icons.h"
#include "utils/theme/theme_scope.h"
#include "widgets/icon_item.h"

IconControl::IconControl() : icon_(std::make_unique<IconItem>()) {}

IconControl::~IconControl() = default;

ItemNode IconControl::build(const ControlBuild& build) {
    logBuild("Icon", build.id());
    const Control& control = build.control();
    icon_->setGlyph(parseIcon(control.attrString(QStringLiteral("name"))));
    icon_->setIconSize(control.attrDouble(QStringLiteral("size")).value_or(IconItem::kDefaultSize));
    // Icons take their own color, else the foreground of an ancestor that has one (a button, an
    // avatar), else the theme's text color.
    const std::optional<QColor> inherited =
        build.inputs.textStyle ? build.inputs.textStyle->color : std::nullopt;
    icon_->setColor(parseColor(&build.theme, control.attrString(QStringLiteral("color")))
                        .value_or(inherited.value_or(build.theme.roleColor(ColorRole::onSurface))));
    setSemanticsLabel(icon_.get(), control.attrString(QStringLiteral("semanticsLabel")),
                      QAccessible::Graphic);
    return wrappers_.constrained(build, ItemNode::of(icon_.get()));
}
