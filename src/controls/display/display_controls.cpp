/*
 * Registers each display control type with a ControlRegistry under a lowercase type key and a
 * CamelCase name, along with a factory that creates the control through makeControl. Eleven types
 * are added here, from text to the Cupertino activity indicator.
 */
#include "controls/display/display_controls.h"

#include "controls/core/control_registry.h"
#include "controls/display/card_control.h"
#include "controls/display/circle_avatar_control.h"
#include "controls/display/cupertino_activity_indicator_control.h"
#include "controls/display/divider_control.h"
#include "controls/display/icon_control.h"
#include "controls/display/image_control.h"
#include "controls/display/placeholder_control.h"
#include "controls/display/progress_bar_control.h"
#include "controls/display/progress_ring_control.h"
#include "controls/display/text_control.h"
#include "controls/display/vertical_divider_control.h"

// Each key is the lowercase form of the name that follows it. Adding a new display control means
// one more add call here, plus the include for its header.
void registerDisplayControls(ControlRegistry& registry) {
    registry.add("text", "Text", &makeControl<TextControl>);
    registry.add("icon", "Icon", &makeControl<IconControl>);
    registry.add("image", "Image", &makeControl<ImageControl>);
    registry.add("divider", "Divider", &makeControl<DividerControl>);
    // Both "divider" and "verticaldivider" get their own control class, so each type keeps its own
    // factory.
    registry.add("verticaldivider", "VerticalDivider", &makeControl<VerticalDividerControl>);
    registry.add("circleavatar", "CircleAvatar", &makeControl<CircleAvatarControl>);
    registry.add("progressring", "ProgressRing", &makeControl<ProgressRingControl>);
    registry.add("progressbar", "ProgressBar", &makeControl<ProgressBarControl>);
    registry.add("placeholder", "Placeholder", &makeControl<PlaceholderControl>);
    registry.add("card", "Card", &makeControl<CardControl>);
    registry.add("cupertinoactivityindicator", "CupertinoActivityIndicator",
                 &makeControl<CupertinoActivityIndicatorControl>);
}
