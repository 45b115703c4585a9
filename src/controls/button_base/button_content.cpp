/*
 * Holds a flex row that shows either an icon and a text, each item made on first use, or one child
 * control in a ChildSlots. The latest look is kept so items made later start with its sizes and
 * colors, and the environment from showChild is kept so a later switch to icon and text can empty
 * the child slot.
 */
#include "controls/button_base/button_content.h"

#include "items/icon_item.h"
#include "items/text/text_layout_item.h"

ButtonContent::ButtonContent() : row_(std::make_unique<LayoutItem<FlexLayout>>()) {
    FlexSettings settings;
    settings.mainAxisSize = MainAxisSize::Min;
    settings.spacing = kIconGap;
    row_->setSettings(settings);
}

ButtonContent::~ButtonContent() = default;

ItemNode ButtonContent::node() {
    return ItemNode::of(row_.get());
}

void ButtonContent::showIconAndText(std::optional<IconGlyph> icon, std::optional<QString> text,
                                    TextDirection direction) {
    // Leaving child mode empties the child slot, using the environment stored by showChild.
    if (showsChild_ && env_ != nullptr) {
        child_.update(*env_, node(), {}, {});
    }
    showsChild_ = false;
    FlexSettings settings = row_->settings();
    settings.textDirection = direction;
    row_->setSettings(settings);
    std::vector<ItemNode> items;
    if (icon) {
        ensureIcon();
        icon_->setGlyph(icon);
        items.push_back(ItemNode::of(icon_.get()));
    }
    if (text) {
        ensureText();
        // The text is set again only when it changes; style changes arrive through applyLook.
        if (*text != textValue_) {
            textValue_ = *text;
            text_->setText(textValue_, look_.textStyle);
            text_->setColor(look_.foreground);
        }
        items.push_back(ItemNode::of(text_.get()));
    }
    // An absent icon or text leaves the row, but its item is kept for reuse.
    setItemChildren(node(), items);
}

void ButtonContent::showChild(ControlEnvironment& env, const Control& child,
                              const ControlInputs& inputs) {
    showsChild_ = true;
    env_ = &env;
    child_.updateSingle(env, node(), child, inputs);
}

void ButtonContent::ensureIcon() {
    if (!icon_) {
        icon_ = std::make_unique<IconItem>();
        icon_->setIconSize(look_.iconSize);
        icon_->setColor(look_.iconColor);
    }
}

void ButtonContent::ensureText() {
    if (!text_) {
        text_ = std::make_unique<TextLayoutItem>();
        ParagraphStyle paragraph;
        paragraph.softWrap = false;
        text_->setParagraphStyle(paragraph);
    }
}

void ButtonContent::applyLook(const ButtonLook& look) {
    // Compared before look_ is overwritten: the text is set again only for a new style, its color
    // always.
    const bool styleChanged = !(look.textStyle == look_.textStyle);
    look_ = look;
    if (icon_) {
        icon_->setIconSize(look.iconSize);
        icon_->setColor(look.iconColor);
    }
    if (text_) {
        if (styleChanged) {
            text_->setText(textValue_, look.textStyle);
        }
        text_->setColor(look.foreground);
    }
}
