#include "controls/buttons/adaptive_substitute.h"

#include "controls/core/control_factory.h"
#include "controls/core/control_registry.h"
#include "state/view_models.h"

std::optional<QString> adaptiveSubstituteType(const ControlBuild& build, bool mayBeDialogAction) {
    if (!build.adaptive().value_or(false)) {
        return std::nullopt;
    }
    const PagePlatform platform = pagePlatform(build.env.store);
    if (platform != PagePlatform::iOS && platform != PagePlatform::macOS) {
        return std::nullopt;
    }
    const QString parentType = build.inputs.parentType().toLower();
    if (mayBeDialogAction && build.control().name() == QStringLiteral("action") &&
        (parentType == QStringLiteral("alertdialog") ||
         parentType == QStringLiteral("cupertinoalertdialog"))) {
        return QStringLiteral("cupertinodialogaction");
    }
    return QStringLiteral("cupertinobutton");
}

AdaptiveSubstitute::AdaptiveSubstitute() = default;

AdaptiveSubstitute::~AdaptiveSubstitute() = default;

std::optional<ItemNode> AdaptiveSubstitute::build(const ControlBuild& build,
                                                  bool mayBeDialogAction) {
    const std::optional<QString> type = adaptiveSubstituteType(build, mayBeDialogAction);
    if (!type) {
        widget_.reset();
        type_.clear();
        return std::nullopt;
    }
    if (!widget_ || type_ != *type) {
        widget_ = createWidget(*type);
        type_ = *type;
    }
    // Built in the button's place, the substitute logs its build as its own kind.
    if (const ControlType* entry = controlRegistry().find(*type); entry && entry->logName) {
        logBuild(entry->logName, build.id());
    }
    return widget_->build(build);
}
