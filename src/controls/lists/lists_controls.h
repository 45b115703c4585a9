#pragma once

class ControlRegistry;

// Adds the scrolling lists.
void registerListControls(ControlRegistry& registry);
