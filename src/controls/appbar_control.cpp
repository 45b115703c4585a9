/*
 * Builds the app bar on each build call: it reads colors and sizes from the control's attributes,
 * fills the leading, title and action slots, and gives the parts present to one AppBarLayout
 * inside a filled background. Its items are made once and reused; only the back button comes and
 * goes. host_ is a reference that the back button reads when tapped, so the host must outlive the
 * control.
 */
#include "controls/appbar_control.h"

#include "controls/appbar_layout.h"
#include "controls/common/back_button_item.h"
#include "controls/common/filled_item.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"
#include "utils/colors.h"
#include "utils/theme/theme_scope.h"

namespace {

// Keeps the visible children whose name matches, in their order; every match is kept, and no match
// gives an empty list.
std::vector<Control> namedChildren(const ControlBuild& build, const QString& name) {
    std::vector<Control> found;
    for (const Control& child : build.visibleChildren()) {
        if (child.name() == name) {
            found.push_back(child);
        }
    }
    return found;
}

}  // namespace

AppBarControl::AppBarControl(const AppBarHost& host)
    : host_(host),
      bar_(std::make_unique<FilledItem<AppBarLayout>>()),
      leadingBox_(std::make_unique<LayoutItem<PaddingBox>>()),
      titleBox_(std::make_unique<LayoutItem<PaddingBox>>()),
      actions_(std::make_unique<LayoutItem<FlexLayout>>()) {
    // The actions sit in a horizontal row with no gaps that shrinks to its content and centres
    // them vertically.
    FlexSettings row;
    row.direction = Axis::Horizontal;
    row.spacing = 0;
    row.mainAxisSize = MainAxisSize::Min;
    row.crossAxisAlignment = CrossAxisAlignment::Center;
    actions_->setSettings(row);
}

AppBarControl::~AppBarControl() = default;

ItemNode AppBarControl::build(const ControlBuild& build) {
    logBuild("AppBar", build.id());
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const QColor background = *parseColor(&theme, control.attrString(QStringLiteral("bgcolor")),
                                          theme.roleColor(ColorRole::surface));
    const QColor foreground = *parseColor(&theme, control.attrString(QStringLiteral("color")),
                                          theme.roleColor(ColorRole::onSurface));
    // A forced transparency hides the background color but leaves the foreground from "color" in
    // use.
    const bool forceTransparent =
        control.attrBool(QStringLiteral("forceMaterialTransparency"), false).value_or(false);
    bar_->setColor(forceTransparent ? QColor(Qt::transparent) : background);
    bar_->setOpacity(control.attrDouble(QStringLiteral("toolbarOpacity"), 1.0).value_or(1.0));

    AppBarSettings settings;
    // The height comes from the host, which has already read "toolbarHeight", not from this
    // control's attributes.
    settings.toolbarHeight = host_.toolbarHeight;
    settings.leadingWidth = control.attrDouble(QStringLiteral("leadingWidth"), 56).value_or(56);
    settings.titleSpacing = control.attrDouble(QStringLiteral("titleSpacing"), 16).value_or(16);
    settings.centerTitle = control.attrBool(QStringLiteral("centerTitle"), false).value_or(false);
    settings.rightToLeft = build.direction() == TextDirection::RightToLeft;
    bar_->setSettings(settings);

    // The bar's own "disabled" goes to its children, without the inherited flag.
    ControlInputs inputs = build.childInputs();
    inputs.parentDisabled = control.isDisabled();

    const ItemNode leadingNode = leading(build, foreground);
    titleSlot_.updateSingle(build.env, ItemNode::of(titleBox_.get()),
                            build.namedChild(QStringLiteral("title")), inputs);
    const std::vector<Control> actions = namedChildren(build, QStringLiteral("action"));
    actionSlots_.update(build.env, ItemNode::of(actions_.get()), actions, inputs);

    // Only the parts present are set and attached. The title counts as present once its slot holds
    // a child.
    AppBarLayout::Parts parts;
    std::vector<ItemNode> children;
    if (leadingNode) {
        parts.leading = leadingNode.node;
        children.push_back(leadingNode);
    }
    if (titleSlot_.size() > 0) {
        parts.title = titleBox_.get();
        children.push_back(ItemNode::of(titleBox_.get()));
    }
    // The actions row was still updated above, so with no action it is emptied but left out of the
    // bar.
    if (!actions.empty()) {
        parts.actions = actions_.get();
        children.push_back(ItemNode::of(actions_.get()));
    }
    setItemChildren(ItemNode::of(bar_.get()), children);
    bar_->setParts(parts);
    return wrappers_.base(build, ItemNode::of(bar_.get()));
}

// A "leading" child wins; else a back button if "automaticallyImplyLeading" (true by default)
// holds and the host can go back; else nothing, which returns an empty node.
ItemNode AppBarControl::leading(const ControlBuild& build, const QColor& foreground) {
    const std::optional<Control> leading = build.namedChild(QStringLiteral("leading"));
    ControlInputs inputs = build.childInputs();
    inputs.parentDisabled = build.control().isDisabled();
    leadingSlot_.updateSingle(build.env, ItemNode::of(leadingBox_.get()), leading, inputs);
    if (leading) {
        backButton_.reset();
        return ItemNode::of(leadingBox_.get());
    }
    const bool implyLeading =
        build.control().attrBool(QStringLiteral("automaticallyImplyLeading"), true).value_or(true);
    if (!implyLeading || !host_.canGoBack) {
        backButton_.reset();
        return {};
    }
    if (!backButton_) {
        backButton_ = std::make_unique<BackButtonItem>();
    }
    backButton_->setColor(foreground);
    backButton_->setMirrored(build.direction() == TextDirection::RightToLeft);
    // The tap captures the host's address rather than a copy of goBack, so it calls whatever
    // goBack the host holds at tap time, and does nothing while that is empty.
    const AppBarHost* host = &host_;
    PointerCallbacks callbacks;
    callbacks.onTap = [host] {
        if (host->goBack) {
            host->goBack();
        }
    };
    callbacks.clickCursor = true;
    backButton_->setPointerCallbacks(std::move(callbacks));
    return ItemNode::of(backButton_.get());
}
