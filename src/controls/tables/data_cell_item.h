#pragma once

#include <QBasicTimer>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <optional>

#include "items/layout_item.h"
#include "layout/layout_types.h"

// What the pointer does on a cell, as the cell reports it. Unset callbacks are not listened
// for; a cell without any lets presses through to its row.
struct DataCellGestures {
    std::function<void()> onTap;
    std::function<void()> onDoubleTap;
    std::function<void()> onLongPress;
    // A press that will not end as a tap: moved away, released outside, or held long.
    std::function<void()> onTapCancel;
    // `kind`: the pointer's kind name; positions local to the cell and in the window.
    std::function<void(const std::optional<QString>& kind, QPointF local, QPointF scene)> onTapDown;

    bool any() const { return onTap || onDoubleTap || onLongPress || onTapCancel || onTapDown; }
};

// One cell of a table row (or the heading): its content between a start and an end padding,
// at the start, the end (numeric columns) or the centre, centred across; the cell takes the
// width and height the row gives it and recognises the cell's taps, double taps and long
// presses over all of it.
class DataCellItem final : public LayoutItem<LayoutBox> {
public:
    static constexpr int kLongPressMs = 500;
    // A second press within this time is a double tap; a cell that listens for double taps
    // reports a single tap only once it has passed.
    static constexpr int kDoubleTapMs = 300;
    static constexpr double kTouchSlop = 18;

    DataCellItem();
    ~DataCellItem() override;

    // The content's item, or none.
    void setContent(ItemNode content);
    void setPadding(double start, double end);
    void setAlignment(MainAxisAlignment alignment);
    void setGestures(DataCellGestures gestures);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void timerEvent(QTimerEvent* event) override;

private:
    double horizontalPadding() const { return start_ + end_; }
    void cancelPress();

    ItemNode content_;
    // The content's item goes with its control, which may be before the cell.
    QPointer<QQuickItem> contentItem_;
    double start_ = 0;
    double end_ = 0;
    MainAxisAlignment alignment_ = MainAxisAlignment::Start;
    DataCellGestures gestures_;
    QBasicTimer longPress_;
    QBasicTimer doubleTap_;
    QPointF pressAt_;
    bool pressed_ = false;
    // The press is the second of a double tap.
    bool secondPress_ = false;
};
