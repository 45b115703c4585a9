/*
 * Builds two bottom bars, each on its own DestinationBarItem: the iOS tab bar and the Material
 * navigation bar. Each build resolves the bar's colors and sizes from the theme and the
 * attributes. It then defines a look callback that styles each destination by its selected and
 * disabled state. The children, the selection settings and that callback go to DestinationViews,
 * whose items become the bar's children. NavigationBarControl hands its build to an owned
 * CupertinoNavigationBarControl while the page design is cupertino, and drops it otherwise.
 */
#include "controls/navigation/navigation_bar_control.h"

#include "controls/core/page_design.h"
#include "controls/navigation/destination_bar_item.h"
#include "controls/navigation/destination_look.h"
#include "controls/navigation/selection_report.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/elevation_tint.h"
#include "style/theme/theme_scope.h"

namespace {

const QString kSelectedLog = QStringLiteral("Selected index: ");

// The iOS tab bar's colors, light and dark.
const QColor kTabBarBackground[] = {QColor::fromRgba(0xF0F9F9F9), QColor::fromRgba(0xF01D1D1D)};
// These pairs are indexed like kTabBarBackground: 0 for light and 1 for dark, as build picks with
// its dark flag.
const QColor kTabBarBorder[] = {QColor::fromRgba(0x4D000000), QColor::fromRgba(0x29000000)};
const QColor kTabInactive[] = {QColor::fromRgba(0xFF999999), QColor::fromRgba(0xFF757575)};
// The hairline: no width, one device pixel.
constexpr double kHairline = 0.5;
constexpr double kTabIconSize = 30;
constexpr double kTabLabelSize = 10;
constexpr int kTabLabelWeight = 500;
constexpr double kTabLabelSpacing = -0.24;

enum class LabelBehavior { alwaysShow, alwaysHide, onlyShowSelected };

// Matching is case-insensitive. An absent or unrecognised value falls back to alwaysShow.
LabelBehavior labelBehavior(const Control& control) {
    const QString name =
        control.attrString(QStringLiteral("labelBehavior")).value_or(QString()).toLower();
    if (name == QStringLiteral("alwayshide")) {
        return LabelBehavior::alwaysHide;
    }
    if (name == QStringLiteral("onlyshowselected")) {
        return LabelBehavior::onlyShowSelected;
    }
    return LabelBehavior::alwaysShow;
}

// The destinations the user may select, and what a selection does.
DestinationViews::Settings selectionSettings(const ControlBuild& build, int selected) {
    DestinationViews::Settings settings;
    settings.selectedIndex = selected;
    // A disabled bar is marked not selectable.
    settings.selectable = !build.disabled();
    // The callback captures the backend by address and the id by value, so it holds nothing of the
    // build object itself. Each selection is reported with the kSelectedLog prefix.
    settings.select = [backend = &build.env.backend, id = build.id()](int index) {
        reportSelection(*backend, id, index, kSelectedLog);
    };
    return settings;
}

// An absent selectedIndex selects 0.
int selectedIndex(const Control& control) {
    return int(control.attrInt(QStringLiteral("selectedIndex"), 0).value_or(0));
}

}  // namespace

// With false, every visible child becomes a destination. NavigationBarControl passes true, so only
// its unnamed children do. The height is fixed, so it is set once here.
CupertinoNavigationBarControl::CupertinoNavigationBarControl(bool unnamedDestinationsOnly)
    : unnamedOnly_(unnamedDestinationsOnly), bar_(std::make_unique<DestinationBarItem>()) {
    bar_->setBarHeight(kHeight);
}

// The bar's children are detached first, so the items held by destinations_ are no longer the
// bar's children when the members are destroyed.
CupertinoNavigationBarControl::~CupertinoNavigationBarControl() {
    setItemChildren(ItemNode::of(bar_.get()), {});
}

ItemNode CupertinoNavigationBarControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // Used as an index into the light/dark color pairs.
    const int dark = theme.theme().brightness == Brightness::dark ? 1 : 0;
    bar_->setBackground(*parseColor(&theme, control.attrString(QStringLiteral("bgColor")),
                                    kTabBarBackground[dark]));
    const std::optional<Border> border = parseBorder(&theme, control, QStringLiteral("border"));
    // Only the top side of a parsed border is drawn. Without a border, the default hairline is
    // used.
    bar_->setLine(border ? border->top : BorderSide{kTabBarBorder[dark], kHairline});
    bar_->setRightToLeft(build.direction() == TextDirection::RightToLeft);

    // activeColor wins. indicatorColor stands in when it is absent, so a Material bar's indicator
    // setting carries over when the bar turns iOS-style.
    std::optional<QString> active = control.attrString(QStringLiteral("activeColor"));
    if (!active) {
        active = control.attrString(QStringLiteral("indicatorColor"));
    }
    const QColor activeColor = *parseColor(&theme, active, theme.theme().cupertino.primaryColor);
    const QColor inactiveColor = *parseColor(
        &theme, control.attrString(QStringLiteral("inactiveColor")), kTabInactive[dark]);
    const double iconSize =
        control.attrDouble(QStringLiteral("iconSize"), kTabIconSize).value_or(kTabIconSize);

    const std::vector<Control> destinations =
        unnamedOnly_ ? unnamedChildren(build) : build.visibleChildren();
    const QColor focusRing = theme.theme().cupertino.primaryColor;
    const auto lookOf = [&](DestinationItem::Look& look, const Control&, bool selected,
                            bool disabled) {
        look.form = DestinationItem::Form::tab;
        look.iconSize = iconSize;
        look.height = kHeight;
        look.labelStyle.size = kTabLabelSize;
        look.labelStyle.weight = kTabLabelWeight;
        look.labelStyle.letterSpacing = kTabLabelSpacing;
        QColor color = selected ? activeColor : inactiveColor;
        if (disabled) {
            color = disabledContent(color);
        }
        // A tab uses one color for its icon and label, active or not. Selection only changes which
        // color that is.
        look.iconColor = look.labelColor = look.activeIconColor = look.activeLabelColor = color;
        look.focusRing = focusRing;
    };
    setItemChildren(ItemNode::of(bar_.get()),
                    destinations_.update(build, destinations,
                                         selectionSettings(build, selectedIndex(control)), lookOf));
    return wrappers_.constrained(build, ItemNode::of(bar_.get()));
}

NavigationBarControl::NavigationBarControl() : bar_(std::make_unique<DestinationBarItem>()) {}

NavigationBarControl::~NavigationBarControl() {
    setItemChildren(ItemNode::of(bar_.get()), {});
}

ItemNode NavigationBarControl::build(const ControlBuild& build) {
    // When the page design resolves to cupertino, the tab bar is built in place of this one, with
    // unnamed destinations only. The delegate is created on first need and kept across builds, so
    // its items persist.
    if (pageDesign(build.adaptive(), pagePlatform(build.env.store)) == PageDesign::cupertino) {
        if (!iosStyle_) {
            iosStyle_ = std::make_unique<CupertinoNavigationBarControl>(true);
        }
        return iosStyle_->build(build);
    }
    // Leaving the cupertino design drops the delegate and its items.
    iosStyle_.reset();
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // The height defaults to kHeight and is applied both to the bar and to each destination's
    // look.
    const double height = control.attrDouble(QStringLiteral("height"), kHeight).value_or(kHeight);
    bar_->setBarHeight(height);
    bar_->setRightToLeft(build.direction() == TextDirection::RightToLeft);
    QColor background = *parseColor(&theme, control.attrString(QStringLiteral("bgColor")),
                                    theme.roleColor(ColorRole::surfaceContainer));
    // The container is its own tone; a tint is the app's choice.
    if (const std::optional<QColor> tint =
            parseColor(&theme, control.attrString(QStringLiteral("surfaceTintColor")))) {
        // A tint is applied only when surfaceTintColor is given. The elevation, defaulting to
        // kBarElevation, is passed along with it.
        const double elevation =
            control.attrDouble(QStringLiteral("elevation"), kBarElevation).value_or(kBarElevation);
        background = applySurfaceTint(background, *tint, elevation);
    }
    bar_->setBackground(background);

    const LabelBehavior labels = labelBehavior(control);
    const MaterialDestinationLook colors = MaterialDestinationLook::from(
        theme, parseColor(&theme, control.attrString(QStringLiteral("indicatorColor"))));
    const auto lookOf = [&](DestinationItem::Look& look, const Control&, bool selected,
                            bool disabled) {
        look.form = DestinationItem::Form::bar;
        look.height = height;
        look.indicatorSize = kBarIndicatorSize;
        // Worked example: with onlyShowSelected, only the selected destination shows its label;
        // with alwaysHide, none does.
        look.showLabel = labels == LabelBehavior::alwaysShow ||
                         (labels == LabelBehavior::onlyShowSelected && selected);
        colors.apply(look, selected, disabled);
    };
    DestinationViews::Settings settings = selectionSettings(build, selectedIndex(control));
    // Only this bar sets the indicator animation; the tab bar's settings leave it at its default.
    settings.indicatorAnimation = indicatorAnimation(control);
    setItemChildren(ItemNode::of(bar_.get()),
                    destinations_.update(build, unnamedChildren(build), settings, lookOf));
    return wrappers_.constrained(build, ItemNode::of(bar_.get()));
}
