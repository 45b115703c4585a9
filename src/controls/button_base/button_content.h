#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "controls/button_base/button_look.h"
#include "controls/core/child_slots.h"
#include "items/layout_item.h"
#include "layout/flex_layout.h"
#include "style/icons.h"

class IconItem;
class TextLayoutItem;

// What a button shows inside its body: a row of an icon and a text, or a child control. The
// icon and text take the colors, sizes and text style of the body's look.
class ButtonContent {
public:
    // The gap between the icon and the text.
    static constexpr double kIconGap = 8;

    ButtonContent();
    ~ButtonContent();
    ButtonContent(const ButtonContent&) = delete;
    ButtonContent& operator=(const ButtonContent&) = delete;

    ItemNode node();
    // Either may be absent; an absent text shows no text item at all.
    void showIconAndText(std::optional<IconGlyph> icon, std::optional<QString> text,
                         TextDirection direction);
    void showChild(ControlEnvironment& env, const Control& child, const ControlInputs& inputs);
    void applyLook(const ButtonLook& look);

    const TextLayoutItem* text() const { return text_.get(); }
    const IconItem* icon() const { return icon_.get(); }

private:
    void ensureIcon();
    void ensureText();

    std::unique_ptr<LayoutItem<FlexLayout>> row_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<TextLayoutItem> text_;
    QString textValue_;
    ChildSlots child_;
    ControlEnvironment* env_ = nullptr;
    bool showsChild_ = false;
    ButtonLook look_;
};
