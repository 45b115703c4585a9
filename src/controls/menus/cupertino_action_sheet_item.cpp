/*
 * Lays out an iOS-style action sheet. setParts stores the parts, makes them this item's children
 * and sizes the pool of hairline dividers to one per gap between group sections; setColors paints
 * the two rounded backgrounds and the dividers. performLayout stacks the optional centered header,
 * then the actions with hairlines between them inside the group background, then the cancel button
 * in its own box after a gap, with edge padding all round. The intrinsic size methods repeat the
 * same arithmetic without laying anything out, and min equals max.
 */
#include "controls/menus/cupertino_action_sheet_item.h"

#include <algorithm>
#include <cmath>

#include "items/decoration_item.h"
#include "items/fill_item.h"

namespace {

constexpr double kEdgePadding = 8;
constexpr double kCornerRadius = 14;
constexpr double kCancelGap = 8;
constexpr double kHeaderHorizontal = 16;
constexpr double kHeaderVertical = 14;
constexpr double kTitleMessageGap = 4;
// One pixel: a thinner line at a fractional position may not be drawn at all.
constexpr double kHairline = 1;

// The same radius on all four corners, used for both the group and the cancel backgrounds.
BoxDecoration roundedBox(const QColor& color) {
    BoxDecoration box;
    box.color = color;
    box.borderRadius = BorderRadius{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    return box;
}

}  // namespace

CupertinoActionSheetItem::CupertinoActionSheetItem()
    : group_(std::make_unique<DecorationItem>()), cancelBox_(std::make_unique<DecorationItem>()) {
    group_->setParentItem(this);
    // A negative z keeps the backgrounds under the parts, which are children of the same item.
    group_->setZ(-1);
    cancelBox_->setParentItem(this);
    cancelBox_->setZ(-1);
}

CupertinoActionSheetItem::~CupertinoActionSheetItem() = default;

void CupertinoActionSheetItem::setColors(const QColor& group, const QColor& cancel,
                                         const QColor& divider) {
    group_->setDecoration(roundedBox(group));
    cancelBox_->setDecoration(roundedBox(cancel));
    divider_ = divider;
    // Existing dividers take the new color at once; dividers created later read it from divider_
    // in showDividers.
    for (const auto& line : dividers_) {
        line->setColor(divider);
    }
}

void CupertinoActionSheetItem::setParts(ItemNode title, ItemNode message,
                                        const std::vector<ItemNode>& actions, ItemNode cancel) {
    title_ = title;
    message_ = message;
    actions_ = actions;
    cancel_ = cancel;
    std::vector<ItemNode> children;
    for (const ItemNode& part : {title, message}) {
        if (part) {
            children.push_back(part);
        }
    }
    children.insert(children.end(), actions.begin(), actions.end());
    if (cancel) {
        children.push_back(cancel);
    }
    setItemChildren(ItemNode::of(this), children);
    // Sections are the header (title or message) plus each action; the cancel button sits outside
    // the group. For example, a title and three actions make 4 sections and 3 dividers, and one
    // action with no header makes 0.
    const size_t sections = (hasHeader() ? 1 : 0) + actions.size();
    showDividers(sections > 0 ? sections - 1 : 0);
    markNeedsLayout();
}

void CupertinoActionSheetItem::showDividers(size_t count) {
    // Extra lines are dropped from the back and destroyed, and missing ones are created parented
    // to this item, so the pool ends up holding exactly count lines.
    while (dividers_.size() > count) {
        dividers_.pop_back();
    }
    while (dividers_.size() < count) {
        auto line = std::make_unique<FillItem>();
        line->setParentItem(this);
        line->setColor(divider_);
        dividers_.push_back(std::move(line));
    }
}

QSizeF CupertinoActionSheetItem::performLayout(const BoxConstraints& constraints) {
    // A bounded max width is used whole; when unbounded, the content's max intrinsic width is
    // clamped to the constraints. For example, a maxWidth of 400 gives a group 400 - 2*8 = 384
    // wide.
    const double width = std::isfinite(constraints.maxWidth)
                             ? constraints.maxWidth
                             : constraints.constrainWidth(computeMaxIntrinsicWidth(kUnbounded));
    const double inner = std::max(0.0, width - 2 * kEdgePadding);
    double y = kEdgePadding;
    const double groupTop = y;
    size_t divider = 0;
    // Places the next pooled divider at y, if one is left, and always advances y by one hairline,
    // so the height still matches the intrinsic height computation.
    const auto hairline = [&] {
        if (divider < dividers_.size()) {
            dividers_[divider]->setPosition({kEdgePadding, y});
            dividers_[divider]->setSize({inner, kHairline});
            ++divider;
        }
        y += kHairline;
    };
    if (hasHeader()) {
        // Title and message wrap within the group width less 16 on each side, and each is centered
        // horizontally in the group.
        const double textWidth = std::max(0.0, inner - 2 * kHeaderHorizontal);
        y += kHeaderVertical;
        bool first = true;
        for (const ItemNode& text : {title_, message_}) {
            if (!text) {
                continue;
            }
            // The 4-point gap goes only between title and message, never before whichever text
            // comes first.
            y += first ? 0 : kTitleMessageGap;
            const QSizeF size = text.node->layout(BoxConstraints::loose({textWidth, kUnbounded}));
            text.node->setOffset({kEdgePadding + (inner - size.width()) / 2, y});
            y += size.height();
            first = false;
        }
        y += kHeaderVertical;
    }
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A hairline separates each action from the section above it, either the header or the
        // previous action; the first action gets none when there is no header.
        if (i > 0 || hasHeader()) {
            hairline();
        }
        // Actions fill the group width exactly and take whatever height they need.
        const QSizeF size = actions_[i].node->layout(BoxConstraints{inner, inner, 0, kUnbounded});
        actions_[i].node->setOffset({kEdgePadding, y});
        y += size.height();
    }
    const bool withGroup = hasHeader() || !actions_.empty();
    group_->setVisible(withGroup);
    // The group background spans from the top padding to the end of the last section, and it is
    // hidden when there is neither a header nor an action.
    group_->setPosition({kEdgePadding, groupTop});
    group_->setSize({inner, y - groupTop});
    if (cancel_) {
        // The 8-point gap appears only when a group sits above; a lone cancel button starts right
        // at the top padding.
        y += withGroup ? kCancelGap : 0;
        const QSizeF size = cancel_.node->layout(BoxConstraints{inner, inner, 0, kUnbounded});
        cancel_.node->setOffset({kEdgePadding, y});
        cancelBox_->setPosition({kEdgePadding, y});
        cancelBox_->setSize(size);
        y += size.height();
    }
    cancelBox_->setVisible(static_cast<bool>(cancel_));
    // Bottom edge padding closes the sheet, and the result is clamped to the constraints.
    return constraints.constrain({width, y + kEdgePadding});
}

double CupertinoActionSheetItem::computeMinIntrinsicWidth(double height) const {
    return computeMaxIntrinsicWidth(height);
}

double CupertinoActionSheetItem::computeMaxIntrinsicWidth(double height) const {
    double widest = 0;
    // Header texts count with their 16-point padding on both sides, and actions and cancel count
    // bare because they fill the group; the edge padding on both sides is added at the end.
    for (const ItemNode& text : {title_, message_}) {
        if (text) {
            widest = std::max(widest, text.node->maxIntrinsicWidth(height) + 2 * kHeaderHorizontal);
        }
    }
    for (const ItemNode& action : actions_) {
        widest = std::max(widest, action.node->maxIntrinsicWidth(height));
    }
    if (cancel_) {
        widest = std::max(widest, cancel_.node->maxIntrinsicWidth(height));
    }
    return widest + 2 * kEdgePadding;
}

double CupertinoActionSheetItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double CupertinoActionSheetItem::computeMaxIntrinsicHeight(double width) const {
    const double inner = std::max(0.0, width - 2 * kEdgePadding);
    double height = 2 * kEdgePadding;
    if (hasHeader()) {
        // Mirrors performLayout: two header paddings, plus the title-message gap only when both
        // texts exist.
        height += 2 * kHeaderVertical + (title_ && message_ ? kTitleMessageGap : 0);
        for (const ItemNode& text : {title_, message_}) {
            if (text) {
                height += text.node->maxIntrinsicHeight(inner - 2 * kHeaderHorizontal);
            }
        }
    }
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Each action adds a hairline when something sits above it, as in layout.
        height +=
            actions_[i].node->maxIntrinsicHeight(inner) + (i > 0 || hasHeader() ? kHairline : 0);
    }
    if (cancel_) {
        // The cancel button adds the gap only when a group is present above it.
        height += cancel_.node->maxIntrinsicHeight(inner) +
                  (hasHeader() || !actions_.empty() ? kCancelGap : 0);
    }
    return height;
}
