/*
 * Builds a "draggable": a DraggableItem does the dragging, while this class picks which child
 * controls fill its source and feedback slots. Each build stores the environment, the child inputs
 * and the three named children. showChildren can then rerun whenever the item reports a drag
 * change through onDragging. Drag events reach the backend through send.
 */
#include "controls/gestures/draggable_control.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/gestures/draggable_item.h"

namespace {

constexpr double kDefaultFeedbackOpacity = 0.5;

// Matches "horizontal" or "vertical" in any case; anything else, or nothing, gives no axis.
std::optional<Axis> parseAxisName(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    if (text->compare(QLatin1String("horizontal"), Qt::CaseInsensitive) == 0) {
        return Axis::Horizontal;
    }
    if (text->compare(QLatin1String("vertical"), Qt::CaseInsensitive) == 0) {
        return Axis::Vertical;
    }
    return std::nullopt;
}

}  // namespace

DraggableControl::DraggableControl() : item_(std::make_unique<DraggableItem>()) {}

DraggableControl::~DraggableControl() = default;

ItemNode DraggableControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    env_ = &build.env;
    childInputs_ = build.childInputs();
    content_ = build.namedChild(QStringLiteral("content"));
    feedback_ = build.namedChild(QStringLiteral("content_feedback"));
    whenDragging_ = build.namedChild(QStringLiteral("content_when_dragging"));
    // The optional children are cleared, so showChildren empties both slots.
    if (!content_) {
        feedback_.reset();
        whenDragging_.reset();
        showChildren();
        item_->setVisible(false);
        return showError(error_, QStringLiteral("Draggable.content must be provided and visible"));
    }
    error_.reset();
    item_->setVisible(true);

    DragSettings settings;
    settings.data = {build.id(), control.attrString(QStringLiteral("group")).value_or(QString())};
    settings.axis = parseAxisName(control.attrString(QStringLiteral("axis")));
    settings.affinity = parseAxisName(control.attrString(QStringLiteral("affinity")));
    if (const auto most = control.attrInt(QStringLiteral("maxSimultaneousDrags"))) {
        // Clamped to 0..1048576, so -3 becomes 0. An absent value keeps the DragSettings default.
        settings.maxSimultaneousDrags = int(std::clamp<std::int64_t>(*most, 0, 1 << 20));
    }
    VanuControlBackend* backend = &build.env.backend;
    const QString id = build.id();
    item_->setSettings(
        std::move(settings),
        {.onDragging = [this](bool) { showChildren(); },
         .send = [backend, id](const QString& name, const QString& data) {
             debugPrint((name == QLatin1String("dragStart")
                             ? QStringLiteral("Draggable.onDragStarted ")
                             : QStringLiteral("Draggable.onDragCompleted ")) +
                        id);
             // A null data string is sent as an empty string.
             backend->triggerControlEvent(id, name, data.isNull() ? QStringLiteral("") : data);
         }});
    // A dedicated feedback child is shown fully opaque; the content standing in for it is shown at
    // half opacity.
    item_->setFeedbackOpacity(feedback_ ? 1.0 : kDefaultFeedbackOpacity);
    showChildren();
    return ItemNode::of(item_.get());
}

// Does nothing before the first build. While dragging, the source shows content_when_dragging if
// it exists, else the content. The feedback slot holds the feedback, else the content, only while
// dragging, and is empty otherwise.
void DraggableControl::showChildren() {
    if (env_ == nullptr) {
        return;
    }
    const bool dragging = item_->isDragging();
    source_.updateSingle(*env_, item_->sourceBox(),
                         dragging && whenDragging_ ? whenDragging_ : content_, childInputs_);
    feedbackSlot_.updateSingle(*env_, item_->feedbackBox(),
                               dragging ? (feedback_ ? feedback_ : content_) : std::nullopt,
                               childInputs_);
}
