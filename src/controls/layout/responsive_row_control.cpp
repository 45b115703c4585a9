/*
 * Builds a responsive row. Each visible child sits in its own constrained box, and the boxes are
 * placed in a column grid that sizes each one by its "col" share. A build stores the parsed
 * numbers and alignments in a plan, updates the spans by child id, and arranges them for the
 * current page width. A page-size subscription arranges again from the stored plan when the width
 * changes. Arranging uses a flex row when the chosen columns fit and a wrap layout when they
 * overflow; showLayout then makes that item the grid's only child.
 */
#include "controls/layout/responsive_row_control.h"

#include "base/control_build_error.h"
#include "controls/core/child_slots.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/layout/wrap_alignment.h"
#include "layout/column_grid_box.h"
#include "layout/constrained_box.h"
#include "style/enumerations.h"

namespace {

// By default there are 12 columns and each child spans all 12, so each child fills a row.
constexpr double kDefaultColumns = 12;
constexpr double kDefaultSpacing = 10;
constexpr double kDefaultCol = 12;
// The layouts leave this much less than the spacing the widths were computed with, so rounding
// never pushes the last child of a full row onto a new run.
constexpr double kSpacingSlack = 0.1;

}  // namespace

// One child in the box that gives it its span's width.
struct ResponsiveSpan {
    std::unique_ptr<LayoutItem<ConstrainedBox>> box =
        std::make_unique<LayoutItem<ConstrainedBox>>();
    ChildSlots child;
};

ResponsiveRowControl::ResponsiveRowControl()
    : grid_(std::make_unique<LayoutItem<ColumnGridBox>>()) {}

ResponsiveRowControl::~ResponsiveRowControl() = default;

ItemNode ResponsiveRowControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    // Subscribes on the first build only, and sets pageWidth_ before arrange reads it below.
    followPageWidth(build.env.store);

    Plan plan;
    plan.columns = parseResponsiveNumber(control, QStringLiteral("columns"), kDefaultColumns);
    plan.spacing = parseResponsiveNumber(control, QStringLiteral("spacing"), kDefaultSpacing);
    plan.runSpacing = parseResponsiveNumber(control, QStringLiteral("runSpacing"), kDefaultSpacing);
    const std::vector<Control> children = build.visibleChildren();
    plan.cols.reserve(children.size());
    for (const Control& child : children) {
        // One entry per visible child, duplicates included, so the index matches order_ as built
        // by updateSpans.
        plan.cols.push_back(parseResponsiveNumber(child, QStringLiteral("col"), kDefaultCol));
    }

    plan.flex.direction = Axis::Horizontal;
    plan.flex.mainAxisSize = MainAxisSize::Max;
    plan.flex.mainAxisAlignment = *parseMainAxisAlignment(
        control.attrString(QStringLiteral("alignment")), MainAxisAlignment::Start);
    // Unlike a plain row, vertical alignment defaults to Start here.
    plan.flex.crossAxisAlignment = *parseCrossAxisAlignment(
        control.attrString(QStringLiteral("verticalAlignment")), CrossAxisAlignment::Start);
    plan.flex.textDirection = build.direction();
    plan.wrap.direction = Axis::Horizontal;
    plan.wrap.alignment =
        fromWrapAlignment(parseWrapAlignment(control.attrString(QStringLiteral("alignment"))));
    // Runs always start at the top; run spacing is filled in by each arrange.
    plan.wrap.runAlignment = MainAxisAlignment::Start;
    plan.wrap.crossAxisAlignment = *parseWrapCrossAlignment(
        control.attrString(QStringLiteral("verticalAlignment")), WrapCrossAlignment::Start);
    plan.wrap.textDirection = build.direction();
    plan_ = std::move(plan);

    updateSpans(build);
    // A grid-number failure during a build throws, failing the build rather than showing in place.
    if (const std::optional<QString> failure = arrange(pageWidth_)) {
        throw ControlBuildError(*failure);
    }
    return wrappers_.constrained(build, ItemNode::of(grid_.get()));
}

void ResponsiveRowControl::followPageWidth(Store& store) {
    if (pageSize_) {
        return;
    }
    // The callback runs on page-size changes and returns early when the width is the same, so only
    // a width change rearranges.
    pageSize_ = withPageSize(store, [this](const PageSizeViewModel& page) {
        if (page.size.width() == pageWidth_) {
            return;
        }
        pageWidth_ = page.size.width();
        // The numbers were checked by the build: a failure here can only be of the final
        // layout, which shows in place; anything else shows there too rather than be lost.
        if (const std::optional<QString> failure = arrange(pageWidth_)) {
            showLayout(showError(error_, *failure));
        }
    });
    // With no page size yet, the width is 0, which fits only "xs" and "" values.
    pageWidth_ = pageSize_->current() ? pageSize_->current()->size.width() : 0;
}

void ResponsiveRowControl::updateSpans(const ControlBuild& build) {
    const std::vector<Control> children = build.visibleChildren();
    // Spans are rebuilt into a fresh map by id. Spans of children still present move over with
    // their box and child slot, and those left in spans_ are destroyed when the map is replaced.
    std::unordered_map<QString, std::unique_ptr<ResponsiveSpan>> kept;
    kept.reserve(children.size());
    order_.clear();
    for (const Control& child : children) {
        if (kept.contains(child.id())) {
            order_.push_back(nullptr);  // an id listed twice is shown once
            continue;
        }
        std::unique_ptr<ResponsiveSpan> span;
        if (auto found = spans_.find(child.id()); found != spans_.end()) {
            span = std::move(found->second);
        } else {
            span = std::make_unique<ResponsiveSpan>();
        }
        span->child.updateSingle(build.env, ItemNode::of(span->box.get()), child,
                                 build.childInputs());
        // This raw pointer stays valid after the move below, because only the unique_ptr moves and
        // the span itself does not.
        order_.push_back(span.get());
        kept.emplace(child.id(), std::move(span));
    }
    spans_ = std::move(kept);
}

std::optional<QString> ResponsiveRowControl::arrange(double pageWidth) {
    // Every number is selected again for the width, so an unknown breakpoint fails on each
    // arrange.
    const DecodeResult<double> columns = selectResponsiveNumber(plan_.columns, pageWidth);
    if (!columns) {
        return columns.error().message;
    }
    const DecodeResult<double> spacing = selectResponsiveNumber(plan_.spacing, pageWidth);
    if (!spacing) {
        return spacing.error().message;
    }
    ColumnGrid grid;
    grid.columns = *columns;
    grid.spacing = *spacing;
    std::vector<ItemNode> spanNodes;
    double totalColumns = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const DecodeResult<double> col = selectResponsiveNumber(plan_.cols[i], pageWidth);
        if (!col) {
            return col.error().message;
        }
        // A null entry, from a repeated id, still has its col checked but adds no span and no
        // columns.
        if (ResponsiveSpan* span = order_[i]) {
            grid.spans.push_back({span->box.get(), *col});
            spanNodes.push_back(ItemNode::of(span->box.get()));
            totalColumns += *col;
        }
    }
    grid_->setGrid(grid);

    // Wraps only when the spans need more columns than the grid has. For example, with 12 columns,
    // cols 6, 6 and 4 total 16, so the last one starts a new run; 6 and 6 stay in a flex row.
    if (totalColumns > grid.columns) {
        const DecodeResult<double> runSpacing = selectResponsiveNumber(plan_.runSpacing, pageWidth);
        if (!runSpacing) {
            // A run-spacing error is shown in place and not returned, so it never throws from a
            // build.
            showLayout(showError(error_, QStringLiteral("Error displaying ResponsiveRow"),
                                 runSpacing.error().message));
            return std::nullopt;
        }
        WrapSettings settings = plan_.wrap;
        settings.spacing = grid.spacing - kSpacingSlack;
        settings.runSpacing = *runSpacing;
        if (!wrap_) {
            wrap_ = std::make_unique<LayoutItem<WrapLayout>>();
        }
        wrap_->setSettings(settings);
        setItemChildren(ItemNode::of(wrap_.get()), spanNodes);
        showLayout(ItemNode::of(wrap_.get()));
    } else {
        FlexSettings settings = plan_.flex;
        settings.spacing = grid.spacing - kSpacingSlack;
        if (!flex_) {
            flex_ = std::make_unique<LayoutItem<FlexLayout>>();
        }
        flex_->setSettings(settings);
        setItemChildren(ItemNode::of(flex_.get()), spanNodes);
        showLayout(ItemNode::of(flex_.get()));
    }
    return std::nullopt;
}

void ResponsiveRowControl::showLayout(ItemNode layout) {
    // The chosen layout becomes the grid's only child before the unused items are reset.
    setItemChildren(ItemNode::of(grid_.get()), {layout});
    // The other forms go once the spans have moved out of them.
    if (layout.item != flex_.get()) {
        flex_.reset();
    }
    if (layout.item != wrap_.get()) {
        wrap_.reset();
    }
    if (layout.item != error_.get()) {
        error_.reset();
    }
}
