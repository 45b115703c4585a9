/*
 * Declares the one call that adds the tile controls to a registry.
 */
#pragma once

class ControlRegistry;

void registerTileControls(ControlRegistry& registry);
