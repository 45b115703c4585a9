#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "items/layout_item.h"
#include "items/painted_picture.h"
#include "style/decoration.h"
#include "style/text_style.h"

class DecorationItem;

// How a picker dialog takes its value: on its own picker (the calendar, the dial) or typed, and
// whether the user may switch between the two.
enum class PickerEntry { picker, input, pickerOnly, inputOnly };

// A part of a picker dialog that takes a click (a day, a year, an arrow, a button). The pointer
// over it lays its state layer over it, a press a stronger one.
struct PickerTarget {
    // Names the part, for the focus ring and for tests ("day:2024-05-03", "confirm").
    QString key;
    QRectF rect;
    // Corners of the state layer; half the shorter side makes a circle or a stadium.
    double radius = 0;
    QColor stateLayer;
    std::function<void()> activate;
};

// The colors and type every picker dialog shares.
struct PickerDialogLook {
    BoxDecoration surface;
    QColor primary;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor divider;
    QColor focusRing;
    TextStyle buttonLabel;
};

// The surface of a Material picker dialog, drawn in one picture: the picker's parts, and its
// Cancel and OK buttons at the bottom end. The pointer and the keyboard act on the parts the
// picker names as targets; Enter confirms. What the picker shows is its own (`paintContent`).
class PickerDialogItem : public LayoutItem<LayoutBox> {
public:
    PickerDialogItem();
    ~PickerDialogItem() override;

    void setLook(const PickerDialogLook& look);
    void setButtonTexts(const QString& cancel, const QString& confirm);
    // Runs when a button (or Enter) finishes the dialog: true for OK.
    void setOnFinished(std::function<void(bool confirmed)> onFinished) {
        onFinished_ = std::move(onFinished);
    }

    // Runs when the user switches between the picker and typing; true for typing.
    void setOnEntrySwitched(std::function<void(bool typed)> onSwitched) {
        onEntrySwitched_ = std::move(onSwitched);
    }
    bool showsInput() const { return typing_; }

    // Where the target `key` is, in this item; empty when it is not shown.
    QRectF targetRect(const QString& key) const;
    QString hoveredKey() const { return hovered_; }

protected:
    // The size of the whole dialog.
    virtual QSizeF dialogSize() const = 0;
    virtual void paintContent(QPainter& painter) = 0;
    // The picker's targets (the buttons are added after them).
    virtual std::vector<PickerTarget> contentTargets() = 0;
    // Keys the picker handles itself (arrows, typing); true when taken.
    virtual bool pickerKey(QKeyEvent* event) {
        (void)event;
        return false;
    }
    // A wheel turn over the dialog; true when taken.
    virtual bool pickerWheel(QPointF at, double steps) {
        (void)at;
        (void)steps;
        return false;
    }
    // A press the picker follows itself (a drag on a dial); true when taken. Its moves and its
    // release then go to `pickerDrag`.
    virtual bool pickerPress(QPointF at) {
        (void)at;
        return false;
    }
    virtual void pickerDrag(QPointF at, bool released) {
        (void)at;
        (void)released;
    }
    // Reads the typed value into the picked one; false (with a message shown) when it is not
    // a valid value, which keeps the dialog open.
    virtual bool readTyped() = 0;

    // Starts on the picker or typed, as `entry` says.
    void startEntry(PickerEntry entry);
    bool canSwitchEntry() const {
        return entry_ == PickerEntry::picker || entry_ == PickerEntry::input;
    }
    // Switches between the picker and typing, and tells the owner.
    void switchEntry();
    // The picker's own part of a switch, before the new size is laid out.
    virtual void entrySwitched(bool typed) = 0;

    // The picker's state changed: repaint, and find the targets again.
    void changed();
    void finish(bool confirmed);
    // The key of the part with the keyboard's ring; none when empty.
    void setFocusedKey(const QString& key) { focusedKey_ = key; }
    const PickerDialogLook& look() const { return look_; }
    double buttonRowTop() const;

    static void drawText(QPainter& painter, const QRectF& rect, const QString& text,
                         const TextStyle& style, Qt::Alignment alignment = Qt::AlignCenter);
    // The Material icon `name` (a fixed one of the picker's, or the app's), 24 across.
    static void drawIcon(QPainter& painter, const QRectF& rect, const QString& name,
                         const QColor& color);
    static void fillRound(QPainter& painter, const QRectF& rect, double radius,
                          const QColor& color);

    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double) const override { return dialogSize().width(); }
    double computeMaxIntrinsicWidth(double) const override { return dialogSize().width(); }
    void applyGeometry() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const PickerTarget* targetAt(QPointF at) const;
    void paintAll(QPainter& painter);

    std::unique_ptr<DecorationItem> background_;
    PickerDialogLook look_;
    QString cancelText_;
    QString confirmText_;
    std::function<void(bool)> onFinished_;
    std::function<void(bool)> onEntrySwitched_;
    PickerEntry entry_ = PickerEntry::picker;
    bool typing_ = false;
    std::vector<PickerTarget> targets_;
    QString hovered_;
    QString pressed_;
    QString focusedKey_;
    bool keyboardFocus_ = false;
    bool dragging_ = false;
    PaintedPicture picture_;
    bool dirty_ = true;
};
