#include "controls/navigation/navigation_controls.h"

#include "controls/core/control_registry.h"
#include "controls/navigation/page_control.h"

void registerNavigationControls(ControlRegistry& registry) {
    registry.add("page", "Page", &makeControl<PageControl>);
}
