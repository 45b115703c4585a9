/*
 * Hosts the chart item for a chart control. On each build it reads the chart's data from the
 * store, shows it (animated from what was shown before when possible) and places the chart's child
 * controls. It subscribes to the chart's parts in the store, so changes to them re-read the chart
 * without a rebuild. When "onChartEvent" is set, it forwards touches as "chart_event" events. The
 * destructor drops those subscriptions.
 */
#include "controls/charts/chart_control.h"

#include <chrono>

#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/charts/chart_readers.h"
#include "style/animation.h"
#include "style/color_role.h"
#include "style/text_style.h"
#include "style/theme/theme_scope.h"

namespace {

// The fallback for the "animate" attribute: 150 ms, linear.
const ImplicitAnimationDetails kDefaultAnimation{std::chrono::milliseconds(150),
                                                 QEasingCurve(QEasingCurve::Linear)};

// The controls below the chart whose changes wake them rather than the chart: the chart's
// children (a point wakes its series, a label its axis) and the rods of bar groups (a stack
// item wakes its rod).
void collectParts(const ControlTreeViewModel& tree, QStringList& ids) {
    for (const ControlTreeViewModel& child : tree.children) {
        ids.append(child.control.id());
        if (isOfType(child.control, "group")) {
            for (const ControlTreeViewModel& rod : child.children) {
                ids.append(rod.control.id());
            }
        }
    }
}

TextStyle axisLabelStyle(const ThemeScope& theme) {
    TextStyle style = namedTextStyle(&theme, QStringLiteral("bodySmall")).value_or(TextStyle{});
    // Axis numbers use the theme's bodySmall style in the onSurfaceVariant color.
    style.color = theme.roleColor(ColorRole::onSurfaceVariant);
    return style;
}

}  // namespace

ChartControl::ChartControl(ChartKind kind) : kind_(kind), item_(std::make_unique<ChartItem>()) {
    // Touches on the item are turned into chart events by touched().
    item_->setOnTouch([this](ChartTouchKind touch, QPointF position, const ChartTouch& spots) {
        touched(touch, position, spots);
    });
}

ChartControl::~ChartControl() {
    unwatch();
}

ItemNode ChartControl::build(const ControlBuild& build) {
    id_ = build.id();
    store_ = &build.env.store;
    env_ = &build.env;
    backend_ = &build.env.backend;
    if (theme_ != &build.theme || themeVersion_ != build.themeVersion) {
        // Colors name the theme: nothing read before is taken over.
        target_.reset();
    }
    theme_ = &build.theme;
    themeVersion_ = build.themeVersion;
    childInputs_ = build.childInputs();
    control_ = build.control();
    const TextStyle labelStyle = axisLabelStyle(build.theme);
    // Compared before reading, because read() leaves the scene untouched when the data is the
    // same.
    const bool restyled = labelStyle != labelStyle_;
    labelStyle_ = labelStyle;
    onChartEvent_ = *control_.attrBool(QStringLiteral("onChartEvent"), false);
    animator_.setDetails(parseAnimation(control_, QStringLiteral("animate"), kDefaultAnimation));
    const auto before = shown_;
    read();
    // An unchanged shown_ means show() skipped the data, so without this the scene would keep the
    // old style.
    if (restyled && shown_ == before && shown_) {
        // Same data in a new theme: the axis numbers take its style.
        item_->setScene(makeChartScene(shown_, labelStyle_));
    }
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}

void ChartControl::read() {
    const ControlTreeViewModel tree = ControlTreeViewModel::fromStore(*store_, control_);
    // The previous target is passed to the reader.
    auto data =
        std::make_shared<const ChartData>(readChartData(kind_, tree, theme_, target_.get()));
    watchParts(tree);
    show(std::move(data));
}

void ChartControl::show(std::shared_ptr<const ChartData> data) {
    // Equal data is not shown again, so no animation restarts.
    if (target_ && *target_ == *data) {
        return;
    }
    from_ = shown_;
    target_ = std::move(data);
    // Animates only when something was shown before and the animator runs; otherwise the target
    // shows at once.
    const bool animating = from_ && animator_.run([this](double progress) { showAt(progress); });
    if (!animating) {
        showAt(1.0);
    }
}

void ChartControl::showAt(double progress) {
    // At the end of the animation, or with nothing to start from, the target itself is shown; in
    // between, the two datas are interpolated.
    shown_ = progress >= 1.0 || !from_
                 ? target_
                 : std::make_shared<const ChartData>(lerpChartData(*from_, *target_, progress));
    item_->setScene(makeChartScene(shown_, labelStyle_));
    // The placed children follow each new scene, since the scene decides where they go.
    placeChildren();
}

void ChartControl::placeChildren() {
    const std::vector<Control>& children = item_->scene()->placedChildren();
    placed_.update(*env_, ItemNode::of(item_.get()), children, childInputs_);
    item_->placedChildrenChanged();
}

void ChartControl::watchParts(const ControlTreeViewModel& tree) {
    QStringList ids;
    collectParts(tree, ids);
    // An unchanged set of ids keeps the current subscriptions.
    if (ids == watchedIds_) {
        return;
    }
    unwatch();
    watchedIds_ = ids;
    for (const QString& id : ids) {
        watches_.push_back(store_->subscribeControl(id, [this] { partChanged(); }));
    }
}

void ChartControl::unwatch() {
    for (Store::SubscriptionId id : watches_) {
        store_->unsubscribe(id);
    }
    watches_.clear();
    watchedIds_.clear();
}

void ChartControl::partChanged() {
    const auto current = store_->state().controls.constFind(id_);
    // If the chart itself is gone from the store, nothing is read.
    if (current == store_->state().controls.constEnd()) {
        return;
    }
    control_ = *current;
    try {
        read();
    } catch (const ControlBuildError& error) {
        // The chart keeps what it shows until its data reads again.
        debugPrint(QStringLiteral("Chart %1 keeps its data: %2").arg(id_, error.message()));
    }
}

void ChartControl::touched(ChartTouchKind kind, QPointF position, const ChartTouch& touch) {
    if (!onChartEvent_ || backend_ == nullptr) {
        return;
    }
    ChartEventData data{chartTouchTypeName(kind_, kind), touch, std::nullopt};
    // Only pie charts send the touch position.
    if (kind_ == ChartKind::pie) {
        data.position = position;
    }
    events_.send(kind_, id_, std::move(data), [this](const QString& json) {
        backend_->triggerControlEvent(id_, QStringLiteral("chart_event"), json);
    });
}
