/*
 * Brings a size within constraints by clamping the width and then the height to their maxima, then
 * to their minima, with each clamp recomputing the other side from the ratio. The final constrain
 * settles limits that conflict, even at the cost of the ratio.
 */
#include "layout/ratio_constraint.h"

QSizeF constrainKeepingRatio(const BoxConstraints& constraints, QSizeF size, double ratio) {
    double width = size.width();
    double height = size.height();
    if (width > constraints.maxWidth) {
        width = constraints.maxWidth;
        height = width / ratio;
    }
    if (height > constraints.maxHeight) {
        height = constraints.maxHeight;
        width = height * ratio;
    }
    if (width < constraints.minWidth) {
        width = constraints.minWidth;
        height = width / ratio;
    }
    if (height < constraints.minHeight) {
        height = constraints.minHeight;
        width = height * ratio;
    }
    return constraints.constrain({width, height});
}
