/*
 * Builds a canvas whose shape children are read into CanvasShape objects and handed to CanvasItem,
 * with the first "content" child placed under the canvas item. entries_ caches each shape by child
 * id together with the tree it was read from, so a rebuild rereads only shapes whose tree changed,
 * and a theme or direction change empties the cache. Text shapes and their descendants are watched
 * in the store, so a span change rereads them between builds. Each paint feeds the resize report,
 * which ResizeThrottle limits and a scheduled retry completes.
 */
#include "controls/canvas/canvas_control.h"

#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "base/json_writer.h"
#include "base/vanu_control_backend.h"
#include "style/theme/theme_scope.h"

namespace {

// Used when "resizeInterval" is absent; negative values are clamped to zero in build.
constexpr qint64 kDefaultResizeIntervalMs = 10;

bool isContent(const Control& control) {
    return control.name() == QStringLiteral("content");
}

// Produces an object such as {"w": 200, "h": 100} for a 200 by 100 canvas.
QString resizeData(QSizeF size) {
    JsonWriter writer;
    writer.startObject();
    writer.key("w");
    writer.real(size.width());
    writer.key("h");
    writer.real(size.height());
    writer.endObject();
    return writer.toString();
}

// The ids of a tree's descendants, depth first.
void collectDescendants(const ControlTreeViewModel& tree, QStringList& ids) {
    // Pre-order: a child's id comes before those of its own children.
    for (const ControlTreeViewModel& child : tree.children) {
        ids.append(child.control.id());
        collectDescendants(child, ids);
    }
}

bool isText(const Control& control) {
    return control.type().compare(QLatin1String("text"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CanvasControl::CanvasControl()
    : item_(std::make_unique<CanvasItem>()),
      clock_(std::make_unique<QtScheduler>()),
      throttle_(clock_->nowMs()) {
    // The item reports each paint with its size, which drives the resize events.
    item_->setOnPainted([this](QSizeF size) { painted(size); });
}

CanvasControl::~CanvasControl() {
    // Subscriptions and the retry callback capture this, so both are ended before the control goes
    // away.
    unwatch();
    if (retry_) {
        clock_->cancel(*retry_);
    }
}

ItemNode CanvasControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    // Kept for the store callbacks and painted, which run between builds.
    id_ = build.id();
    store_ = &build.env.store;
    backend_ = &build.env.backend;
    const ShapeContext context{&build.theme, build.direction()};
    // A new themeVersion clears the cache even when the theme object is the same.
    if (context.theme != context_.theme || context.direction != context_.direction ||
        build.themeVersion != themeVersion_) {
        // Colors and text styles name the theme: every shape reads again.
        entries_.clear();
    }
    context_ = context;
    themeVersion_ = build.themeVersion;

    std::optional<Control> content;
    shapeRecords_.clear();
    for (const Control& child : build.visibleChildren()) {
        if (isContent(child)) {
            // Only the first "content" child is placed; later ones are skipped, and none of them
            // count as shapes.
            if (!content) {
                content = child;
            }
            continue;
        }
        shapeRecords_.push_back(child);
    }
    readShapes(shapeRecords_);
    watchSpans();

    // Remembered so a switch from off to on can report the size already painted without waiting
    // for the next paint.
    const bool wasReporting = onResize_;
    onResize_ = control.attrBool(QStringLiteral("onResize"), false).value_or(false);
    // Clamped at zero: for example -5 becomes 0.
    resizeInterval_ = std::max<qint64>(
        0, control.attrInt(QStringLiteral("resizeInterval")).value_or(kDefaultResizeIntervalMs));
    if (onResize_ && !wasReporting && item_->paintCount() > 0) {
        painted(item_->canvasSize());
    }

    content_.updateSingle(build.env, ItemNode::of(item_.get()), content, build.childInputs());
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}

std::shared_ptr<const CanvasShape> CanvasControl::readShape(
    const ControlTreeViewModel& tree) const {
    // A ControlBuildError from one shape is logged and turns that shape alone into null, so the
    // others still draw.
    try {
        if (std::optional<CanvasShape> shape = readCanvasShape(tree, context_)) {
            return std::make_shared<const CanvasShape>(std::move(*shape));
        }
    } catch (const ControlBuildError& error) {
        debugPrint(QStringLiteral("Canvas %1 skips shape %2: %3")
                       .arg(id_, tree.control.id(), error.message()));
    }
    return nullptr;
}

void CanvasControl::readShapes(const std::vector<Control>& children) {
    std::unordered_map<QString, ShapeEntry> entries;
    CanvasItem::Shapes shapes;
    for (const Control& child : children) {
        // Only text shapes need their full tree from the store, for their spans; other shapes
        // compare by their own record.
        ControlTreeViewModel tree = isText(child) ? ControlTreeViewModel::fromStore(*store_, child)
                                                  : ControlTreeViewModel{child, {}};
        ShapeEntry entry;
        const auto known = entries_.find(child.id());
        // An equal tree reuses the shape read before, so unchanged shapes are not read again.
        if (known != entries_.end() && known->second.tree == tree) {
            entry = std::move(known->second);
        } else {
            entry.shape = readShape(tree);
            entry.tree = std::move(tree);
        }
        if (entry.shape) {
            shapes.push_back(entry.shape);
        }
        // Building a new map drops the entries of children that are gone.
        entries.emplace(child.id(), std::move(entry));
    }
    entries_ = std::move(entries);
    item_->setShapes(std::move(shapes));
}

void CanvasControl::watchSpans() {
    // A span's change wakes the watchers of its parent, which the canvas's own slot does not
    // see: the text shapes and every span of theirs are watched.
    QStringList ids;
    for (const auto& [id, entry] : entries_) {
        if (isText(entry.tree.control)) {
            ids.append(id);
            collectDescendants(entry.tree, ids);
        }
    }
    // Sorted so the same set of ids in another map order counts as unchanged and keeps its
    // subscriptions.
    ids.sort();
    if (ids == watchedIds_) {
        return;
    }
    unwatch();
    watchedIds_ = ids;
    for (const QString& id : ids) {
        watches_.push_back(store_->subscribeControl(id, [this] {
            // Records of the shapes come from the store again: a span changed below one.
            std::vector<Control> records;
            // Shapes whose records left the store are dropped from the list.
            for (const Control& shape : shapeRecords_) {
                const auto current = store_->state().controls.constFind(shape.id());
                if (current != store_->state().controls.constEnd()) {
                    records.push_back(*current);
                }
            }
            shapeRecords_ = std::move(records);
            readShapes(shapeRecords_);
            // The reread may add or remove spans, so the watched set is recomputed.
            watchSpans();
        }));
    }
}

void CanvasControl::unwatch() {
    for (Store::SubscriptionId id : watches_) {
        store_->unsubscribe(id);
    }
    watches_.clear();
    watchedIds_.clear();
}

void CanvasControl::painted(QSizeF size) {
    // Nothing is reported before the first build sets backend_ or while onResize is off.
    if (!onResize_ || backend_ == nullptr) {
        return;
    }
    // No value means nothing is sent for this size.
    const std::optional<qint64> wait = throttle_.waitFor(size, clock_->nowMs(), resizeInterval_);
    if (!wait) {
        return;
    }
    // A positive wait means the interval has not passed; at most one retry is pending, and it
    // takes the canvas size current when it fires.
    if (*wait > 0) {
        // The last size within an interval is told when it ends, even if nothing paints then.
        if (!retry_) {
            retry_ = clock_->schedule(int(*wait), [this] {
                retry_.reset();
                painted(item_->canvasSize());
            });
        }
        return;
    }
    // Records this size and time so a later paint within resizeInterval is held back.
    throttle_.admit(size, clock_->nowMs(), resizeInterval_);
    debugPrint(QStringLiteral("Canvas %1 resized").arg(id_));
    backend_->triggerControlEvent(id_, QStringLiteral("resize"), resizeData(size));
}
