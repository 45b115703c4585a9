#pragma once

class ControlRegistry;

// Adds the types of the page (its views, bars and drawers are built by the page).
void registerNavigationControls(ControlRegistry& registry);
