/*
 * Lays out and paints the rail's leading control, destinations and trailing control inside the
 * height it is given. Settings and parts changes mark the layout dirty. performLayout either shows
 * the lazily created error box in place of every other child, or hides that box and places the
 * parts. updatePaintNode paints the background only while the error box is hidden.
 */
#include "controls/navigation/rail_item.h"

#include "controls/core/error_item.h"
#include "painting/rounded_rect_geometry.h"

namespace {

// Room above the leading control and below the trailing one, and between each and the
// destinations.
constexpr double kEdgeGap = 8;

const QString kErrorMessage = QStringLiteral("Error displaying NavigationRail");
const QString kErrorDescription = QStringLiteral(
    "Control's height is unbounded. Either set \"expand\" property, set a fixed \"height\" or "
    "nest NavigationRail inside another control with a fixed height.");

}  // namespace

RailItem::RailItem() {
    setFlag(ItemHasContents);
}

RailItem::~RailItem() = default;

void RailItem::setSettings(const Settings& settings) {
    if (settings == settings_) {
        return;
    }
    // Only width and alignment move the parts; a new background needs just a repaint.
    const bool relayout =
        settings.width != settings_.width || settings.groupAlignment != settings_.groupAlignment;
    settings_ = settings;
    if (relayout) {
        markNeedsLayout();
    }
    update();
}

void RailItem::setParts(const Parts& parts) {
    if (parts != parts_) {
        parts_ = parts;
        markNeedsLayout();
    }
}

ErrorItem* RailItem::error() const {
    // A created but hidden error box is reported as none.
    return error_ && error_->isVisible() ? error_.get() : nullptr;
}

void RailItem::showError(bool shown) {
    // The error box is created on first need and kept afterwards, so it is only hidden again.
    if (shown && !error_) {
        error_ = std::make_unique<ErrorItem>();
        error_->setTexts(kErrorMessage, kErrorDescription);
        error_->setParentItem(this);
    }
    if (error_) {
        error_->setVisible(shown);
    }
    // Every other child, parts included, is hidden while the error shows and shown again
    // otherwise.
    for (QQuickItem* child : childItems()) {
        if (child != error_.get()) {
            child->setVisible(!shown);
        }
    }
    update();
}

QSizeF RailItem::performLayout(const BoxConstraints& constraints) {
    if (!constraints.hasBoundedHeight()) {
        showError(true);
        // The error box is laid out on its own, outside the rail's parts.
        const QSizeF size = static_cast<LayoutBox*>(error_.get())
                                ->layout(BoxConstraints{0, constraints.maxWidth, 0, kUnbounded});
        error_->setOffset({0, 0});
        return constraints.constrain(size);
    }
    showError(false);
    // The rail's own width wins within the constraints: 80 within [0, 200] gives 80.
    const double width = constraints.constrainWidth(settings_.width);
    // The rail takes the full bounded height offered.
    const QSizeF box = constraints.constrain({width, constraints.maxHeight});
    const BoxConstraints loose{0, width, 0, box.height()};
    double top = 0;
    if (parts_.leading) {
        // top covers the leading control and a gap above and below it. A 40-high control gives 8 +
        // 40 + 8 = 56.
        top = kEdgeGap + parts_.leading->layout(loose).height() + kEdgeGap;
        const QSizeF leading = parts_.leading->size();
        parts_.leading->setOffset({(width - leading.width()) / 2, kEdgeGap});
    }
    double group = 0;
    for (LayoutBox* destination : parts_.destinations) {
        // Destinations take the rail's full width, with their own heights.
        group += destination->layout(BoxConstraints::tightFor(width, std::nullopt).enforce(loose))
                     .height();
    }
    double trailingHeight = 0;
    if (parts_.trailing) {
        trailingHeight = kEdgeGap + parts_.trailing->layout(loose).height() + kEdgeGap;
    }
    // The free height is shared out by the alignment. For a height of 600, top 56, three 56-high
    // destinations and no trailing control, free is 600 − 56 − 168 = 376.
    const double free = std::max(0.0, box.height() - top - group - trailingHeight);
    // Alignment -1 maps to 0, 0 to 0.5 and 1 to 1 of the free height. With free 376, centre gives
    // y = 56 + 188 = 244. Values outside [-1, 1] are clamped.
    double y = top + free * (std::clamp(settings_.groupAlignment, -1.0, 1.0) + 1) / 2;
    for (LayoutBox* destination : parts_.destinations) {
        destination->setOffset({0, y});
        y += destination->size().height();
    }
    if (parts_.trailing) {
        const QSizeF trailing = parts_.trailing->size();
        // The trailing control follows the last destination, so it moves with the group.
        parts_.trailing->setOffset({(width - trailing.width()) / 2, y + kEdgeGap});
    }
    return box;
}

QSGNode* RailItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (error_ && error_->isVisible()) {
        // While the error box shows, the rail paints nothing and drops its old node.
        delete old;
        return nullptr;
    }
    return colorRectNode(old, boundingRect(), settings_.background);
}
