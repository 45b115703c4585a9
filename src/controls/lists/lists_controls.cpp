/*
 * Registers the three scrolling list controls with the registry. Each goes in under its lowercase
 * type name and its display name, and is made by makeControl for its class.
 */
#include "controls/lists/lists_controls.h"

#include "controls/core/control_registry.h"
#include "controls/lists/grid_view_control.h"
#include "controls/lists/list_view_control.h"
#include "controls/lists/reorderable_list_view_control.h"

void registerListControls(ControlRegistry& registry) {
    registry.add("listview", "ListView", &makeControl<ListViewControl>);
    registry.add("gridview", "GridView", &makeControl<GridViewControl>);
    registry.add("reorderablelistview", "ReorderableListView",
                 &makeControl<ReorderableListViewControl>);
}
