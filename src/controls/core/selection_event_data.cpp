/*
 * Writes a text selection as the JSON of the "selection_change" event: the text, the offsets,
 * fixed and derived flags, and the cause name.
 */
#include "controls/core/selection_event_data.h"

#include "base/json_writer.h"

QString selectionChangeData(const QString& text, const TextSelection& selection,
                            SelectionCause cause) {
    JsonWriter writer;
    writer.startObject();
    writer.key("text");
    writer.text(text);
    writer.key("start");
    // "start" and "end" come from start() and end(), while the base and extent offsets are written
    // as stored.
    writer.integer(selection.start());
    writer.key("end");
    writer.integer(selection.end());
    writer.key("base_offset");
    writer.integer(selection.base);
    writer.key("extent_offset");
    writer.integer(selection.extent);
    // The caret sits before the character at the extent.
    writer.key("affinity");
    writer.text("downstream");
    writer.key("directional");
    // Directional is always reported false.
    writer.boolean(false);
    writer.key("collapsed");
    writer.boolean(selection.isCollapsed());
    writer.key("valid");
    writer.boolean(selection.isValid());
    writer.key("normalized");
    // Normalized is true when start is not after end, as start() and end() return them.
    writer.boolean(selection.start() <= selection.end());
    writer.key("cause");
    writer.text(selectionCauseName(cause));
    writer.endObject();
    return writer.toString();
}
