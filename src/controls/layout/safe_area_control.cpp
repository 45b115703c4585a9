/*
 * Reads the four side switches and the minimum padding into the SafeAreaItem this control owns,
 * builds the "content" child into that item, and wraps the item with the common constraint
 * wrappers. The item lives across builds, and each build replaces its settings whole. Without
 * content, the item holds an error item instead of a child.
 */
#include "controls/layout/safe_area_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/layout/safe_area_item.h"

SafeAreaControl::SafeAreaControl() : area_(std::make_unique<SafeAreaItem>()) {}

SafeAreaControl::~SafeAreaControl() = default;

ItemNode SafeAreaControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    SafeAreaSettings settings;
    settings.left = control.attrBool(QStringLiteral("left"), true).value_or(true);
    settings.top = control.attrBool(QStringLiteral("top"), true).value_or(true);
    settings.right = control.attrBool(QStringLiteral("right"), true).value_or(true);
    settings.bottom = control.attrBool(QStringLiteral("bottom"), true).value_or(true);
    // A desktop window has no on-screen keyboard to hide the bottom behind, so
    // "maintainBottomViewPadding" changes nothing here.
    const QString minimumName = control.attrString(QStringLiteral("minimumPadding"))
                                    ? QStringLiteral("minimumPadding")
                                    : QStringLiteral("minimum");
    // With neither attribute set, the minimum is zero on every side.
    settings.minimum = *parseEdgeInsets(control, minimumName, EdgeInsets{});
    area_->setSettings(settings);

    const ItemNode own = ItemNode::of(area_.get());
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    content_.updateSingle(build.env, own, content, build.childInputs());
    // Once content is back, the error item left from an earlier build is destroyed.
    if (content) {
        missingContent_.reset();
    } else {
        setItemChildren(
            own, {showError(missingContent_,
                            QStringLiteral("SafeArea.content must be provided and visible"))});
    }
    return wrappers_.constrained(build, own);
}
