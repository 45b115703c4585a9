/*
 * Declares the one call that adds the table controls to a control registry.
 */
#pragma once

class ControlRegistry;

void registerTableControls(ControlRegistry& registry);
