/*
 * Builds the error box in a control's place: the widget keeps its message and description fixed
 * and hands them to the shared helper on every build.
 */
#include "controls/core/error_control.h"

#include "controls/core/error_item.h"
#include "base/debug_print.h"

ErrorControl::ErrorControl(QString message, std::optional<QString> description)
    : message_(std::move(message)), description_(std::move(description)) {}

ErrorControl::~ErrorControl() = default;

ItemNode ErrorControl::build(const ControlBuild&) {
    debugPrint(QStringLiteral("ErrorControl build"));
    return showError(item_, message_, description_);
}

ItemNode showError(std::unique_ptr<ErrorItem>& item, const QString& message,
                   const std::optional<QString>& description) {
    // The box is made on the first call and kept after it, so later builds reuse one item, and
    // setTexts returns early when the texts are unchanged.
    if (!item) {
        item = std::make_unique<ErrorItem>();
    }
    item->setTexts(message, description);
    return ItemNode::of(item.get());
}
