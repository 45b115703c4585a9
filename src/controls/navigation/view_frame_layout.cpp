/*
 * Lays out a view's frame in a fixed order: app bar, bottom bar, the body between them, the
 * floating action button, then the full-frame layers. The button is placed from a `FabLocation`
 * parsed from a name by substring matching. After each layout, the button's rectangle is handed to
 * a bottom bar that notches itself, found through its single-child wrappers. `barInsets` reads
 * back the bars' positions from the last layout.
 */
#include "controls/navigation/view_frame_layout.h"

#include <QString>
#include <algorithm>

FabLocation parseFabLocation(const std::optional<QString>& name) {
    FabLocation location;
    if (!name) {
        return location;
    }
    const QString lower = name->toLower();
    // Substring tests on the lower-cased name, with "start" tested before "center". For example,
    // "miniCenterDocked" becomes "minicenterdocked", which gives center and docked; a name
    // containing neither keeps the default end.
    if (lower.contains(QStringLiteral("start"))) {
        location.horizontal = FabLocation::Horizontal::start;
    } else if (lower.contains(QStringLiteral("center"))) {
        location.horizontal = FabLocation::Horizontal::center;
    }
    // "docked" wins over "top" when a name holds both.
    if (lower.contains(QStringLiteral("docked"))) {
        location.vertical = FabLocation::Vertical::docked;
    } else if (lower.contains(QStringLiteral("top"))) {
        location.vertical = FabLocation::Vertical::top;
    }
    return location;
}

QSizeF ViewFrameLayout::performLayout(const BoxConstraints& constraints) {
    const QSizeF frame = constraints.biggest();
    const double width = frame.width();
    // The bars get the full width and any height up to the frame's.
    const BoxConstraints bar{width, width, 0, frame.height()};
    double top = 0;
    if (parts_.appBar != nullptr) {
        top = parts_.appBar->layout(bar).height();
        parts_.appBar->setOffset({0, 0});
    }
    double bottom = frame.height();
    if (parts_.bottomBar != nullptr) {
        const double height = parts_.bottomBar->layout(bar).height();
        // The bottom bar never rises above the app bar's bottom. For example, with a frame of 600,
        // an app bar of 56 and a bottom bar of 580: max(56, 20) = 56.
        bottom = std::max(top, frame.height() - height);
        parts_.bottomBar->setOffset({0, bottom});
    }
    if (parts_.body != nullptr) {
        // The body's height is `bottom - bodyTop`, clamped at 0.
        const double bodyTop = appBarOverlapsBody_ ? 0 : top;
        parts_.body->layout(BoxConstraints::tight({width, std::max(0.0, bottom - bodyTop)}));
        parts_.body->setOffset({0, bodyTop});
    }
    if (parts_.fab != nullptr) {
        const QSizeF fab = parts_.fab->layout(BoxConstraints::loose(frame));
        parts_.fab->setOffset(fabOffset(frame, fab, top, bottom));
    }
    for (LayoutBox* layer : parts_.layers) {
        layer->layout(BoxConstraints::tight(frame));
        layer->setOffset({0, 0});
    }
    // Runs after the button is laid out, so its offset is current.
    showFabToBottomBar();
    return frame;
}

void ViewFrameLayout::showFabToBottomBar() const {
    if (parts_.bottomBar == nullptr) {
        return;
    }
    // The wrappers of the bar's control each hold one child; the bar is the innermost.
    LayoutBox* box = parts_.bottomBar;
    QPointF origin = box->offset();
    auto* bar = dynamic_cast<FloatingButtonNotch*>(box);
    // Walks down single-child wrappers and adds up their offsets, giving the bar's origin in frame
    // coordinates; it stops at a box with zero or several children.
    while (bar == nullptr && box->children().size() == 1) {
        box = box->children().front();
        origin += box->offset();
        bar = dynamic_cast<FloatingButtonNotch*>(box);
    }
    if (bar == nullptr) {
        return;
    }
    std::optional<QRectF> button;
    if (parts_.fab != nullptr && parts_.fab->hasLayout()) {
        // The button's frame position minus the bar's origin puts the rectangle in the bar's
        // coordinates.
        button = QRectF(parts_.fab->offset() - origin, parts_.fab->size());
    }
    bar->setFloatingButtonArea(button);
}

QPointF ViewFrameLayout::fabOffset(QSizeF frame, QSizeF fab, double appBarBottom,
                                   double bottomBarTop) const {
    FabLocation::Horizontal horizontal = fabLocation_.horizontal;
    // Right to left swaps start and end; center stays.
    if (rtl_ && horizontal != FabLocation::Horizontal::center) {
        horizontal = horizontal == FabLocation::Horizontal::start ? FabLocation::Horizontal::end
                                                                  : FabLocation::Horizontal::start;
    }
    // End is the default. For example, width 400 and a button of 56 give x = 400 - 16 - 56 = 328.
    double x = frame.width() - fabMargin - fab.width();
    if (horizontal == FabLocation::Horizontal::start) {
        x = fabMargin;
    } else if (horizontal == FabLocation::Horizontal::center) {
        x = (frame.width() - fab.width()) / 2;
    }
    // Float is the default: with the bottom edge at 600 and a button of 56, y = 528; docked gives
    // 572. The result is clamped at 0.
    double y = bottomBarTop - fabMargin - fab.height();
    if (fabLocation_.vertical == FabLocation::Vertical::docked) {
        y = bottomBarTop - fab.height() / 2;
    } else if (fabLocation_.vertical == FabLocation::Vertical::top) {
        y = appBarBottom - fab.height() / 2;
    }
    return {x, std::max(0.0, y)};
}

EdgeInsets ViewFrameLayout::barInsets() const {
    EdgeInsets insets;
    if (parts_.appBar != nullptr && parts_.appBar->hasLayout()) {
        insets.top = parts_.appBar->offset().y() + parts_.appBar->size().height();
    }
    if (parts_.bottomBar != nullptr && parts_.bottomBar->hasLayout()) {
        // Measured from the frame's bottom up to the bottom bar's top.
        insets.bottom = size().height() - parts_.bottomBar->offset().y();
    }
    return insets;
}
