/*
 * Turns pointer, hover and key events into selection changes, run callbacks and caret placement
 * for a laid out paragraph. Every user selection goes through select, which clamps the offsets,
 * skips repeats, hands the range to the base item, moves the caret and calls the selection
 * callback; clearSelection and setSelectable(false) bypass the callback. A press records its point
 * and run, a move turns it into a drag selection, and the release decides whether it was a tap.
 * placeCaret runs after each change of selection, focus, geometry or caret style, and creates the
 * CaretItem the first time one is shown.
 */
#include "items/text/interactive_text_item.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBoundaryFinder>

#include "items/text/caret_item.h"

namespace {

// The paragraph keeps line breaks as line separators; copied text has newlines again.
QString plainText(QString text) {
    return text.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

}  // namespace

InteractiveTextItem::InteractiveTextItem(QQuickItem* parent) : TextLayoutItem(parent) {}

InteractiveTextItem::~InteractiveTextItem() = default;

void InteractiveTextItem::setRunActions(std::vector<RunPointerActions> actions) {
    runActions_ = std::move(actions);
    // setHoveredRun indexes the list with the old hovered run to call its exit, so an index past
    // the new list is dropped here.
    if (hoveredRun_ && std::size_t(*hoveredRun_) >= runActions_.size()) {
        hoveredRun_.reset();
    }
    updateInputAcceptance();
}

void InteractiveTextItem::setSelectable(bool selectable, bool interactive) {
    selectable_ = selectable;
    interactive_ = interactive;
    const bool focusable = selectable && interactive;
    // Focus is dropped before tab focus is turned off, so an item that can no longer be focused
    // does not keep the keyboard.
    if (!focusable && hasActiveFocus()) {
        setFocus(false);
    }
    if (activeFocusOnTab() != focusable) {
        setActiveFocusOnTab(focusable);
    }
    if (!selectable) {
        selection_ = {};
        setSelection(-1, -1);
    }
    updateInputAcceptance();
    placeCaret();
}

void InteractiveTextItem::setCaretStyle(const CaretStyle& style) {
    caretStyle_ = style;
    placeCaret();
}

void InteractiveTextItem::updateInputAcceptance() {
    // Buttons are accepted if selection is interactive or any run has a tap callback, and hover if
    // any run has enter, exit or a pointing cursor; otherwise the item accepts none.
    bool taps = selectable_ && interactive_;
    bool hovers = taps;
    for (const RunPointerActions& run : runActions_) {
        taps = taps || run.onTap;
        hovers = hovers || run.onEnter || run.onExit || run.clickCursor;
    }
    setAcceptedMouseButtons(taps ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(hovers);
    // The cursor is refreshed because the selectable and interactive flags decide whether the
    // I-beam is shown.
    updateCursor(hoveredRun_);
}

QString InteractiveTextItem::selectedText() const {
    if (!selection_.isValid()) {
        return {};
    }
    const QString& text = paragraph().text();
    // Both ends are clamped again, in case the paragraph text is now shorter than the stored
    // selection.
    const int start = std::min<int>(selection_.start(), int(text.size()));
    const int end = std::min<int>(selection_.end(), int(text.size()));
    return plainText(text.mid(start, end - start));
}

void InteractiveTextItem::select(TextSelection selection, SelectionCause cause) {
    const int length = int(paragraph().text().size());
    // Clamping keeps keyboard targets and stale offsets inside the text: with length 5, {-2, 9}
    // becomes {0, 5}.
    selection.base = std::clamp(selection.base, 0, length);
    selection.extent = std::clamp(selection.extent, 0, length);
    // An unchanged selection returns before the caret or the callback, so a drag that stays on one
    // offset reports once.
    if (selection == selection_) {
        return;
    }
    selection_ = selection;
    setSelection(selection.base, selection.extent);
    placeCaret();
    if (onSelection_) {
        onSelection_(selection_, cause);
    }
}

void InteractiveTextItem::clearSelection() {
    selection_ = {};
    setSelection(-1, -1);
    placeCaret();
}

const RunPointerActions* InteractiveTextItem::actionsAt(QPointF point) const {
    const std::optional<int> run = runAt(point);
    if (!run || std::size_t(*run) >= runActions_.size()) {
        return nullptr;
    }
    return &runActions_[std::size_t(*run)];
}

void InteractiveTextItem::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    dragged_ = false;
    pressAt_ = event->position();
    // The press's run is kept so a span only takes a tap that also ends on it.
    pressedRun_ = runAt(pressAt_);
    if (selectable_ && interactive_) {
        forceActiveFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void InteractiveTextItem::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !selectable_ || !interactive_) {
        return;
    }
    const int base = offsetAt(pressAt_);
    const int extent = offsetAt(event->position());
    // Until the pointer reaches another offset the press is no drag; after that, even moving back
    // to the press offset selects an empty range.
    if (!dragged_ && base == extent) {
        return;
    }
    dragged_ = true;
    select({base, extent}, SelectionCause::drag);
}

void InteractiveTextItem::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs a press on this item, no drag, and a release inside it; an ungrab between them
    // clears pressed_ and rules it out.
    const bool tap = pressed_ && !dragged_ && contains(event->position());
    pressed_ = false;
    if (!tap) {
        return;
    }
    if (selectable_ && interactive_) {
        const int offset = offsetAt(event->position());
        // A tap collapses the selection onto the tapped offset, which puts the caret there.
        select({offset, offset}, SelectionCause::tap);
        if (onTap_) {
            onTap_();
        }
    }
    // A span takes the tap when the press and the release were on it.
    const RunPointerActions* actions = actionsAt(event->position());
    // Selectable text and a tappable span both react to the same tap, the text first.
    if (actions && actions->onTap && runAt(event->position()) == pressedRun_) {
        actions->onTap();
    }
}

void InteractiveTextItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!selectable_ || !interactive_) {
        TextLayoutItem::mouseDoubleClickEvent(event);
        return;
    }
    const QString& text = paragraph().text();
    const int offset = offsetAt(event->position());
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(offset);
    // An offset that starts a word is the start, else the finder steps back to the previous
    // boundary; in "hello world" a double-click at offset 7 selects 6 to 11. A result of -1 falls
    // back to the text's edges.
    int start = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                    ? offset
                    : int(words.toPreviousBoundary());
    words.setPosition(offset);
    int end = int(words.toNextBoundary());
    if (start < 0) {
        start = 0;
    }
    if (end < 0) {
        end = int(text.size());
    }
    pressed_ = true;
    dragged_ = true;  // the release ends the double-click, it is no tap
    select({start, end}, SelectionCause::doubleTap);
    event->accept();
}

void InteractiveTextItem::mouseUngrabEvent() {
    // Losing the grab ends the press, so no later move drags and no release counts as a tap.
    pressed_ = false;
}

void InteractiveTextItem::hoverEnterEvent(QHoverEvent* event) {
    setHoveredRun(runAt(event->position()));
}

void InteractiveTextItem::hoverMoveEvent(QHoverEvent* event) {
    setHoveredRun(runAt(event->position()));
}

void InteractiveTextItem::hoverLeaveEvent(QHoverEvent*) {
    setHoveredRun(std::nullopt);
}

void InteractiveTextItem::setHoveredRun(std::optional<int> run) {
    // Runs past the action list count as no run, so enter and exit are only called on entries that
    // exist.
    if (run && std::size_t(*run) >= runActions_.size()) {
        run.reset();
    }
    if (run == hoveredRun_) {
        return;
    }
    const std::optional<int> left = hoveredRun_;
    hoveredRun_ = run;
    // The cursor changes first; then the left run's exit is called before the new run's enter.
    updateCursor(run);
    if (left && runActions_[std::size_t(*left)].onExit) {
        runActions_[std::size_t(*left)].onExit();
    }
    if (run && runActions_[std::size_t(*run)].onEnter) {
        runActions_[std::size_t(*run)].onEnter();
    }
}

void InteractiveTextItem::updateCursor(std::optional<int> run) {
    if (run && std::size_t(*run) < runActions_.size() &&
        runActions_[std::size_t(*run)].clickCursor) {
        setCursor(Qt::PointingHandCursor);
    } else if (selectable_ && interactive_) {
        setCursor(Qt::IBeamCursor);
    } else {
        unsetCursor();
    }
}

bool InteractiveTextItem::moveByKey(QKeyEvent* event) {
    const QTextLayout& layout = paragraph().textLayout();
    const int length = int(paragraph().text().size());
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool byWord = event->modifiers() & Qt::ControlModifier;
    // With no selection, keys move from offset 0.
    const int extent = selection_.isValid() ? selection_.extent : 0;
    int target = extent;
    switch (event->key()) {
        case Qt::Key_Left:
            // Without Shift a non-empty selection collapses to its start instead of moving one
            // more step; Right does the same to its end.
            if (!extend && !selection_.isCollapsed() && selection_.isValid()) {
                target = selection_.start();
            } else {
                target = layout.previousCursorPosition(
                    extent, byWord ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
            }
            break;
        case Qt::Key_Right:
            if (!extend && !selection_.isCollapsed() && selection_.isValid()) {
                target = selection_.end();
            } else {
                target = layout.nextCursorPosition(
                    extent, byWord ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
            }
            break;
        case Qt::Key_Home: {
            const QTextLine line = layout.lineForTextPosition(extent);
            // Ctrl+Home and Ctrl+End go to the text's ends; Home and End alone go to the ends of
            // the extent's line.
            target = byWord || !line.isValid() ? 0 : line.textStart();
            break;
        }
        case Qt::Key_End: {
            const QTextLine line = layout.lineForTextPosition(extent);
            target = byWord || !line.isValid() ? length : line.textStart() + line.textLength();
            break;
        }
        default:
            return false;
    }
    // With Shift the base stays and only the extent moves; otherwise both land on the target and
    // the selection collapses.
    const int base = extend && selection_.isValid() ? selection_.base : target;
    select({base, target}, SelectionCause::keyboard);
    return true;
}

void InteractiveTextItem::keyPressEvent(QKeyEvent* event) {
    if (!selectable_ || !interactive_) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // Copy is accepted even with nothing selected, and then the clipboard is left as it was.
        if (!selection_.isCollapsed() && selection_.isValid()) {
            QGuiApplication::clipboard()->setText(selectedText());
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        select({0, int(paragraph().text().size())}, SelectionCause::keyboard);
        event->accept();
        return;
    }
    if (moveByKey(event)) {
        event->accept();
        return;
    }
    // Other keys are ignored, so they go on to other items.
    event->ignore();
}

void InteractiveTextItem::focusInEvent(QFocusEvent* event) {
    TextLayoutItem::focusInEvent(event);
    placeCaret();
}

void InteractiveTextItem::focusOutEvent(QFocusEvent* event) {
    TextLayoutItem::focusOutEvent(event);
    placeCaret();
}

void InteractiveTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    TextLayoutItem::geometryChange(newGeometry, oldGeometry);
    placeCaret();
}

void InteractiveTextItem::applyGeometry() {
    setPosition(offset());
    setSize(LayoutBox::size());
}

void InteractiveTextItem::placeCaret() {
    // The caret needs selectable text, a visible caret style, active focus and a selection;
    // otherwise an existing caret is only hidden, not destroyed.
    const bool shown =
        selectable_ && caretStyle_.visible && hasActiveFocus() && selection_.isValid();
    if (!shown) {
        if (caret_) {
            caret_->setShown(false);
        }
        return;
    }
    if (!caret_) {
        caret_ = std::make_unique<CaretItem>(this);
    }
    const QTextLayout& layout = paragraph().textLayout();
    const QTextLine line = layout.lineForTextPosition(selection_.extent);
    double x = 0;
    double top = 0;
    // Without a laid out line the caret sits at 0, 0 with the style's fixed height, or no height
    // at all.
    double lineHeight = caretStyle_.height.value_or(0);
    if (line.isValid()) {
        x = line.cursorToX(selection_.extent);
        const auto [lineTop, lineBottom] = paragraph().lineBox(line);
        top = lineTop;
        lineHeight = lineBottom - lineTop;
    }
    caret_->setColor(caretStyle_.color);
    caret_->setCaretWidth(caretStyle_.width);
    caret_->setFixedHeight(caretStyle_.height);
    // The caret is centred on the cursor x: width 2 at x 30 spans 29 to 31.
    caret_->setPosition(QPointF(x - caretStyle_.width / 2, top));
    caret_->setSize(QSizeF(caretStyle_.width, lineHeight));
    caret_->setShown(true);
}
