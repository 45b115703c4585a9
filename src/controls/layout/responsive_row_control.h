#pragma once

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"
#include "controls/layout/responsive_number.h"
#include "layout/flex_layout.h"
#include "layout/wrap_layout.h"
#include "state/store_selection.h"

class ColumnGridBox;
class ErrorItem;
struct ResponsiveSpan;

// "responsiverow": a 12-column grid (by default) across the row's width; each child spans its
// "col" columns. "columns", "spacing", "runSpacing" and every "col" may change with the page
// width by breakpoint. Children that need more columns than there are wrap into runs.
class ResponsiveRowControl final : public ControlWidget {
public:
    ResponsiveRowControl();
    ~ResponsiveRowControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    // What a build reads, kept to arrange again when the page width changes.
    struct Plan {
        ResponsiveNumber columns;
        ResponsiveNumber spacing;
        ResponsiveNumber runSpacing;
        std::vector<ResponsiveNumber> cols;
        FlexSettings flex;
        WrapSettings wrap;
    };

    void followPageWidth(Store& store);
    void updateSpans(const ControlBuild& build);
    // Selects the numbers for the page width and places the spans; an error of the grid (the
    // columns, the spacing, a "col") is returned, one of the final layout shown in place.
    std::optional<QString> arrange(double pageWidth);
    void showLayout(ItemNode layout);

    Plan plan_;
    double pageWidth_ = 0;
    std::unique_ptr<LayoutItem<ColumnGridBox>> grid_;
    std::unique_ptr<LayoutItem<FlexLayout>> flex_;
    std::unique_ptr<LayoutItem<WrapLayout>> wrap_;
    std::unique_ptr<ErrorItem> error_;
    std::unordered_map<QString, std::unique_ptr<ResponsiveSpan>> spans_;
    std::vector<ResponsiveSpan*> order_;
    std::unique_ptr<StoreSelection<PageSizeViewModel>> pageSize_;
    CommonWrappers wrappers_;
};
