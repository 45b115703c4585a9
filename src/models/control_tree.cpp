/*
 * Edits a map of control records keyed by id, where each record holds its parent id and the ids of
 * its children. Every edit writes a changed copy back with map.insert rather than mutating a
 * record in place, and reports each touched id through note, which ignores a null ChangedControls.
 * addControls checks every "at" attribute first, so a bad one throws before the map changes;
 * removal and cleaning find whole subtrees through getAllDescendantIds.
 */
#include "models/control_tree.h"

#include "utils/number_text.h"

namespace {

const QString kAt = QStringLiteral("at");

void collectDescendants(const ControlMap& map, const QString& id, QStringList& out) {
    const auto it = map.constFind(id);
    if (it == map.constEnd()) {
        return;
    }
    for (const QString& childId : it->childIds()) {
        out << childId;
        collectDescendants(map, childId, out);
    }
}

// No "at" gives nullopt; a non-integer throws ReducerError. For example "2" gives 2 and "x"
// throws.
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

void note(ChangedControls* changed, const QString& id) {
    if (changed) {
        changed->add(id);
    }
}

}  // namespace

QStringList getAllDescendantIds(const ControlMap& map, const QString& id) {
    QStringList ids;
    collectDescendants(map, id, ids);
    return ids;
}

void checkInsertPositions(const std::vector<Control>& controls) {
    for (const Control& control : controls) {
        // Called only for its throw; the position itself is discarded.
        insertPosition(control);
    }
}

void addControls(ControlMap& map, const std::vector<Control>& controls,
                 ChangedControls* changed) {
    if (controls.empty()) {
        return;
    }
    checkInsertPositions(controls);
    // Example: adding A with pid P, then B with pid A. A is new and its parent is the anchor P, so
    // it is linked into P's children; B's pid is not P, so it is skipped and relies on A's own
    // child list.
    const QString anchorId = controls.front().pid();
    for (const Control& control : controls) {
        const auto existing = map.constFind(control.id());
        if (existing != map.constEnd()) {
            const QStringList keptChildren = existing->childIds();
            // Keeping the old children means replacing a container does not drop the links to its
            // subtree.
            map.insert(control.id(), control.copyWith(keptChildren));
            note(changed, control.id());
            continue;
        }
        map.insert(control.id(), control);
        note(changed, control.id());
        if (control.pid() != anchorId) {
            continue;  // a child of an added control: linked by its parent's own record
        }
        const auto anchor = map.constFind(anchorId);
        if (anchor == map.constEnd()) {
            continue;
        }
        QStringList children = anchor->childIds();
        const auto at = insertPosition(control);
        // Negative or out-of-range positions append: with children [x, y], "at" 1 gives [x, new,
        // y] and "at" 5 gives [x, y, new].
        if (at && *at >= 0 && *at < children.size()) {
            children.insert(*at, control.id());
        } else {
            children.append(control.id());
        }
        // The anchor is looked up again on every pass, so each sibling added in this call sees the
        // earlier ones already linked.
        map.insert(anchorId, anchor->copyWith(children));
        note(changed, anchorId);
    }
}

void removeControls(ControlMap& map, const QStringList& ids,
                 ChangedControls* changed) {
    for (const QString& id : ids) {
        const auto it = map.constFind(id);
        if (it == map.constEnd()) {
            continue;
        }
        // Removing entries moves others in the table: read the parent first.
        const QString parentId = it->pid();
        // The descendants are collected from the record still in the map, before anything is
        // removed.
        for (const QString& descendant : getAllDescendantIds(map, id)) {
            map.remove(descendant);
            note(changed, descendant);
        }
        map.remove(id);
        note(changed, id);
        const auto parent = map.constFind(parentId);
        // The parent may be missing, for example removed earlier in the same list, or may not list
        // this id; then only the subtree removal happens.
        if (parent != map.constEnd() && parent->childIds().contains(id)) {
            QStringList children = parent->childIds();
            children.removeAll(id);
            map.insert(parentId, parent->copyWith(children));
            note(changed, parentId);
        }
    }
}

void cleanControls(ControlMap& map, const QStringList& ids,
                 ChangedControls* changed) {
    for (const QString& id : ids) {
        const auto it = map.constFind(id);
        if (it == map.constEnd()) {
            continue;
        }
        for (const QString& descendant : getAllDescendantIds(map, id)) {
            map.remove(descendant);
            note(changed, descendant);
        }
        // The record stays but gets an empty child list; it is known to be present because it was
        // found above.
        map.insert(id, map.value(id).copyWith(QStringList()));
        note(changed, id);
    }
}

namespace {

// Replaces each listed control by a copy whose attributes `edit` changed.
template <typename Edit>
void editAttrs(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
               ChangedControls* changed, Edit edit) {
    for (const ControlPropsUpdate& props : propsList) {
        const auto it = map.constFind(props.id);
        if (it == map.constEnd()) {
            continue;
        }
        ControlAttrs attrs = it->attrs();
        for (const ControlAttr& value : props.values) {
            edit(attrs, value);
        }
        // nullopt keeps the children as they are, so only the attributes change.
        map.insert(props.id, it->copyWith(std::nullopt, std::move(attrs)));
        note(changed, props.id);
    }
}

}  // namespace

void changeProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed) {
    editAttrs(map, propsList, changed, [](ControlAttrs& attrs, const ControlAttr& value) {
        // An empty value means deletion, so an attribute cannot be set to empty text this way.
        if (value.value.isEmpty()) {
            attrs.remove(value.name);
        } else {
            attrs.insert(value.name, value.value);
        }
    });
}

void appendProps(ControlMap& map, const std::vector<ControlPropsUpdate>& propsList,
                 ChangedControls* changed) {
    editAttrs(map, propsList, changed, [](ControlAttrs& attrs, const ControlAttr& value) {
        // The texts are joined: "ab" followed by an update of "c" gives "abc".
        attrs.insert(value.name, attrs.value(value.name) + value.value);
    });
}
