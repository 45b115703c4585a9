#pragma once

class ControlRegistry;

// Adds the canvas; its shapes are its children and have no widget of their own.
void registerCanvasControls(ControlRegistry& registry);
