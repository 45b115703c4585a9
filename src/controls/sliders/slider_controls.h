/*
 * Declares the registration hook for the slider controls.
 */
#pragma once

class ControlRegistry;

void registerSliderControls(ControlRegistry& registry);
