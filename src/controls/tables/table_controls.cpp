/*
 * Adds the table controls to the registry: only "datatable", made as a DataTableControl.
 */
#include "controls/tables/table_controls.h"

#include "controls/core/control_registry.h"
#include "controls/tables/data_table_control.h"

void registerTableControls(ControlRegistry& registry) {
    registry.add("datatable", "DataTableControl", &makeControl<DataTableControl>);
}
