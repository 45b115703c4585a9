/*
 * Registers the layout control types with the registry. Each gets a lowercase type name, a display
 * name, and a factory that makes the matching control class, including the container and safe-area
 * boxes alongside the flex and stack layouts.
 */
#include "controls/layout/layout_controls.h"

#include "controls/core/control_registry.h"
#include "controls/layout/column_control.h"
#include "controls/layout/container_control.h"
#include "controls/layout/responsive_row_control.h"
#include "controls/layout/row_control.h"
#include "controls/layout/safe_area_control.h"
#include "controls/layout/stack_control.h"

void registerLayoutControls(ControlRegistry& registry) {
    registry.add("column", "Column", &makeControl<ColumnControl>);
    registry.add("row", "Row", &makeControl<RowControl>);
    registry.add("responsiverow", "ResponsiveRow", &makeControl<ResponsiveRowControl>);
    registry.add("stack", "Stack", &makeControl<StackControl>);
    registry.add("container", "Container", &makeControl<ContainerControl>);
    registry.add("safearea", "SafeArea", &makeControl<SafeAreaControl>);
}
