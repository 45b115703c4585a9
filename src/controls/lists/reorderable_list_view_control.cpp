/*
 * Lets the user drag list items to new places. Each item other than the header and footer may be
 * wrapped in a DragHandleRowItem, whose handle callbacks start, move and end a drag through
 * ListReorder. The list shows the move at once through moveItem, and the server is told through
 * the backend. Row wrappers are kept per child id and are dropped when the base class lets that
 * child go. The header and footer hold the first and last places, so indices sent out are shifted
 * to count only the items between them.
 */
#include "controls/lists/reorderable_list_view_control.h"

#include <cmath>

#include "base/debug_print.h"
#include "base/json_writer.h"
#include "base/vanu_control_backend.h"
#include "style/color_role.h"
#include "style/mouse_cursor.h"
#include "style/theme/theme_scope.h"

namespace {

// Writes a flat object of integer fields, for example {"old": 2, "new": 4}.
QString indexData(std::initializer_list<std::pair<const char*, int>> fields) {
    JsonWriter json;
    json.startObject();
    for (const auto& [key, value] : fields) {
        json.key(key);
        json.integer(value);
    }
    json.endObject();
    return json.toString();
}

}  // namespace

// The base class, and with it the list, exists before reorder_ is built on it. From here on the
// list sends its drag events to this object.
ReorderableListViewControl::ReorderableListViewControl() : reorder_(list()) {
    list().setDragTarget(this);
}

ReorderableListViewControl::~ReorderableListViewControl() {
    // The list must stop calling this object, and must drop its lifted item, before the object
    // goes.
    list().setDragTarget(nullptr);
    list().setLift(std::nullopt);
}

VirtualListSettings ReorderableListViewControl::settings(const ControlBuild& build,
                                                         VirtualListSettings common) {
    const Control& control = build.control();
    readItemSizing(control, common);
    const double anchor = control.attrDouble(QStringLiteral("anchor"), 0).value_or(0);
    // A non-finite anchor becomes 0; any other value is clamped into 0 to 1.
    common.anchor = std::isfinite(anchor) ? std::clamp(anchor, 0.0, 1.0) : 0;

    // These values are kept for the drag callbacks, which run between builds.
    backend_ = &build.env.backend;
    id_ = build.id();
    disabled_ = build.disabled();
    const bool handles =
        control.attrBool(QStringLiteral("showDefaultDragHandles"), true).value_or(true);
    // Forgetting the built items makes the list call present again, so every item is wrapped or
    // unwrapped to match the new setting.
    if (handles != handles_) {
        // The items come back to the list with or without their rows.
        handles_ = handles;
        list().forgetBuilt();
        rows_.clear();
    }
    rightToLeft_ = build.direction() == TextDirection::RightToLeft;
    handleColor_ = build.theme.roleColor(ColorRole::onSurfaceVariant);
    cursor_ = toQtCursorShape(
        *parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")), MouseCursor::grab));
    if (const auto speed = control.attrDouble(QStringLiteral("autoScrollerVelocityScalar"));
        speed && std::isfinite(*speed) && *speed > 0) {
        reorder_.setAutoScrollSpeed(*speed);
    }
    const auto header = build.namedChild(QStringLiteral("header"));
    const auto footer = build.namedChild(QStringLiteral("footer"));
    headerId_ = header ? header->id() : QString();
    footerId_ = footer ? footer->id() : QString();
    // Existing rows follow changes of axis, direction, color and cursor here; new rows get the
    // same values in present.
    for (auto& [id, row] : rows_) {
        row->setAxis(common.axis, rightToLeft_);
        row->handle().setColor(handleColor_);
        row->handle().setCursorShape(cursor_);
    }
    return common;
}

// The header comes first, then the visible children named neither "header" nor "footer", then the
// footer. startDrag's first and last places rely on this order.
std::vector<Control> ReorderableListViewControl::items(const ControlBuild& build) const {
    std::vector<Control> shown;
    if (const auto header = build.namedChild(QStringLiteral("header"))) {
        shown.push_back(*header);
    }
    for (const Control& child : build.visibleChildren()) {
        const std::optional<QString> name = child.name();
        if (name != QStringLiteral("header") && name != QStringLiteral("footer")) {
            shown.push_back(child);
        }
    }
    if (const auto footer = build.namedChild(QStringLiteral("footer"))) {
        shown.push_back(*footer);
    }
    return shown;
}

ItemNode ReorderableListViewControl::present(const QString& id, ItemNode root) {
    // The header, the footer and empty roots are shown unwrapped, and so is every item when
    // default handles are off.
    if (!handles_ || !root || id == headerId_ || id == footerId_) {
        return root;
    }
    auto found = rows_.find(id);
    if (found == rows_.end()) {
        auto row = std::make_unique<DragHandleRowItem>();
        row->setAxis(list().isVertical() ? Axis::Vertical : Axis::Horizontal, rightToLeft_);
        row->handle().setColor(handleColor_);
        row->handle().setCursorShape(cursor_);
        // The pressed callback looks up the id's index at press time, so the index stays right
        // after earlier moves.
        row->handle().setCallbacks({
            .pressed = [this, id](QPointF scene) { return startDrag(indexOf(id), scene); },
            .moved = [this](QPointF scene) { dragTo(scene); },
            .released = [this] { endDrag(); },
        });
        found = rows_.emplace(id, std::move(row)).first;
    }
    found->second->setContent(root);
    return ItemNode::of(found->second.get());
}

void ReorderableListViewControl::released(const QString& id) {
    // The row goes with the child, and its handle callbacks go with it.
    rows_.erase(id);
}

bool ReorderableListViewControl::startDrag(const QQuickItem* item, QPointF scene) {
    const QQuickItem* shown = item;
    // Climbs from the pressed item to the list's direct child, which is the item that holds a
    // place in the list.
    while (shown != nullptr && shown->parentItem() != &list()) {
        shown = shown->parentItem();
    }
    return startDrag(list().indexOfChild(shown), scene);
}

bool ReorderableListViewControl::startDrag(int index, QPointF scene) {
    // Example: with a header, a footer and 6 items in all, only places 1 to 4 can be dragged or
    // dropped on.
    const int first = headerId_.isEmpty() ? 0 : 1;
    const int last = itemCount() - 1 - (footerId_.isEmpty() ? 0 : 1);
    reorder_.setRange(first, last);
    if (disabled_ || index < 0 || !reorder_.begin(index, list().mapFromScene(scene))) {
        return false;
    }
    // "old" counts from the first item after the header.
    send("reorder_start", indexData({{"old", index - first}}));
    return true;
}

void ReorderableListViewControl::dragTo(QPointF scene) {
    reorder_.moveTo(list().mapFromScene(scene));
}

void ReorderableListViewControl::endDrag() {
    // When there is no drop, as after a cancelled drag, nothing is moved or sent.
    const std::optional<ListReorder::Drop> drop = reorder_.end();
    if (!drop) {
        return;
    }
    const int first = headerId_.isEmpty() ? 0 : 1;
    const int from = drop->from - first;
    const int gap = drop->gap - first;
    // The drop index counts the places between the items as they were, the dragged one
    // included: below itself it is one more than where the item ends up.
    const int dropIndex = gap <= from ? gap : gap + 1;
    send("reorder_end", indexData({{"new", dropIndex}}));
    debugPrint(QStringLiteral("onReorder: %1 -> %2").arg(from).arg(dropIndex));
    // Example with a header: a drop from 3 at gap 5 gives from 2, gap 4 and dropIndex 5, so `to`
    // is 4. The list moves place 3 to place 5, and "reorder" reports 2 -> 4.
    const int to = from < dropIndex ? dropIndex - 1 : dropIndex;
    moveItem(drop->from, to + first);
    send("reorder", indexData({{"old", from}, {"new", to}}));
}

void ReorderableListViewControl::send(const char* name, const QString& data) {
    // Nothing is sent before the first build has supplied a backend.
    if (backend_ != nullptr) {
        backend_->triggerControlEvent(id_, QString::fromLatin1(name), data);
    }
}
