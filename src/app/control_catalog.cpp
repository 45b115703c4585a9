/*
 * Builds the one registry of control types the app can create. Each control family registers its
 * own types, the nested app type is added directly, and protocol types that have no builder are
 * recorded as unbuilt.
 */
#include "app/vanu_app_control.h"
#include "controls/buttons/button_controls.h"
#include "controls/canvas/canvas_controls.h"
#include "controls/charts/chart_controls.h"
#include "controls/core/control_factory.h"
#include "controls/core/control_registry.h"
#include "controls/display/display_controls.h"
#include "controls/gestures/gesture_controls.h"
#include "controls/input/input_controls.h"
#include "controls/layout/layout_controls.h"
#include "controls/markdown/markdown_controls.h"
#include "controls/lists/lists_controls.h"
#include "controls/menus/menu_controls.h"
#include "controls/navigation/navigation_controls.h"
#include "controls/pickers/picker_controls.h"
#include "controls/services/service_controls.h"
#include "controls/sliders/slider_controls.h"
#include "controls/overlays/overlay_controls.h"
#include "controls/tiles/tile_controls.h"
#include "controls/tables/table_controls.h"
#include "controls/toggles/toggle_controls.h"

namespace {

// The types the protocol names that no family builds yet; a family that comes to build one
// registers it and takes it off this list.
constexpr const char* kNotBuiltYet[] = {
    "selectionarea",
    "pagelet",
    "semantics",
    "mergesemantics",
    "shadermask",
    "animatedswitcher",
    "autocomplete",
    "searchbar",
    "autofillgroup",
    "dropdown",
    "dropdownm2",
};

}  // namespace

const ControlRegistry& controlRegistry() {
    // Built once, on the first call, as a function-local static, whose initialization C++ makes
    // thread-safe; later calls return the same object.
    static const ControlRegistry registry = [] {
        ControlRegistry registry;
        registerNavigationControls(registry);
        registerLayoutControls(registry);
        registerDisplayControls(registry);
        registerButtonControls(registry);
        registerInputControls(registry);
        registerGestureControls(registry);
        registerServiceControls(registry);
        registerListControls(registry);
        registerCanvasControls(registry);
        registerChartControls(registry);
        registerToggleControls(registry);
        registerSliderControls(registry);
        registerPickerControls(registry);
        registerTileControls(registry);
        registerOverlayControls(registry);
        registerMenuControls(registry);
        registerTableControls(registry);
        registerMarkdownControls(registry);
        // A nested app is the app itself, so it lives here rather than in a family.
        registry.add("vanuapp", "VanuApp", &makeControl<VanuAppControl>);
        // Each listed name is recorded without a builder, after every family has registered.
        for (const char* type : kNotBuiltYet) {
            registry.addUnbuilt(type);
        }
        return registry;
    }();
    // Returned by const reference to the static, so callers may keep it for the life of the
    // program.
    return registry;
}
