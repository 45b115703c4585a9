#pragma once

class ControlRegistry;

// Adds the types of text, icons, images, dividers, progress indicators, avatars and cards.
void registerDisplayControls(ControlRegistry& registry);
