/*
 * Lays out, paints and hit-tests a pie chart from shared, read-only PieChartData. paint, touchAt
 * and childCenters each recompute sweeps(), which turns section values into a start angle and a
 * span in degrees, so all three agree for the same data. Angles grow clockwise on screen because y
 * points down, and ringPiece negates them for Qt's arcs. The constructor records the badges once:
 * each placed badge gets its section index in badgeSections_, in section order, and childCenters
 * returns centres in that same order.
 */
#include "controls/charts/pie_chart_scene.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "controls/charts/chart_text.h"
#include "style/text_style_merge.h"

namespace {

constexpr double kTitleFontSize = 16.0;

// Negative, zero, NaN or infinite values count as 0. Such a section gets no span and is neither
// drawn nor touched.
double usableValue(double value) {
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

// A ring piece from `start` clockwise through `span` degrees.
QPainterPath ringPiece(QPointF center, double inner, double outer, double start, double span) {
    const QRectF outerBox(center.x() - outer, center.y() - outer, 2 * outer, 2 * outer);
    QPainterPath path;
    // Qt counts angles counter-clockwise.
    path.arcMoveTo(outerBox, -start);
    // A negative sweep runs clockwise on screen. For a ring, the path then returns along the inner
    // arc with a positive sweep, so the piece closes as one segment.
    path.arcTo(outerBox, -start, -span);
    if (inner > 0) {
        const QRectF innerBox(center.x() - inner, center.y() - inner, 2 * inner, 2 * inner);
        path.arcTo(innerBox, -(start + span), span);
    } else {
        // With no centre space, the piece is a wedge that closes at the centre.
        path.lineTo(center);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

// placed_ and badgeSections_ grow together, so the i-th placed badge belongs to section
// badgeSections_[i].
PieChartScene::PieChartScene(std::shared_ptr<const PieChartData> data) : data_(std::move(data)) {
    for (int i = 0; i < int(data_->sections.size()); ++i) {
        if (const auto& badge = data_->sections[std::size_t(i)].badge) {
            placed_.push_back(*badge);
            badgeSections_.push_back(i);
        }
    }
}

std::vector<PieChartScene::Sweep> PieChartScene::sweeps() const {
    double total = 0;
    for (const PieChartSection& section : data_->sections) {
        total += usableValue(section.value);
    }
    std::vector<Sweep> result;
    double start = data_->startDegreeOffset;
    for (const PieChartSection& section : data_->sections) {
        // Example: values 1, 3 and -2 give a total of 4 and spans of 90, 270 and 0. With an offset
        // of 0, the starts are 0, 90 and 360.
        const double span = total > 0 ? usableValue(section.value) / total * 360.0 : 0.0;
        result.push_back({start, span});
        start += span;
    }
    return result;
}

QPointF PieChartScene::along(QPointF center, const Sweep& sweep, double radius) const {
    // The mid-angle of the sweep. With y pointing down, a positive angle turns clockwise from the
    // right.
    const double angle = qDegreesToRadians(sweep.start + sweep.span / 2);
    return center + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
}

void PieChartScene::paint(QPainter& painter, QSizeF size) const {
    const QPointF center(size.width() / 2, size.height() / 2);
    const double inner = data_->centerSpaceRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (data_->centerSpaceColor && inner > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*data_->centerSpaceColor);
        painter.drawEllipse(center, inner, inner);
    }
    const std::vector<Sweep> all = sweeps();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PieChartSection& section = data_->sections[i];
        if (all[i].span <= 0 || section.radius <= 0) {
            continue;
        }
        // The space between sections is taken half from each side, measured at mid-ring.
        const double middle = inner + section.radius / 2;
        // Example: sectionsSpace 2, inner 0 and radius 40 give middle 20, so the gap is 2/20 rad,
        // about 5.73 degrees. A lone section gets no gap, so a full circle stays closed.
        const double gap =
            all.size() > 1 && middle > 0 ? qRadiansToDegrees(data_->sectionsSpace / middle) : 0.0;
        const double span = std::max(0.0, all[i].span - gap);
        const QPainterPath piece =
            ringPiece(center, inner, inner + section.radius, all[i].start + gap / 2, span);
        painter.fillPath(piece, section.color);
        if (section.border && section.border->width > 0) {
            painter.strokePath(piece, QPen(section.border->color, section.border->width));
        }
    }
    // Titles are drawn in a second pass, so no later section's fill covers an earlier title.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PieChartSection& section = data_->sections[i];
        if (section.title.isEmpty() || all[i].span <= 0) {
            continue;
        }
        // Starts at 16 px, weight 700 and white, then merges the section's titleStyle over it.
        TextStyle style;
        style.size = kTitleFontSize;
        style.weight = 700;
        style.color = QColor(Qt::white);
        if (section.titleStyle) {
            style = mergeTextStyle(style, *section.titleStyle);
        }
        const auto title = chartParagraph(section.title, style);
        paintCenteredParagraph(
            painter, *title, along(center, all[i], inner + section.radius * section.titlePosition),
            *style.color);
    }
    painter.restore();
}

ChartTouch PieChartScene::touchAt(QPointF position, QSizeF size) const {
    const QPointF center(size.width() / 2, size.height() / 2);
    const QPointF offset = position - center;
    const double distance = std::hypot(offset.x(), offset.y());
    // atan2 gives -180 to 180 degrees, and the double fmod below folds the difference into 0 to
    // 360.
    double angle = qRadiansToDegrees(std::atan2(offset.y(), offset.x()));
    const std::vector<Sweep> all = sweeps();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PieChartSection& section = data_->sections[i];
        // The ring test uses each section's own radius, so sections of different widths are hit
        // only within their own ring.
        if (all[i].span <= 0 || distance < data_->centerSpaceRadius ||
            distance > data_->centerSpaceRadius + section.radius) {
            continue;
        }
        // Example: angle -10 and start 350 give fmod(-360, 360) = -0, then 360, then fmod = 0.
        // Since 0 <= span, the touch lands in that section.
        const double from = std::fmod(std::fmod(angle - all[i].start, 360.0) + 360.0, 360.0);
        if (from <= all[i].span) {
            // Returns the first section whose ring and sweep both hold the point. Only the first
            // index is set, and the other two stay -1.
            return {{{int(i), -1, -1}}};
        }
    }
    return {{{-1, -1, -1}}};
}

std::vector<std::optional<QPointF>> PieChartScene::childCenters(QSizeF size) const {
    const QPointF center(size.width() / 2, size.height() / 2);
    const std::vector<Sweep> all = sweeps();
    std::vector<std::optional<QPointF>> centers;
    for (const int index : badgeSections_) {
        const PieChartSection& section = data_->sections[std::size_t(index)];
        // Puts the badge at the sweep's mid-angle, badgePosition of the way across the ring. The
        // gap is ignored here.
        centers.push_back(along(center, all[std::size_t(index)],
                                data_->centerSpaceRadius + section.radius * section.badgePosition));
    }
    return centers;
}
