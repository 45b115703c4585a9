/*
 * Decides whether an adaptive button is built as an iOS-style control and, if so, builds it
 * through a cached substitute widget. The cached widget is kept across builds while the chosen
 * type stays the same.
 */
#include "controls/buttons/adaptive_substitute.h"

#include "controls/core/control_factory.h"
#include "state/view_models.h"

std::optional<QString> adaptiveSubstituteType(const ControlBuild& build, bool mayBeDialogAction) {
    // A missing adaptive attribute counts as false.
    if (!build.adaptive().value_or(false)) {
        return std::nullopt;
    }
    const PagePlatform platform = pagePlatform(build.env.store);
    if (platform != PagePlatform::iOS && platform != PagePlatform::macOS) {
        return std::nullopt;
    }
    // Lowercased, so the parent type matches however its name is cased.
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
        // Both the widget and its type are cleared, so a later switch back to a substitute
        // dispatches a fresh one.
        substitute_ = {};
        type_.clear();
        return std::nullopt;
    }
    // Reused while the type is unchanged; a new type, or no widget yet, dispatches a new one.
    if (!substitute_.widget || type_ != *type) {
        substitute_ = dispatchWidget(*type);
        type_ = *type;
    }
    // Built in the button's place, the substitute logs its build as its own kind.
    if (substitute_.logName != nullptr) {
        logBuild(substitute_.logName, build.id());
    }
    // The substitute builds from the button's own build, so it reads the same control and id.
    return substitute_.widget->build(build);
}
