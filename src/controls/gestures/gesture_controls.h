#pragma once

class ControlRegistry;

// Adds the types of the pointer-handling wrappers.
void registerGestureControls(ControlRegistry& registry);
