/*
 * Lays out an iOS-style alert surface: a rounded background, a header holding the title and
 * content, and the actions separated by one-unit hairlines. setColors and setParts feed
 * performLayout, which stacks the header, then chooses between two side-by-side actions and one
 * row per action. Hairlines are made on demand by hairline(), kept across layouts, and hidden when
 * unused. applyGeometry keeps the background the size of the item.
 */
#include "controls/overlays/cupertino_dialog_item.h"

#include <algorithm>

#include "items/fill_item.h"
#include "items/decoration_item.h"

namespace {

// The header's room: 20 at the sides, 19 above the title, 20 under the content.
constexpr double kSidePadding = 20;
constexpr double kTopPadding = 19;
constexpr double kBottomPadding = 20;
constexpr double kTitleContentGap = 2;
constexpr double kActionHeight = 45;
// One pixel: thinner lines vanish on screens of one pixel per point.
constexpr double kHairline = 1;

}  // namespace

CupertinoDialogItem::CupertinoDialogItem() : background_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    background_->setZ(-1);
    setAcceptedMouseButtons(Qt::AllButtons);
}

CupertinoDialogItem::~CupertinoDialogItem() = default;

void CupertinoDialogItem::setColors(const QColor& background, const QColor& divider) {
    BoxDecoration decoration;
    decoration.color = background;
    // All four corners use the 14-unit radius.
    decoration.borderRadius =
        BorderRadius{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    background_->setDecoration(decoration);
    divider_ = divider;
    // Lines made earlier are recoloured too; lines made later take divider_ in hairline().
    for (const auto& line : hairlines_) {
        line->setColor(divider);
    }
}

void CupertinoDialogItem::setParts(ItemNode title, ItemNode content,
                                   const std::vector<ItemNode>& actions) {
    title_ = title;
    content_ = content;
    actions_ = actions;
    std::vector<ItemNode> children;
    for (const ItemNode& part : {title, content}) {
        if (part) {
            children.push_back(part);
        }
    }
    children.insert(children.end(), actions.begin(), actions.end());
    setItemChildren(ItemNode::of(this), children);
    markNeedsLayout();
}

FillItem& CupertinoDialogItem::hairline(size_t index) {
    // Grows the list up to the index asked for; lines are never removed, only hidden after layout.
    while (hairlines_.size() <= index) {
        auto line = std::make_unique<FillItem>();
        line->setParentItem(this);
        line->setColor(divider_);
        hairlines_.push_back(std::move(line));
    }
    return *hairlines_[index];
}

QSizeF CupertinoDialogItem::performLayout(const BoxConstraints& constraints) {
    // 270 wide unless the constraints force otherwise.
    const double width = std::clamp(kWidth, constraints.minWidth, constraints.maxWidth);
    const double inner = std::max(0.0, width - 2 * kSidePadding);
    double y = 0;
    // The header and its padding exist only when there is a title or content; otherwise the
    // actions start at y 0.
    if (title_ || content_) {
        y = kTopPadding;
        for (const ItemNode& part : {title_, content_}) {
            if (!part) {
                continue;
            }
            // The 2-unit gap is added only between a title and a content, never above a lone
            // content.
            if (part == content_ && title_) {
                y += kTitleContentGap;
            }
            const QSizeF size = part.node->layout(BoxConstraints::loose({inner, kUnbounded}));
            part.node->setOffset({(width - size.width()) / 2, y});
            y += size.height();
        }
        y += kBottomPadding;
    }
    size_t lines = 0;
    // Side by side needs exactly two actions whose widest form at 45 tall fits half of the width
    // minus a hairline, e.g. half = (270 - 1) / 2 = 134.5.
    const bool sideBySide = actions_.size() == 2 && [&] {
        const double half = (width - kHairline) / 2;
        return std::all_of(actions_.begin(), actions_.end(), [half](const ItemNode& action) {
            return action.node->maxIntrinsicWidth(kActionHeight) <= half;
        });
    }();
    if (sideBySide) {
        const double half = (width - kHairline) / 2;
        // The top separator is hidden when there is no header above it (y is still 0).
        hairline(lines++).setVisible(y > 0);
        hairlines_[0]->setPosition({0, y});
        hairlines_[0]->setSize({width, kHairline});
        y += kHairline;
        double height = kActionHeight;
        for (const ItemNode& action : actions_) {
            // Both buttons are measured, then laid out tight at the taller height (at least 45),
            // so the two cells match.
            height = std::max(
                height, action.node->layout(BoxConstraints{half, half, kActionHeight, kUnbounded})
                            .height());
        }
        for (size_t i = 0; i < 2; ++i) {
            actions_[i].node->layout(BoxConstraints::tight({half, height}));
            actions_[i].node->setOffset({i == 0 ? 0 : half + kHairline, y});
        }
        FillItem& middle = hairline(lines++);
        middle.setVisible(true);
        // The vertical line sits between the cells, at x = half, across the buttons' height.
        middle.setPosition({half, y});
        middle.setSize({kHairline, height});
        y += height;
    } else {
        for (const ItemNode& action : actions_) {
            FillItem& line = hairline(lines++);
            // The first action's line is hidden when no header precedes it; every later one shows.
            line.setVisible(y > 0);
            line.setPosition({0, y});
            line.setSize({width, kHairline});
            y += kHairline;
            const QSizeF size =
                action.node->layout(BoxConstraints{width, width, kActionHeight, kUnbounded});
            action.node->setOffset({0, y});
            y += size.height();
        }
    }
    // Lines left over from a layout with more actions stay hidden.
    for (size_t i = lines; i < hairlines_.size(); ++i) {
        hairlines_[i]->setVisible(false);
    }
    // A dialog taller than the allowed height is cut to it and clipped, rather than spilling past.
    const double height = std::min(y, constraints.maxHeight);
    setClip(y > constraints.maxHeight);
    return constraints.constrain({width, height});
}

void CupertinoDialogItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    // Sizes the background after the base class applies the item's geometry, so it covers the
    // whole final box.
    background_->setSize(LayoutBox::size());
}
