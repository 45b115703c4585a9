#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "controls/core/control_factory.h"
#include "controls/core/control_widget.h"

// The iOS-style control an adaptive Material button is built as when the page's platform is iOS
// or macOS: the dialog action for an "action" of an alert dialog (when allowed), else the
// iOS-style button, both with the button's own record.
class AdaptiveSubstitute {
public:
    AdaptiveSubstitute();
    ~AdaptiveSubstitute();

    // The substitute's outermost item, or none when the button is built as itself (the
    // substitute, if any, is then dropped).
    std::optional<ItemNode> build(const ControlBuild& build, bool mayBeDialogAction);

private:
    QString type_;
    DispatchedWidget substitute_;
};

// The type an adaptive button stands in for on this platform, or none.
std::optional<QString> adaptiveSubstituteType(const ControlBuild& build, bool mayBeDialogAction);
