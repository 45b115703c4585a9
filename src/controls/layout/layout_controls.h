#pragma once

class ControlRegistry;

// Adds the types of the flex, stack and box layouts.
void registerLayoutControls(ControlRegistry& registry);
