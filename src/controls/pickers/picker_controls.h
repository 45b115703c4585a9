/*
 * Declares the hook that adds the picker controls to a registry.
 */
#pragma once

class ControlRegistry;

void registerPickerControls(ControlRegistry& registry);
