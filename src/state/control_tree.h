#pragma once

#include <QSet>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "protocol/control_props_update.h"
#include "state/app_state.h"

// The deepest nesting that the shell builds: each level costs about 1.2 KB of stack (see the
// control slot), and real pages are a few dozen levels deep. Below it, an error box stands in.
constexpr int kMaxControlDepth = 1000;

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
    void merge(const ChangedControls& other) {
        if (other.all) {
            all = true;
            ids.clear();
        } else if (!all) {
            ids.unite(other.ids);
        }
    }
    void clear() {
        all = false;
        ids.clear();
    }
};

// The records of a control map as they were before a change, so that a change found wrong
// only once it is made (a loop in the tree) can be taken back.
class ControlMapUndo {
public:
    // Remembers the record of `id` (or its absence) the first time it is about to change.
    void save(const ControlMap& map, const QString& id);
    void restore(ControlMap& map) const;

private:
    QHash<QString, std::optional<Control>> before_;
};

// Changes of a control map, in place. Records that change are replaced by changed copies;
// every other record keeps its identity. Unknown ids are skipped. With an `undo`, the records
// they replace are remembered there.

// The child ids of `id`, each followed by its own descendants (depth first, pre-order).
QStringList getAllDescendantIds(const ControlMap& map, const QString& id);

// The parent id of the first control is the anchor: controls new to the map whose parent is the
// anchor are linked into its children, at their "at" attribute or at the end. A control that
// replaces one with the same id keeps the old one's children.
void addControls(ControlMap& map, const std::vector<Control>& controls,
                 ChangedControls* changed = nullptr, ControlMapUndo* undo = nullptr);
void removeControls(ControlMap& map, const QStringList& ids, ChangedControls* changed = nullptr,
                    ControlMapUndo* undo = nullptr);
// Removes the descendants; the controls stay, without children.
void cleanControls(ControlMap& map, const QStringList& ids, ChangedControls* changed = nullptr,
                   ControlMapUndo* undo = nullptr);
// An empty value removes the attribute; any other value replaces it.
void changeProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed = nullptr, ControlMapUndo* undo = nullptr);
// Each value is appended to the attribute's current text.
void appendProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed = nullptr, ControlMapUndo* undo = nullptr);

// A control that the child lists lead back to from one of `starts` (or from its own
// descendants): building it would never end. None when the tree below them is a tree.
std::optional<QString> findControlLoop(const ControlMap& map, const QStringList& starts);
// The same from every control of the map.
std::optional<QString> findControlLoop(const ControlMap& map);

// Throws ReducerError when a control's "at" is not an integer; checked before anything changes.
void checkInsertPositions(const std::vector<Control>& controls);
