/*
 * An app bar control fills a bar with a leading part, an optional title and a row of actions, and
 * gives the parts to AppBarLayout. Colors, elevation and size settings come from the control's
 * attributes and from host_, which supplies the toolbar height and whether content is scrolled
 * under the bar. The children get the bar's own disabled flag and a text style built from the
 * theme's role styles in the bar's foreground color.
 */
#include "controls/navigation/appbar_control.h"

#include "controls/core/named_children.h"
#include "controls/navigation/appbar_layout.h"
#include "items/filled_item.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"
#include "style/colors.h"
#include "style/elevation_tint.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

// The bar's style for its title or its actions' text: the theme's `role` style in the bar's
// foreground, under the app's style (the attribute, else the app bar theme's `themeKey`).
TextStyle barTextStyle(const ControlBuild& build, TextThemeRole role, const QColor& foreground,
                       const QString& attribute, ThemeKey<ComponentThemeKind::appBar> themeKey) {
    const ThemeScope& theme = build.theme;
    const ThemedComponent<ComponentThemeKind::appBar> barTheme(theme.theme());
    // The theme's role style, colored with the foreground, is combined with the override: the
    // attribute, else the app bar theme's key.
    return roleTextStyle(
        theme, role, foreground,
        barTheme.ownOr(parseTextStyle(&theme, build.control(), attribute), themeKey));
}

}  // namespace

AppBarControl::AppBarControl(const AppBarHost& host)
    : host_(host),
      bar_(std::make_unique<FilledItem<AppBarLayout>>()),
      titleBox_(std::make_unique<LayoutItem<PaddingBox>>()),
      actions_(std::make_unique<LayoutItem<FlexLayout>>()) {
    actions_->setSettings(appBarActionsRow());
}

AppBarControl::~AppBarControl() = default;

ItemNode AppBarControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // Each color attribute falls back to a theme role color: surface for the background, onSurface
    // for the foreground, surfaceTint for the tint.
    const QColor background = *parseColor(&theme, control.attrString(QStringLiteral("bgcolor")),
                                          theme.roleColor(ColorRole::surface));
    const QColor foreground = *parseColor(&theme, control.attrString(QStringLiteral("color")),
                                          theme.roleColor(ColorRole::onSurface));
    const bool forceTransparent =
        control.attrBool(QStringLiteral("forceMaterialTransparency"), false).value_or(false);
    // Content scrolled under the bar raises it to its "elevationOnScroll".
    const double elevation =
        host_.scrolledUnder
            ? control.attrDouble(QStringLiteral("elevationOnScroll"), kScrolledUnderElevation)
                  .value_or(kScrolledUnderElevation)
            : control.attrDouble(QStringLiteral("elevation"), 0).value_or(0);
    const QColor tint = *parseColor(&theme, control.attrString(QStringLiteral("surfaceTintColor")),
                                    theme.roleColor(ColorRole::surfaceTint));
    // The tint is mixed into the background by elevation. "forceMaterialTransparency" replaces the
    // whole color with transparent.
    bar_->setColor(forceTransparent ? QColor(Qt::transparent)
                                    : applySurfaceTint(background, tint, elevation));
    bar_->setOpacity(control.attrDouble(QStringLiteral("toolbarOpacity"), 1.0).value_or(1.0));

    AppBarSettings settings;
    settings.toolbarHeight = host_.toolbarHeight;
    // Without attributes, the leading width is 56, the title spacing 16, and the title is not
    // centered. The toolbar height always comes from the host.
    settings.leadingWidth = control.attrDouble(QStringLiteral("leadingWidth"), 56).value_or(56);
    settings.titleSpacing = control.attrDouble(QStringLiteral("titleSpacing"), 16).value_or(16);
    settings.centerTitle = control.attrBool(QStringLiteral("centerTitle"), false).value_or(false);
    settings.rightToLeft = build.direction() == TextDirection::RightToLeft;
    bar_->setSettings(settings);

    // The bar's own "disabled" goes to its children, without the inherited flag.
    ControlInputs inputs = build.childInputs();
    inputs.parentDisabled = control.isDisabled();

    // Text in the leading and action controls is in the bar's toolbar style.
    ControlInputs toolbarInputs = inputs;
    toolbarInputs.textStyle =
        barTextStyle(build, TextThemeRole::bodyMedium, foreground,
                     QStringLiteral("toolbarTextStyle"), "toolbar_text_style");
    // The leading part is built with the toolbar text style. Its node may be empty, in which case
    // the layout gets no leading part.
    const ItemNode leadingNode = leading_.update(build, toolbarInputs, host_, foreground);
    // A title without a style of its own is a title: the title-large type in the foreground.
    ControlInputs titleInputs = inputs;
    titleInputs.textStyle = barTextStyle(build, TextThemeRole::titleLarge, foreground,
                                         QStringLiteral("titleTextStyle"), "title_text_style");
    // The title slot fills titleBox_ with the first "title" child, if any. The box is added to the
    // bar only when the slot holds something.
    titleSlot_.updateSingle(build.env, ItemNode::of(titleBox_.get()),
                            build.namedChild(QStringLiteral("title")), titleInputs);
    const std::vector<Control> actions = namedChildren(build, {QStringLiteral("action")});
    actionSlots_.update(build.env, ItemNode::of(actions_.get()), actions, toolbarInputs);

    AppBarLayout::Parts parts;
    std::vector<ItemNode> children;
    // children and parts list the same nodes, so the layout is only told about items that are
    // actually in the bar.
    if (leadingNode) {
        parts.leading = leadingNode.node;
        children.push_back(leadingNode);
    }
    if (titleSlot_.size() > 0) {
        parts.title = titleBox_.get();
        children.push_back(ItemNode::of(titleBox_.get()));
    }
    if (!actions.empty()) {
        parts.actions = actions_.get();
        children.push_back(ItemNode::of(actions_.get()));
    }
    // The children are attached before setParts, so each part the layout receives is already a
    // child of the bar.
    setItemChildren(ItemNode::of(bar_.get()), children);
    bar_->setParts(parts);
    return wrappers_.base(build, ItemNode::of(bar_.get()));
}
