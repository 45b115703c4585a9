/*
 * Adds the four tile controls to the registry, each under a lowercase and a capitalized name, with
 * makeControl for its widget class as the factory; the iOS-style tile reuses ListTileControl
 * through its subclass.
 */
#include "controls/tiles/tile_controls.h"

#include "controls/core/control_registry.h"
#include "controls/tiles/expansion_panel_list_control.h"
#include "controls/tiles/expansion_tile_control.h"
#include "controls/tiles/list_tile_control.h"

void registerTileControls(ControlRegistry& registry) {
    registry.add("listtile", "ListTile", &makeControl<ListTileControl>);
    registry.add("cupertinolisttile", "CupertinoListTile", &makeControl<CupertinoListTileControl>);
    registry.add("expansiontile", "ExpansionTile", &makeControl<ExpansionTileControl>);
    registry.add("expansionpanellist", "ExpansionPanelList",
                 &makeControl<ExpansionPanelListControl>);
}
