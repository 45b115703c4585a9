/*
 * Lays out an app bar's toolbar in three passes: the leading part gets a fixed-width slot at the
 * start, the actions are sized next and pushed to the end, and the title then takes the room left
 * between them. Every x is worked out from the start edge and turned into bar coordinates by
 * place(), so right-to-left bars mirror the whole row. Also supplies the flex settings used for
 * the actions row.
 */
#include "controls/navigation/appbar_layout.h"

#include <algorithm>

QSizeF AppBarLayout::performLayout(const BoxConstraints& constraints) {
    const double height = constraints.constrainHeight(settings_.toolbarHeight);
    const double width = constraints.hasBoundedWidth() ? constraints.maxWidth : 0;
    double leadingEnd = 0;
    if (parts_.leading != nullptr) {
        const double slot = std::min(settings_.leadingWidth, width);
        const QSizeF size = parts_.leading->layout(BoxConstraints::loose({slot, height}));
        parts_.leading->setOffset(
            {place((slot - size.width()) / 2, size.width(), width), (height - size.height()) / 2});
        leadingEnd = slot;
    }
    double actionsStart = width;
    if (parts_.actions != nullptr) {
        const QSizeF size = parts_.actions->layout(
            BoxConstraints::loose({std::max(0.0, width - leadingEnd), height}));
        actionsStart = width - size.width();
        parts_.actions->setOffset(
            {place(actionsStart, size.width(), width), (height - size.height()) / 2});
    }
    if (parts_.title != nullptr) {
        // With a leading part the title starts right at the end of its slot; only a bar without
        // one insets the title by titleSpacing.
        const double start = leadingEnd > 0 ? leadingEnd : settings_.titleSpacing;
        // The end inset applies only when no actions took any width, since actionsStart equals
        // width then.
        const double end = actionsStart < width ? actionsStart : width - settings_.titleSpacing;
        const double room = std::max(0.0, end - start);
        const QSizeF size = parts_.title->layout(BoxConstraints::loose({room, height}));
        double x = start;
        if (settings_.centerTitle) {
            // Centres on the whole bar, but clamps into [start, end - title width]. Width 400,
            // start 56, end 300: a 200-wide title gets x 100; a 220-wide title would get 90, is
            // pulled back to 80 and so clears the actions. The std::max keeps the range valid when
            // the title is wider than its room.
            x = std::clamp((width - size.width()) / 2, start, std::max(start, end - size.width()));
        }
        parts_.title->setOffset({place(x, size.width(), width), (height - size.height()) / 2});
    }
    return {width, height};
}

FlexSettings appBarActionsRow() {
    FlexSettings row;
    row.direction = Axis::Horizontal;
    row.spacing = 0;
    row.mainAxisSize = MainAxisSize::Min;
    row.crossAxisAlignment = CrossAxisAlignment::Center;
    return row;
}
