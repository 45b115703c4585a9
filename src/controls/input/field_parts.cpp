/*
 * Helpers for a field's decorator parts. Each part item is created the first time there is content
 * for it and destroyed when the content goes away, so the owner's unique_ptr holds an item only
 * while there is something to show.
 */
#include "controls/input/field_parts.h"

#include "items/icon_item.h"
#include "items/text/text_layout_item.h"

ItemNode textPart(std::unique_ptr<TextLayoutItem>& item, const std::optional<QString>& text,
                  const TextStyle& style) {
    // An empty string counts as no text, so the item is destroyed instead of being laid out empty.
    if (!text || text->isEmpty()) {
        item.reset();
        return {};
    }
    if (!item) {
        item = std::make_unique<TextLayoutItem>();
    }
    item->setText(*text, style);
    return ItemNode::of(item.get());
}

ItemNode iconPart(std::unique_ptr<IconItem>& item, const std::optional<IconGlyph>& glyph,
                  const QColor& color) {
    if (!glyph) {
        item.reset();
        return {};
    }
    if (!item) {
        item = std::make_unique<IconItem>();
    }
    item->setGlyph(glyph);
    item->setColor(color);
    return ItemNode::of(item.get());
}

std::optional<QString> childId(const std::optional<Control>& child) {
    return child ? std::optional<QString>(child->id()) : std::nullopt;
}

QColor withOpacity(QColor color, double opacity) {
    // Scales the existing alpha instead of replacing it: an alpha of 0.5 with an opacity of 0.4
    // gives 0.2.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}
