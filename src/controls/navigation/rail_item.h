#pragma once

#include <QColor>
#include <memory>

#include "items/layout_item.h"

class ErrorItem;

// The body of a navigation rail: the leading control at the top, then the destinations and the
// trailing control as one group placed by the group alignment (-1 top, 0 centre, 1 bottom) in
// the height that remains, all on the rail's background. Offered an unbounded height it shows
// the error box instead: a rail fills the height it is given.
class RailItem final : public LayoutItem<LayoutBox> {
public:
    struct Settings {
        double width = 80;
        double groupAlignment = -1;
        QColor background = Qt::transparent;
        bool operator==(const Settings&) const = default;
    };
    struct Parts {
        LayoutBox* leading = nullptr;
        std::vector<LayoutBox*> destinations;
        LayoutBox* trailing = nullptr;
        bool operator==(const Parts&) const = default;
    };

    RailItem();
    ~RailItem() override;
    void setSettings(const Settings& settings);
    // The nodes among the item's children that play each part.
    void setParts(const Parts& parts);
    // The error box shown for an unbounded height; none while the height is bounded.
    ErrorItem* error() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double) const override { return settings_.width; }
    double computeMaxIntrinsicWidth(double) const override { return settings_.width; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void showError(bool shown);

    Settings settings_;
    Parts parts_;
    std::unique_ptr<ErrorItem> error_;
};
