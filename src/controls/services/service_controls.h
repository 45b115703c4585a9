#pragma once

class ControlRegistry;

// Adds the types of the non-visual service controls.
void registerServiceControls(ControlRegistry& registry);
