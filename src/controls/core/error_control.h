#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "controls/core/control_widget.h"

class ErrorItem;

// Shows a problem in a control's place ("Unknown control: ...", a control's own rule broken,
// a build that failed).
class ErrorControl final : public ControlWidget {
public:
    explicit ErrorControl(QString message, std::optional<QString> description = std::nullopt);
    ~ErrorControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    QString message_;
    std::optional<QString> description_;
    std::unique_ptr<ErrorItem> item_;
};

// The error box alone, kept by a control that shows it instead of its own items.
ItemNode showError(std::unique_ptr<ErrorItem>& item, const QString& message,
                   const std::optional<QString>& description = std::nullopt);
