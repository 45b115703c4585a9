#pragma once

#include <functional>

#include "items/pressable_item.h"
#include "layout/sized_leaf.h"
#include "items/icon_item.h"

// A tappable icon inside a field: the password's reveal eye, the clear button.
class FieldIconButton final : public PressableItem<SizedLeaf> {
public:
    static constexpr double kExtent = 48.0;

    explicit FieldIconButton(double extent = kExtent, double iconSize = IconItem::kDefaultSize)
        : PressableItem<SizedLeaf>() {
        setPreferredSize({extent, extent});
        icon_.setParentItem(this);
        icon_.setIconSize(iconSize);
        // The icon is a layout node: its place is its offset, or the next layout moves it.
        icon_.layout(BoxConstraints::tight({iconSize, iconSize}));
        icon_.setOffset({(extent - iconSize) / 2, (extent - iconSize) / 2});
    }

    void update(const QString& iconName, const QColor& color, std::function<void()> onTap) {
        icon_.setGlyph(parseIcon(iconName));
        icon_.setColor(color);
        PointerCallbacks callbacks;
        callbacks.onTap = std::move(onTap);
        callbacks.clickCursor = true;
        setPointerCallbacks(std::move(callbacks));
    }
    const IconItem& icon() const { return icon_; }

private:
    IconItem icon_;
};

// The eye of a password field: an open eye while the text is hidden, a crossed-out one while
// it is shown.
inline QString revealIconName(bool revealed) {
    return revealed ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
}
