/*
 * Reads the slider attributes that every slider kind shares and applies them to one owned
 * SliderItem. The static chooseKind and readRange only read the build, while dress stores the
 * backend and id, sets kind, range, colors, padding, direction, interaction, focus ring, cursor,
 * opacity and label on the item, and must run before moved, since backend_ starts null. moved
 * writes each movement locally at once and hands a second write plus a "change" event to settle_.
 * finish considers "autofocus" only on the first call and wraps the item in the common wrappers.
 */
#include "controls/sliders/slider_parts.h"

#include <algorithm>

#include "base/vanu_control_backend.h"
#include "controls/core/page_design.h"
#include "controls/core/take_focus.h"
#include "style/colors.h"
#include "style/geometry.h"
#include "style/insets_margins.h"
#include "style/mouse_cursor.h"
#include "style/theme/theme_scope.h"

namespace {

// Matching is exact and case-sensitive; a missing or unknown name, such as "TapOnly", gives
// tapAndSlide.
SliderItem::Interaction readInteraction(const Control& control) {
    const QString name = control.attrString(QStringLiteral("interaction")).value_or(QString());
    if (name == QStringLiteral("tapOnly")) {
        return SliderItem::Interaction::tapOnly;
    }
    if (name == QStringLiteral("slideOnly")) {
        return SliderItem::Interaction::slideOnly;
    }
    if (name == QStringLiteral("slideThumb")) {
        return SliderItem::Interaction::slideThumb;
    }
    return SliderItem::Interaction::tapAndSlide;
}

SliderOverrides readOverrides(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope* theme = &build.theme;
    // An attribute that parses to no color leaves its override empty, and resolveSliderLook then
    // falls back to the palette default for that part.
    SliderOverrides overrides;
    overrides.activeColor = parseColor(control, QStringLiteral("activeColor"), theme);
    overrides.inactiveColor = parseColor(control, QStringLiteral("inactiveColor"), theme);
    overrides.thumbColor = parseColor(control, QStringLiteral("thumbColor"), theme);
    overrides.secondaryActiveColor =
        parseColor(control, QStringLiteral("secondaryActiveColor"), theme);
    overrides.overlayColor = parseWidgetStateColor(theme, control, QStringLiteral("overlayColor"));
    return overrides;
}

}  // namespace

SliderParts::SliderParts() : item_(std::make_unique<SliderItem>()), settle_(kSettleMs) {}

SliderParts::~SliderParts() {
    // A value still resting when the slider goes is never sent.
    settle_.dispose();
}

SliderKind SliderParts::chooseKind(const ControlBuild& build, bool cupertinoAsked,
                                   const char* cupertinoLogName) {
    // An explicit request wins and is not logged; only the adaptive path below logs under
    // cupertinoLogName.
    if (cupertinoAsked) {
        return SliderKind::cupertino;
    }
    if (pageDesign(build.adaptive(), pagePlatform(build.env.store)) != PageDesign::cupertino) {
        return SliderKind::material;
    }
    logBuild(cupertinoLogName, build.id());
    return SliderKind::cupertino;
}

SliderRange SliderParts::readRange(const Control& control) {
    const std::optional<std::int64_t> divisions = control.attrInt(QStringLiteral("divisions"));
    // Without attributes the range is 0 to 1 and continuous.
    return SliderRange::of(
        control.attrDouble(QStringLiteral("min")).value_or(0.0),
        control.attrDouble(QStringLiteral("max")).value_or(1.0),
        divisions ? std::optional<int>(int(std::clamp<std::int64_t>(*divisions, 0, 100000)))
                  : std::nullopt);
}

void SliderParts::dress(const ControlBuild& build, SliderKind kind, const SliderRange& range,
                        std::function<QString(int)> labelFor) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // Kept for moved, which needs them after this build is gone.
    backend_ = &build.env.backend;
    id_ = build.id();

    SliderItem& item = *item_;
    item.setKind(kind);
    item.setRange(range);
    const SliderPalette palette = SliderPalette::from(theme.theme());
    // The lambda holds copies of the palette and overrides, so the item resolves a look for any
    // state without the theme; a theme change shows only after dress runs again.
    item.setResolver([kind, palette, overrides = readOverrides(build)](WidgetStates states) {
        return resolveSliderLook(kind, palette, states, overrides);
    });
    item.setPadding(toMargins(
        parseEdgeInsets(control, QStringLiteral("padding"), EdgeInsets{}).value_or(EdgeInsets{})));
    item.setMirrored(build.direction() == TextDirection::RightToLeft);
    item.setInteraction(readInteraction(control));
    item.setFocusRingColor(parseColor(control, QStringLiteral("focusColor"), &theme)
                               .value_or(theme.roleColor(ColorRole::primary)));
    // Only the cursor for the empty state set is resolved, so a cursor given just for hovered or
    // pressed states has no effect here.
    const auto cursor = parseWidgetStateMouseCursor(control, QStringLiteral("mouseCursor"));
    const std::optional<MouseCursor> resting =
        cursor ? cursor->resolve(WidgetStates{}) : std::nullopt;
    item.setCursorShape(resting ? std::optional(toQtCursorShape(*resting)) : std::nullopt);
    // Only a disabled iOS-style slider is dimmed as a whole; a disabled Material slider gets its
    // dimming from the colors of materialLook.
    item.setOpacity(
        kind == SliderKind::cupertino && build.disabled() ? kCupertinoSliderDisabledOpacity : 1.0);

    const int round = int(control.attrInt(QStringLiteral("round")).value_or(0));
    // The value label is shown only on Material sliders that were given a template source;
    // otherwise it is cleared.
    if (labelFor && kind == SliderKind::material) {
        item.setLabelText(
            [labelFor = std::move(labelFor), round](int thumb, double value) {
                return sliderLabelText(labelFor(thumb), value, round);
            },
            theme.textStyle(TextThemeRole::labelMedium).value_or(TextStyle{}));
    } else {
        item.setLabelText({}, TextStyle{});
    }
}

void SliderParts::moved(const std::vector<ControlAttr>& attrs) {
    VanuControlBackend* backend = backend_;
    backend->updateControlState(id_, attrs, true, false);
    // The attrs are copied into the callback, so later movements do not change what this call
    // sends.
    settle_.run([backend, id = id_, attrs] {
        backend->updateControlState(id, attrs, true, true);
        backend->triggerControlEvent(id, QStringLiteral("change"));
    });
}

ItemNode SliderParts::finish(const ControlBuild& build) {
    takeAutofocus(*item_, build.control(), firstBuild_);
    // Cleared after the first call, so "autofocus" is considered only once per SliderParts.
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}
