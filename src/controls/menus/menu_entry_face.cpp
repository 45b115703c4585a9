/*
 * Builds the face that menu entries share: a button body in the menu item look, whose content is a
 * row of the leading part, label, trailing part and an optional arrow. update has to run first,
 * because it sets the style resolver, the text direction and the three child nodes that placeParts
 * hands to the row. setArrowShown can follow at any time and places the parts again only when its
 * flag changes. The arrow item is created the first time it is shown and is kept from then on.
 */
#include "controls/menus/menu_entry_face.h"

#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_style_resolver.h"
#include "controls/menus/menu_entry_row.h"
#include "items/icon_item.h"
#include "style/icons.h"

MenuEntryFace::MenuEntryFace()
    : body_(std::make_unique<ButtonBodyItem>()), row_(std::make_unique<MenuEntryRow>()) {}

MenuEntryFace::~MenuEntryFace() = default;

void MenuEntryFace::update(const ControlBuild& build) {
    body_->setResolver(
        ButtonStyleResolver::forControl(ButtonKind::menuItem, build.theme, build.control()));
    direction_ = build.direction();
    row_->setDirection(direction_);

    // The label takes the entry's text style; the icons beside it the icon color.
    ControlInputs labelInputs = build.childInputs();
    labelInputs.textStyle = body_->childTextStyle(build.disabled());
    // The icons copy the label's inputs, so their text style matches the label's in everything
    // except the color.
    ControlInputs iconInputs = labelInputs;
    iconInputs.textStyle->color = body_->look().iconColor;
    leadingNode_ =
        leading_.update(build.env, build.namedChild(QStringLiteral("leading")), iconInputs);
    labelNode_ = label_.update(build.env, build.namedChild(QStringLiteral("content")), labelInputs);
    trailingNode_ =
        trailing_.update(build.env, build.namedChild(QStringLiteral("trailing")), iconInputs);
    // The arrow may not exist yet, hence the check; an arrow created later takes the current icon
    // color in placeParts.
    body_->setOnLookChanged([this](const ButtonLook& look) {
        if (arrow_) {
            arrow_->setColor(look.iconColor);
        }
    });
    placeParts();
    body_->setContent(ItemNode::of(row_.get()));
}

void MenuEntryFace::setArrowShown(bool shown) {
    if (shown == arrowShown_) {
        return;
    }
    arrowShown_ = shown;
    placeParts();
}

void MenuEntryFace::placeParts() {
    // Once created, the arrow is kept; when it is hidden again it is just not handed to the row.
    if (arrowShown_ && !arrow_) {
        arrow_ = std::make_unique<IconItem>();
        arrow_->setColor(body_->look().iconColor);
    }
    if (arrow_) {
        // The glyph is set on every placement, so a change of direction flips the arrow: it points
        // left in right-to-left text.
        arrow_->setGlyph(parseIcon(direction_ == TextDirection::RightToLeft
                                       ? QStringLiteral("arrow_left")
                                       : QStringLiteral("arrow_right")));
    }
    row_->setParts(leadingNode_, labelNode_, trailingNode_,
                   arrowShown_ ? ItemNode::of(arrow_.get()) : ItemNode{});
}
