#pragma once

#include <QSet>
#include <QStringList>

#include <stdexcept>
#include <vector>

#include "models/app_state.h"
#include "protocol/control_props_update.h"

// A change the tree cannot take; the state stays as it was.
struct ReducerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The ids whose records a change replaced, added or removed; `all` when the tree was replaced.
struct ChangedControls {
    bool all = false;
    QSet<QString> ids;

    void add(const QString& id) {
        if (!all) {
            ids.insert(id);
        }
    }
    void clear() {
        all = false;
        ids.clear();
    }
};

// Changes of a control map, in place. Records that change are replaced by changed copies;
// every other record keeps its identity. Unknown ids are skipped.

// The child ids of `id`, each followed by its own descendants (depth first, pre-order).
QStringList getAllDescendantIds(const ControlMap& map, const QString& id);

// The parent id of the first control is the anchor: controls new to the map whose parent is the
// anchor are linked into its children, at their "at" attribute or at the end. A control that
// replaces one with the same id keeps the old one's children.
void addControls(ControlMap& map, const std::vector<Control>& controls,
                 ChangedControls* changed = nullptr);
void removeControls(ControlMap& map, const QStringList& ids,
                 ChangedControls* changed = nullptr);
// Removes the descendants; the controls stay, without children.
void cleanControls(ControlMap& map, const QStringList& ids,
                 ChangedControls* changed = nullptr);
// An empty value removes the attribute; any other value replaces it.
void changeProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed = nullptr);
// Each value is appended to the attribute's current text.
void appendProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed = nullptr);

// Throws ReducerError when a control's "at" is not an integer; checked before anything changes.
void checkInsertPositions(const std::vector<Control>& controls);
