/*
 * Declares the function that registers the markdown controls with a ControlRegistry.
 */
#pragma once

class ControlRegistry;

// "markdown".
void registerMarkdownControls(ControlRegistry& registry);
