#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "controls/tables/data_table_look.h"
#include "items/activatable_item.h"

class DecorationItem;
class FocusRingItem;
class IconItem;

// The heading of one column: its label and, for a sortable column, the sort arrow beside it
// (before the label in a numeric column), drawn only while the table is sorted by this column.
// A sortable heading is a button: a click, Space or Enter sorts, Tab reaches it, and it shows
// the state layer and a focus ring.
class DataHeadingItem final : public ActivatableItem {
public:
    DataHeadingItem();
    ~DataHeadingItem() override;

    void setLabel(ItemNode label);
    void setPadding(double start, double end);
    void setAlignment(MainAxisAlignment alignment);
    // None: not sortable (no arrow, no room for one). An unsorted column keeps the arrow's room.
    struct Arrow {
        bool sortable = false;
        bool sorted = false;
        bool ascending = false;
        bool arrowFirst = false;
        QColor color;
        bool operator==(const Arrow&) const = default;
    };
    void setArrow(const Arrow& arrow);
    void setPaint(const DataRowPaint& paint);

    bool showsArrow() const;
    bool arrowPointsUp() const;
    bool showsFocusRing() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicWidth(double height) const override;
    void applyGeometry() override;
    void statesChanged() override;

private:
    double arrowRoom() const;
    void placeDecorations();

    ItemNode label_;
    // The label's item goes with its control, which may be before the heading.
    QPointer<QQuickItem> labelItem_;
    double start_ = 0;
    double end_ = 0;
    MainAxisAlignment alignment_ = MainAxisAlignment::Start;
    Arrow arrow_;
    DataRowPaint paint_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<FocusRingItem> focusRing_;
};
