/*
 * Builds the geometry of a banner surface: an optional leading part, an optional content part and
 * any number of actions, drawn over a background box with a one-unit divider line along its
 * bottom. setParts records the parts, makes them this item's children and asks for a new layout.
 * setLayout stores the spacing settings and recolours the divider. performLayout measures the
 * actions first, then decides whether a lone action sits beside the content or whether the actions
 * go in a bar underneath, and places everything inside the margin.
 */
#include "controls/overlays/banner_item.h"

#include <algorithm>

#include "items/decoration_item.h"

namespace {

// Around the actions' row, and between actions.
constexpr double kActionsPadding = 8;
constexpr double kActionSpacing = 8;

}  // namespace

BannerItem::BannerItem()
    : background_(std::make_unique<DecorationItem>()),
      divider_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    // z of -1 keeps the background drawn under the parts, which are added as later children.
    background_->setZ(-1);
    divider_->setParentItem(this);
    // Takes presses of every mouse button, so presses on the banner stop at it instead of reaching
    // the page below.
    setAcceptedMouseButtons(Qt::AllButtons);
}

BannerItem::~BannerItem() = default;

void BannerItem::setDecoration(const BoxDecoration& decoration) {
    background_->setDecoration(decoration);
}

void BannerItem::setLayout(const BannerLayout& layout) {
    updateSetting(layout_, layout);
    BoxDecoration line;
    // The divider is recoloured on every call, whatever updateSetting decides about the stored
    // layout.
    line.color = layout.divider;
    divider_->setDecoration(line);
}

void BannerItem::setParts(ItemNode leading, ItemNode content,
                          const std::vector<ItemNode>& actions) {
    leading_ = leading;
    content_ = content;
    actions_ = actions;
    std::vector<ItemNode> children;
    // Null parts are left out, so the child order is always the leading part, then the content,
    // then the actions, with only the parts that exist.
    for (const ItemNode& part : {leading, content}) {
        if (part) {
            children.push_back(part);
        }
    }
    children.insert(children.end(), actions.begin(), actions.end());
    setItemChildren(ItemNode::of(this), children);
    markNeedsLayout();
}

QSizeF BannerItem::performLayout(const BoxConstraints& constraints) {
    const EdgeInsets& margin = layout_.margin;
    const EdgeInsets& row = layout_.contentPadding;
    const EdgeInsets& around = layout_.leadingPadding;
    // The usable width inside the side margins, never below 0 when the margins exceed the
    // constraint.
    const double width = std::max(0.0, constraints.maxWidth - margin.left - margin.right);

    // The actions, measured first: beside the content they take their room from it.
    std::vector<QSizeF> sizes;
    // Example: two actions 80 and 100 wide give 2*8 + 80 + 100 + 8 = 204.
    double actionsWidth = actions_.empty() ? 0 : 2 * kActionsPadding;
    double actionsHeight = 0;
    for (const ItemNode& action : actions_) {
        sizes.push_back(action.node->layout(BoxConstraints::loose({width, kUnbounded})));
        actionsWidth += sizes.back().width();
        actionsHeight = std::max(actionsHeight, sizes.back().height());
    }
    if (!actions_.empty()) {
        actionsWidth += kActionSpacing * double(actions_.size() - 1);
    }
    // The side-by-side case needs exactly one action and actionsBelow false; two or more actions
    // always go in the bar underneath.
    const bool beside = !layout_.actionsBelow && actions_.size() == 1;
    const double barHeight = std::max(layout_.minActionBarHeight, actionsHeight);

    const double top = margin.top + row.top;
    double x = margin.left + row.left;
    QSizeF leading;
    if (leading_) {
        leading = leading_.node->layout(BoxConstraints::loose({width, kUnbounded}));
        x += around.left + leading.width() + around.right;
    }
    // The content's right edge; when the action sits beside it, the action's whole width, padding
    // included, is taken from the content.
    const double right = margin.left + width - row.right - (beside ? actionsWidth : 0);
    QSizeF content;
    if (content_) {
        const double inner = std::max(0.0, right - x);
        // The content's width is forced to exactly the room left, so text wraps rather than
        // overflowing into the action.
        content = content_.node->layout(BoxConstraints{inner, inner, 0, kUnbounded});
    }
    // The row is as tall as its tallest member: the content, the leading part with its padding, or
    // the action bar when beside.
    const double rowHeight =
        std::max({content.height(), leading_ ? leading.height() + around.top + around.bottom : 0.0,
                  beside ? barHeight : 0.0});
    if (leading_) {
        leading_.node->setOffset({margin.left + row.left + around.left, top + around.top});
    }
    if (content_) {
        // Beside an action the content is centred in the row; otherwise it hangs from the row's
        // top.
        content_.node->setOffset({x, top + (beside ? (rowHeight - content.height()) / 2 : 0.0)});
    }
    double height = row.top + rowHeight + row.bottom;
    if (!actions_.empty()) {
        // The bar either shares the row's band or starts under the row's bottom padding.
        const double barTop = beside ? top : margin.top + height;
        const double areaHeight = beside ? rowHeight : barHeight;
        // Actions are right-aligned. Example: margin 0, width 400 and actionsWidth 204 place the
        // first at 204, the second at 204+80+8=292, ending 8 short of the edge.
        double ax = margin.left + width - actionsWidth + kActionsPadding;
        for (size_t i = 0; i < actions_.size(); ++i) {
            actions_[i].node->setOffset({ax, barTop + (areaHeight - sizes[i].height()) / 2});
            ax += sizes[i].width() + kActionSpacing;
        }
        if (!beside) {
            height += barHeight;
        }
    }
    // The divider along the bottom.
    divider_->setPosition({margin.left, margin.top + height - 1});
    divider_->setSize({width, 1});
    background_->setPosition({margin.left, margin.top});
    background_->setSize({width, height});
    // The banner claims the full maximum width; its height adds the top and bottom margins back.
    return constraints.constrain({constraints.maxWidth, height + margin.top + margin.bottom});
}
