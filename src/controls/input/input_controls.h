#pragma once

class ControlRegistry;

// Adds the types of the text fields.
void registerInputControls(ControlRegistry& registry);
