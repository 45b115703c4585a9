#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "animation/implicit_animator.h"
#include "controls/charts/chart_data.h"
#include "controls/charts/chart_events.h"
#include "controls/charts/chart_item.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "state/store.h"

// "linechart", "barchart" and "piechart": read their data subtree into a chart, draw it, move
// to each new data set with the "animate" animation, and with "onChartEvent" send
// "chart_event" for every touch whose data differs from the last sent.
//
// A change of a point, a rod's stack item or an axis label wakes the series, the rod or the
// axis and not the chart: the chart watches those and reads itself again.
class ChartControl final : public ControlWidget {
public:
    explicit ChartControl(ChartKind kind);
    ~ChartControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void read();
    void show(std::shared_ptr<const ChartData> data);
    void showAt(double progress);
    void placeChildren();
    void watchParts(const ControlTreeViewModel& tree);
    void unwatch();
    void partChanged();
    void touched(ChartTouchKind kind, QPointF position, const ChartTouch& touch);

    ChartKind kind_;
    std::unique_ptr<ChartItem> item_;
    ChildSlots placed_;
    CommonWrappers wrappers_;
    ImplicitAnimator animator_;

    QString id_;
    Store* store_ = nullptr;
    ControlEnvironment* env_ = nullptr;
    VanuControlBackend* backend_ = nullptr;
    const ThemeScope* theme_ = nullptr;
    quint64 themeVersion_ = 0;
    ControlInputs childInputs_;
    Control control_;
    TextStyle labelStyle_;
    bool onChartEvent_ = false;
    ChartEventSender events_;

    std::shared_ptr<const ChartData> shown_;  // what is drawn now, mid-animation too
    std::shared_ptr<const ChartData> from_;
    std::shared_ptr<const ChartData> target_;

    std::vector<Store::SubscriptionId> watches_;
    QStringList watchedIds_;
};
