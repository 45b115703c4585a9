#pragma once

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

#include "items/pressable_item.h"
#include "style/geometry.h"

class DecorationItem;
template <typename T>
class AnimatedValue;

// How an iOS-style segmented control draws.
struct CupertinoSegmentsLook {
    // Sliding: a track with a raised thumb that slides to the chosen segment. Otherwise: an
    // outlined bar whose chosen segment is filled.
    bool sliding = false;
    // Segments as wide as their content, else all as wide as the widest.
    bool proportionalWidth = false;
    EdgeInsets padding;
    QColor track;    // sliding: the track; otherwise: the unchosen segments' fill
    QColor thumb;    // sliding: the thumb; otherwise: the chosen segment's fill
    QColor border;   // the bar's outline and the dividers (not sliding)
    QColor pressed;  // the fill of a pressed, unchosen segment (not sliding)
    bool operator==(const CupertinoSegmentsLook&) const = default;
};

// The segments of an iOS-style segmented control, the child controls laid out in a row of
// cells, with the chosen one marked. A tap on a cell reports its index.
class CupertinoSegmentsItem final : public PressableItem<LayoutBox> {
public:
    CupertinoSegmentsItem();
    ~CupertinoSegmentsItem() override;

    void setLook(const CupertinoSegmentsLook& look);
    // None marks no segment.
    void setSelectedIndex(std::optional<int> index);
    // None: the control takes no input.
    void setOnChoose(std::function<void(int index)> onChoose);

    std::optional<int> selectedIndex() const { return selected_; }
    // The cell of segment `index` after the last layout, in the item's coordinates.
    QRectF cellRect(int index) const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;

private:
    int indexAt(QPointF point) const;
    void placeMarks();
    QMarginsF cellPadding() const;

    CupertinoSegmentsLook look_;
    std::optional<int> selected_;
    std::optional<int> pressed_;  // the cell shown pressed
    int tapIndex_ = -1;           // the cell the current press began in
    std::function<void(int)> onChoose_;
    std::vector<QRectF> cells_;
    std::unique_ptr<DecorationItem> background_;
    std::vector<std::unique_ptr<DecorationItem>> fills_;  // per cell, not sliding
    std::unique_ptr<DecorationItem> thumb_;
    // The thumb's left edge, sliding to each new choice.
    std::unique_ptr<AnimatedValue<double>> thumbX_;
};
