#pragma once

#include <QCursor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "items/text/text_layout_item.h"
#include "items/text/text_selection.h"

class CaretItem;

// What the pointer does on one run of the paragraph. Unset callbacks are not listened for.
struct RunPointerActions {
    std::function<void()> onTap;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    bool clickCursor = false;
};

// Caret drawn at the selection's moving end while the text has focus.
struct CaretStyle {
    bool visible = false;
    QColor color;
    double width = 2.0;
    std::optional<double> height;  // none: the line's height
};

// A text item whose runs react to the pointer (rich-text spans) and whose text can be
// selected with the mouse (press and drag, double-click for a word) and the keyboard
// (Shift with arrows, Home and End; Ctrl+A), and copied with Ctrl+C.
class InteractiveTextItem : public TextLayoutItem {
    Q_OBJECT

public:
    using SelectionChanged = std::function<void(TextSelection, SelectionCause)>;

    explicit InteractiveTextItem(QQuickItem* parent = nullptr);
    ~InteractiveTextItem() override;

    // One entry per run of the paragraph, or none at all.
    void setRunActions(std::vector<RunPointerActions> actions);
    // `interactive` false shows a selection but takes no pointer or keyboard selection.
    void setSelectable(bool selectable, bool interactive = true);
    void setCaretStyle(const CaretStyle& style);
    void setOnSelectionChanged(SelectionChanged callback) { onSelection_ = std::move(callback); }
    // A tap (press and release without dragging) on selectable text.
    void setOnTap(std::function<void()> callback) { onTap_ = std::move(callback); }

    TextSelection selection() const { return selection_; }
    // Drops the selection without telling the selection callback (the caller made the change).
    void clearSelection();
    // The selected characters of the paragraph's text.
    QString selectedText() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // In a layout tree the item takes the geometry its node was given.
    void applyGeometry() override;

private:
    void select(TextSelection selection, SelectionCause cause);
    bool moveByKey(QKeyEvent* event);
    void setHoveredRun(std::optional<int> run);
    void updateInputAcceptance();
    void updateCursor(std::optional<int> run);
    void placeCaret();
    const RunPointerActions* actionsAt(QPointF point) const;

    std::vector<RunPointerActions> runActions_;
    bool selectable_ = false;
    bool interactive_ = true;
    TextSelection selection_;
    SelectionChanged onSelection_;
    std::function<void()> onTap_;
    std::optional<int> hoveredRun_;
    std::optional<int> pressedRun_;
    QPointF pressAt_;
    bool pressed_ = false;
    bool dragged_ = false;
    CaretStyle caretStyle_;
    std::unique_ptr<CaretItem> caret_;
};
