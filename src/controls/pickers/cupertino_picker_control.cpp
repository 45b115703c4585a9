/*
 * Shows the control's visible children as the rows of one wheel, with the wheel's settings reread
 * from the attributes on every build. "selectedIndex" places the wheel only on the first build. A
 * "selection_overlay" child draws over the selected row when given. Each selection writes the new
 * index to "selectedIndex" and sends "change".
 */
#include "controls/pickers/cupertino_picker_control.h"

#include "controls/core/control_events.h"
#include "controls/pickers/wheel_item.h"
#include "controls/pickers/wheel_look.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

CupertinoPickerControl::CupertinoPickerControl() : wheel_(std::make_unique<WheelItem>()) {}

CupertinoPickerControl::~CupertinoPickerControl() = default;

ItemNode CupertinoPickerControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    WheelItem::Settings settings;
    settings.itemExtent = control.attrDouble(QStringLiteral("itemExtent")).value_or(32.0);
    settings.diameterRatio = control.attrDouble(QStringLiteral("diameterRatio")).value_or(1.07);
    settings.magnification = control.attrDouble(QStringLiteral("magnification")).value_or(1.0);
    settings.squeeze = control.attrDouble(QStringLiteral("squeeze")).value_or(1.45);
    settings.offAxisFraction = control.attrDouble(QStringLiteral("offAxisFraction")).value_or(0.0);
    settings.useMagnifier = control.attrBool(QStringLiteral("useMagnifier")).value_or(false);
    settings.looping = control.attrBool(QStringLiteral("looping")).value_or(false);
    wheel_->setSettings(settings);

    const bool dark = theme.theme().isDark();
    ControlInputs inputs = build.childInputs();
    inputs.textStyle = wheelTextStyle(theme);
    // Rows are rebuilt from the visible children on each build, in the wheel text style.
    rows_.update(build.env, build.visibleChildren(), inputs);
    wheel_->setRows(&rows_);
    // Later builds ignore selectedIndex, so the wheel stays where the user turned it.
    if (!started_) {
        started_ = true;
        wheel_->jumpTo(int(control.attrInt(QStringLiteral("selectedIndex")).value_or(0)));
    }

    const std::optional<Control> overlay = build.namedChild(QStringLiteral("selection_overlay"));
    overlay_.updateSingle(build.env, ItemNode::of(&overlayBox_), overlay, inputs);
    // The overlay box goes to the wheel only when the child exists.
    wheel_->setSelectionOverlay(overlay ? std::optional(ItemNode::of(&overlayBox_)) : std::nullopt);
    wheel_->setOverlayColor(
        parseColor(control, QStringLiteral("defaultSelectionOverlayBgcolor"), &theme)
            .value_or(wheelOverlayColor(dark)));
    wheel_->setBackground(
        parseColor(control, QStringLiteral("bgColor"), &theme).value_or(Qt::transparent));
    wheel_->setInteractive(!build.disabled());
    wheel_->setOnSelected([change = valueChangeHandler(build, QStringLiteral("selectedIndex"),
                                                       QStringLiteral("change"))](int index) {
        // Index 3 becomes "3", which is both written to selectedIndex and sent with change.
        const QString text = QString::number(index);
        change(text, text);
    });
    return wrappers_.constrained(build, ItemNode::of(wheel_.get()));
}
