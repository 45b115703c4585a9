#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "controls/tiles/tile_look.h"
#include "items/activatable_item.h"
#include "style/decoration.h"
#include "style/enumerations.h"

class DecorationItem;
class FocusRingItem;

// The row of a list tile: a leading part, the title over the subtitle, the iOS-style
// additional info and a trailing part, on the tile's background, with the ink of its
// interaction states and a focus ring. It behaves like a desktop button (`ActivatableItem`)
// while the tile is clickable; a tile that is not still takes focus, so that it can report it.
//
// The tile takes the width it is offered. Its height is the form's minimum for one, two or
// three lines, or what its parts need with the minimum vertical padding around the texts.
class TileItem final : public ActivatableItem {
public:
    using LookResolver = std::function<TileLook(WidgetStates)>;

    // The parts' items and nodes; any may be empty.
    struct Parts {
        ItemNode leading;
        ItemNode title;
        ItemNode subtitle;
        ItemNode additionalInfo;
        ItemNode trailing;
        bool operator==(const Parts&) const = default;
    };

    struct Layout {
        TileForm form = TileForm::material;
        TileMetrics metrics;
        bool threeLine = false;
        std::optional<double> minHeight;
        ListTileTitleAlignment titleAlignment = ListTileTitleAlignment::threeLine;
        bool rightToLeft = false;
        bool operator==(const Layout&) const = default;
    };

    TileItem();
    ~TileItem() override;

    void setParts(const Parts& parts);
    void setLayout(const Layout& layout);
    void setResolver(LookResolver resolver);
    // None: the form's own corners (square, or the notched form's rounded ones).
    void setShape(std::optional<OutlinedBorder> shape);
    void setSelected(bool selected);
    // The tile's "disabled": shown in the look. Without activation it is not disabled by
    // itself: an enabled tile without a click still takes focus.
    void setDisabled(bool disabled);
    void setFocusRingColor(const QColor& color);
    void setAccessibleName(const QString& name);
    // The cursor over a clickable tile; none: the pointing hand.
    using ActivatableItem::setClickCursor;

    const TileLook& look() const { return look_; }
    bool showsFocusRing() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;
    void statesChanged() override;

private:
    WidgetStates lookStates(WidgetStates states) const;
    double minimumHeight() const;
    double intrinsicWidth(bool maximum, double height) const;
    void placeDecorations();

    Parts parts_;
    Layout layout_;
    LookResolver resolver_;
    TileLook look_;
    std::optional<OutlinedBorder> shape_;
    QColor focusRingColor_;
    bool disabled_ = false;
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<FocusRingItem> focusRing_;
};
