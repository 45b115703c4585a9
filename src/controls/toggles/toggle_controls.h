/*
 * Declares the entry point that adds the toggle control types to a registry.
 */
#pragma once

class ControlRegistry;

void registerToggleControls(ControlRegistry& registry);
