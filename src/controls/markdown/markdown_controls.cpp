/*
 * Registers MarkdownControl with the control registry under the name "markdown".
 */
#include "controls/markdown/markdown_controls.h"

#include "controls/core/control_registry.h"
#include "controls/markdown/markdown_control.h"

void registerMarkdownControls(ControlRegistry& registry) {
    registry.add("markdown", "Markdown", &makeControl<MarkdownControl>);
}
