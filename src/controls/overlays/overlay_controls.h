#pragma once

class ControlRegistry;

// Dialogs, sheets, snack bars and banners: the controls that show surfaces over the page.
void registerOverlayControls(ControlRegistry& registry);
