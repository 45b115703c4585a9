/*
 * Applies edits to a control tree stored as a flat map keyed by id, where each control names its
 * parent (pid) and lists its child ids. The add, remove, clean and two property edits send every
 * write through MapEdit. MapEdit records each id in ChangedControls and, once per id, saves the
 * record as it stood before in ControlMapUndo, so restore() can put the map back as it was.
 * getAllDescendantIds and findControlLoop walk the child lists iteratively and step over child ids
 * that have no entry.
 */
#include "state/control_tree.h"

#include <QHash>
#include <unordered_map>

#include "base/number_text.h"

namespace {

const QString kAt = QStringLiteral("at");

// Reads the optional "at" attribute: absent gives none, and text that is not an integer throws
// ReducerError naming the control. The caller does the range check.
std::optional<qsizetype> insertPosition(const Control& control) {
    const QString* at = control.attrs().find(kAt);
    if (at == nullptr) {
        return std::nullopt;
    }
    const auto position = parseIntegerText(*at);
    if (!position) {
        throw ReducerError("Control " + control.id().toStdString() +
                           " has an \"at\" that is not an integer: " + at->toStdString());
    }
    return static_cast<qsizetype>(*position);
}

// Every write of one change goes through here: it notes the id and remembers the old record.
struct MapEdit {
    ControlMap& map;
    ChangedControls* changed;
    ControlMapUndo* undo;

    // before() runs ahead of the insert so that undo captures the old record, not the new one.
    void put(const QString& id, const Control& control) {
        before(id);
        map.insert(id, control);
    }
    void drop(const QString& id) {
        before(id);
        map.remove(id);
    }

private:
    void before(const QString& id) {
        if (undo) {
            undo->save(map, id);
        }
        if (changed) {
            changed->add(id);
        }
    }
};

}  // namespace

void ControlMapUndo::save(const ControlMap& map, const QString& id) {
    // Only the first save of an id counts, so after several writes restore returns that id to its
    // state before the whole change.
    if (before_.contains(id)) {
        return;
    }
    const auto it = map.constFind(id);
    // An id with no entry is saved as none, so restore removes entries that the change added.
    before_.insert(id, it == map.constEnd() ? std::nullopt : std::optional<Control>(*it));
}

void ControlMapUndo::restore(ControlMap& map) const {
    for (auto it = before_.cbegin(); it != before_.cend(); ++it) {
        if (it.value()) {
            map.insert(it.key(), *it.value());
        } else {
            map.remove(it.key());
        }
    }
}

// Returns the descendants in depth-first pre-order, without id itself. An absent id gives an empty
// list, and a child id with no entry is listed but not descended into; e.g. page->[a,b] and a->[c]
// give a, c, b.
QStringList getAllDescendantIds(const ControlMap& map, const QString& id) {
    // Iterative: a deep chain must not exhaust the stack. A loop (which the reducers refuse)
    // still ends, each control being listed once.
    QStringList ids;
    // The start id is marked seen so that a child list pointing back to it does not list it.
    QSet<QString> seen{id};
    // Each frame holds a pointer to a child list inside the map plus the next index to read; the
    // pointers stay valid because the map is not changed during the walk.
    std::vector<std::pair<const QStringList*, qsizetype>> stack;
    const auto root = map.constFind(id);
    if (root == map.constEnd()) {
        return ids;
    }
    stack.emplace_back(&root->childIds(), 0);
    while (!stack.empty()) {
        auto& [children, next] = stack.back();
        if (next == children->size()) {
            stack.pop_back();
            continue;
        }
        const QString& childId = children->at(next++);
        if (seen.contains(childId)) {
            continue;
        }
        seen.insert(childId);
        ids << childId;
        const auto child = map.constFind(childId);
        if (child != map.constEnd()) {
            stack.emplace_back(&child->childIds(), 0);
        }
    }
    return ids;
}

namespace {

// Depth first with three colours: a child still on the path closes a loop. A registration
// checks every control of the page, so each step costs one look-up of the child's id in the
// map; the marks are kept by the map entry's address (which stays put while the map does not
// change), and the path keeps the child lists it walks.
template <typename ForEachStart>
std::optional<QString> findLoopFrom(const ControlMap& map, qsizetype expected,
                                    ForEachStart forEachStart) {
    // onPath marks a control whose children are still being walked; done marks a finished control,
    // which later visits skip without walking it again.
    enum Mark : char { onPath = 1, done = 2 };
    struct Step {
        const Control* control;
        const QStringList* children;
        qsizetype next;
    };
    std::unordered_map<const Control*, char> marks;
    marks.reserve(std::size_t(expected));
    std::vector<Step> path;
    std::optional<QString> looped;
    forEachStart([&](const Control& start) {
        // A start already marked by an earlier start is skipped, and once a loop is found the
        // remaining starts do nothing.
        if (looped || !marks.try_emplace(&start, onPath).second) {
            return;
        }
        path.push_back({&start, &start.childIds(), 0});
        while (!path.empty()) {
            Step& step = path.back();
            if (step.next == step.children->size()) {
                marks[step.control] = done;
                path.pop_back();
                continue;
            }
            const QString& childId = step.children->at(step.next++);
            const auto child = map.constFind(childId);
            if (child == map.constEnd()) {
                continue;
            }
            // try_emplace tests and marks the child in one look-up.
            const auto [mark, added] = marks.try_emplace(&*child, onPath);
            if (!added) {
                // A child still on the path is an ancestor of the current control, so the lists
                // close a loop; e.g. with a->[b] and b->[a], the walk from a pushes b, finds a on
                // the path and returns "a".
                if (mark->second == onPath) {
                    looped = childId;
                    // Clearing the path ends the while loop at once, and looped makes every later
                    // start return immediately.
                    path.clear();
                    return;
                }
                continue;
            }
            path.push_back({&*child, &child->childIds(), 0});
        }
    });
    return looped;
}

}  // namespace

// Searches only what can be reached from the given ids and skips ids with no entry; the count of
// starts serves only to reserve space for the marks.
std::optional<QString> findControlLoop(const ControlMap& map, const QStringList& starts) {
    return findLoopFrom(map, starts.size(), [&map, &starts](const auto& visit) {
        for (const QString& id : starts) {
            if (const auto found = map.constFind(id); found != map.constEnd()) {
                visit(*found);
            }
        }
    });
}

// Uses every control as a start, so it also finds loops that cannot be reached from the root.
std::optional<QString> findControlLoop(const ControlMap& map) {
    return findLoopFrom(map, map.size(), [&map](const auto& visit) {
        for (const Control& control : map) {
            visit(control);
        }
    });
}

// All positions are parsed before any write, so a bad "at" throws while the map is still
// untouched.
void checkInsertPositions(const std::vector<Control>& controls) {
    for (const Control& control : controls) {
        insertPosition(control);
    }
}

void addControls(ControlMap& map, const std::vector<Control>& controls, ChangedControls* changed,
                 ControlMapUndo* undo) {
    if (controls.empty()) {
        return;
    }
    checkInsertPositions(controls);
    MapEdit edit{map, changed, undo};
    // Only controls whose pid equals the first control's pid are linked into that parent's child
    // list. A control with another pid gets its entry only, and its own parent's record must
    // already list it; e.g. for [x(pid page), y(pid x)], x joins page's children and x's record
    // must list y.
    const QString anchorId = controls.front().pid();
    for (const Control& control : controls) {
        const auto existing = map.constFind(control.id());
        // An existing control is replaced but keeps its current children, and its parent's list is
        // not touched, so it is never linked twice.
        if (existing != map.constEnd()) {
            const QStringList keptChildren = existing->childIds();
            edit.put(control.id(), control.copyWith(keptChildren));
            continue;
        }
        edit.put(control.id(), control);
        if (control.pid() != anchorId) {
            continue;  // a child of an added control: linked by its parent's own record
        }
        // The anchor is looked up again after each put because inserting into the hash invalidates
        // earlier iterators and may replace the anchor itself.
        const auto anchor = map.constFind(anchorId);
        if (anchor == map.constEnd()) {
            continue;
        }
        QStringList children = anchor->childIds();
        const auto at = insertPosition(control);
        // E.g. with children [a,b,c], at=1 gives [a,new,b,c]. An at of 3, -1 or no at at all
        // appends.
        if (at && *at >= 0 && *at < children.size()) {
            children.insert(*at, control.id());
        } else {
            children.append(control.id());
        }
        // Each added sibling rewrites the anchor, so the next one builds on the updated list.
        edit.put(anchorId, anchor->copyWith(children));
    }
}

void removeControls(ControlMap& map, const QStringList& ids, ChangedControls* changed,
                    ControlMapUndo* undo) {
    MapEdit edit{map, changed, undo};
    // An id removed earlier in this loop as a descendant of another id is now absent and is
    // skipped.
    for (const QString& id : ids) {
        const auto it = map.constFind(id);
        if (it == map.constEnd()) {
            continue;
        }
        // Removing entries moves others in the table: read the parent first.
        const QString parentId = it->pid();
        // The descendants are listed in full before any drop. A listed id that has no entry is
        // still dropped, which records it as changed and saves it as absent.
        for (const QString& descendant : getAllDescendantIds(map, id)) {
            edit.drop(descendant);
        }
        edit.drop(id);
        const auto parent = map.constFind(parentId);
        // The parent is left unchanged when it is missing or does not list id.
        if (parent != map.constEnd() && parent->childIds().contains(id)) {
            QStringList children = parent->childIds();
            children.removeAll(id);
            edit.put(parentId, parent->copyWith(children));
        }
    }
}

// Removes every descendant of each id but keeps the control itself with an empty child list; its
// parent's list is not touched.
void cleanControls(ControlMap& map, const QStringList& ids, ChangedControls* changed,
                   ControlMapUndo* undo) {
    MapEdit edit{map, changed, undo};
    for (const QString& id : ids) {
        const auto it = map.constFind(id);
        if (it == map.constEnd()) {
            continue;
        }
        for (const QString& descendant : getAllDescendantIds(map, id)) {
            edit.drop(descendant);
        }
        // The record is read again here because the drops above may have moved entries in the
        // table.
        edit.put(id, map.value(id).copyWith(QStringList()));
    }
}

namespace {

// Replaces each listed control by a copy whose attributes `change` changed.
template <typename Change>
void editAttrs(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
               ChangedControls* changed, ControlMapUndo* undo, Change change) {
    MapEdit edit{map, changed, undo};
    for (const ControlPropsUpdate& props : propsList) {
        const auto it = map.constFind(props.id);
        if (it == map.constEnd()) {
            continue;
        }
        ControlAttrs attrs = it->attrs();
        for (const ControlAttr& value : props.values) {
            change(attrs, value);
        }
        edit.put(props.id, it->copyWith(std::nullopt, std::move(attrs)));
    }
}

}  // namespace

void changeProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed, ControlMapUndo* undo) {
    editAttrs(map, propsList, changed, undo, [](ControlAttrs& attrs, const ControlAttr& value) {
        // An empty value removes the attribute instead of storing empty text.
        if (value.value.isEmpty()) {
            attrs.remove(value.name);
        } else {
            attrs.insert(value.name, value.value);
        }
    });
}

void appendProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed, ControlMapUndo* undo) {
    editAttrs(map, propsList, changed, undo, [](ControlAttrs& attrs, const ControlAttr& value) {
        // Concatenates onto the current value; e.g. "ab" followed by an append of "c" gives "abc".
        attrs.insert(value.name, attrs.value(value.name) + value.value);
    });
}
