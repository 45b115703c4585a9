/*
 * Lays out a row of tabs and paints the divider and the animated indicator. performLayout sizes
 * the tabs by the alignment and places them. indicatorUnder derives one tab's indicator from that
 * placement. indicatorRect blends two of these by the animated fractional position. Every
 * animation step repaints through the position's change callback.
 */
#include "controls/navigation/tab_bar_item.h"

#include <QQuickWindow>
#include <cmath>

#include "controls/navigation/tab_item.h"
#include "painting/box_pieces.h"
#include "painting/rounded_rect_geometry.h"

// Each animation frame of the indicator position triggers a repaint.
TabBarItem::TabBarItem() : position_(0.0, [this](const double&) { update(); }) {
    setFlag(ItemHasContents);
}

TabBarItem::~TabBarItem() = default;

void TabBarItem::setSettings(const Settings& settings) {
    if (settings != settings_) {
        settings_ = settings;
        markNeedsLayout();
        update();
    }
}

void TabBarItem::setTabs(std::vector<TabItem*> tabs) {
    tabs_ = std::move(tabs);
    // Tabs are relaid out even if the list is unchanged.
    markNeedsLayout();
}

void TabBarItem::moveIndicatorTo(int index) {
    position_.setTarget(double(index));
}

void TabBarItem::jumpIndicatorTo(int index) {
    position_.jumpTo(double(index));
}

double TabBarItem::computeMinIntrinsicHeight(double) const {
    double tallest = 0;
    for (const TabItem* tab : tabs_) {
        tallest =
            std::max(tallest, static_cast<const LayoutBox*>(tab)->minIntrinsicHeight(kUnbounded));
    }
    return settings_.padding.top + tallest + settings_.padding.bottom;
}

QSizeF TabBarItem::performLayout(const BoxConstraints& constraints) {
    const EdgeInsets& padding = settings_.padding;
    // Every tab gets the tallest tab's height, without the padding.
    const double height = computeMinIntrinsicHeight(kUnbounded) - padding.top - padding.bottom;
    const bool fill = settings_.alignment == Alignment::fill;
    const double available = constraints.hasBoundedWidth() ? constraints.maxWidth : kUnbounded;
    const double room = std::max(0.0, available - padding.left - padding.right);
    // Fill splits the bounded room evenly: 400 wide with no padding and 4 tabs gives 100 each. An
    // unbounded width or no tabs falls back to natural widths.
    const double share =
        fill && !tabs_.empty() && room < kUnbounded ? room / double(tabs_.size()) : 0;
    double used = 0;
    for (TabItem* tab : tabs_) {
        LayoutBox* node = tab;
        const QSizeF size = share > 0 ? node->layout(BoxConstraints::tight({share, height}))
                                      : node->layout(BoxConstraints{0, kUnbounded, height, height});
        used += size.width();
    }
    const double width =
        constraints.hasBoundedWidth() ? constraints.maxWidth : used + padding.left + padding.right;
    double x = padding.left;
    if (settings_.alignment == Alignment::startOffset) {
        x += kStartOffset;
    } else if (settings_.alignment == Alignment::center) {
        // Centring never shifts left of the padding when the tabs overflow.
        x += std::max(0.0, (room - used) / 2);
    }
    for (TabItem* tab : tabs_) {
        LayoutBox* node = tab;
        node->setOffset({x, padding.top});
        x += node->size().width();
    }
    // The indicator depends on the tabs' new offsets and sizes.
    update();
    return constraints.constrain({width, height + padding.top + padding.bottom});
}

QRectF TabBarItem::indicatorUnder(int index) const {
    if (index < 0 || index >= int(tabs_.size())) {
        // An index outside the tabs gives an empty rectangle, which is painted transparent.
        return {};
    }
    const TabItem* tab = tabs_[size_t(index)];
    const LayoutBox* node = tab;
    QRectF span(node->offset(), node->size());
    if (!settings_.indicatorTabSize) {
        const QRectF content = tab->contentRect();
        // The span narrows to the label's content, whose offset is relative to the tab.
        span = QRectF(span.left() + content.left(), span.top(), content.width(), span.height());
    }
    const EdgeInsets& inset = settings_.indicatorPadding;
    const double thickness = settings_.indicatorThickness;
    // The bar sits at the span's bottom, lifted by the bottom inset, and its width never goes
    // negative.
    return QRectF(span.left() + inset.left, span.bottom() - inset.bottom - thickness,
                  std::max(0.0, span.width() - inset.left - inset.right), thickness);
}

QRectF TabBarItem::indicatorRect() const {
    const double position = position_.value();
    // Position 1.25 blends tab 1's indicator with tab 2's at t = 0.25 for left and width. A whole
    // position, or one on the last tab, uses a single tab.
    const int from = int(std::floor(position));
    const double t = position - from;
    const QRectF a = indicatorUnder(from);
    if (t <= 0 || from + 1 >= int(tabs_.size())) {
        return a;
    }
    const QRectF b = indicatorUnder(from + 1);
    return QRectF(a.left() + (b.left() - a.left()) * t, a.top(),
                  a.width() + (b.width() - a.width()) * t, a.height());
}

QSGNode* TabBarItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Two holders in a fixed order: the divider along the bottom edge, then the indicator.
    QSGNode* root = old != nullptr ? old : new QSGNode();
    // The two holders are created only with a fresh root, so their order stays fixed.
    if (root->childCount() == 0) {
        root->appendChildNode(new QSGNode());
        root->appendChildNode(new QSGNode());
    }
    QSGNode* dividerHolder = root->firstChild();
    QSGNode* divider = dividerHolder->firstChild();
    if (divider != nullptr) {
        // The old divider node is detached and handed to colorRectNode for reuse, then appended
        // again.
        dividerHolder->removeChildNode(divider);
    }
    const QRectF box = boundingRect();
    dividerHolder->appendChildNode(
        colorRectNode(divider,
                      QRectF(box.left(), box.bottom() - settings_.dividerHeight, box.width(),
                             settings_.dividerHeight),
                      settings_.dividerColor));
    const QRectF rect = indicatorRect();
    // The radius is capped at the bar's thickness and rounds only the top corners.
    const double radius = std::min(settings_.indicatorRadius, rect.height());
    SolidBoxMesh mesh;
    mesh.outline = BoxOutline{rect, BorderRadius{radius, radius, 0, 0}};
    mesh.fill = rect.isEmpty() ? QColor(Qt::transparent) : settings_.indicatorColor;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    mesh.pixelsPerUnit = dpr;
    // The feather is one device pixel in item units: 0.5 at a ratio of 2.
    mesh.feather = 1.0 / dpr;
    setBoxPieceNodes(*root->lastChild(), mesh);
    return root;
}
