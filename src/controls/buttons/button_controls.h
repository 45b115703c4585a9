#pragma once

class ControlRegistry;

// Adds the types of the Material and iOS-style buttons, chips and segmented buttons.
void registerButtonControls(ControlRegistry& registry);
