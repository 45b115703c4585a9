#include "controls/toggles/check_mark_item.h"

#include <QLineF>
#include <QSGGeometryNode>
#include <array>
#include <vector>

#include "painting/mesh_writer.h"
#include "painting/rounded_rect_geometry.h"

namespace {

// The mark's corners as fractions of its square: the check's short and long strokes, the dash.
constexpr std::array<QPointF, 3> kCheck = {QPointF(0.17, 0.52), QPointF(0.40, 0.74),
                                           QPointF(0.83, 0.30)};
constexpr std::array<QPointF, 2> kDash = {QPointF(0.22, 0.5), QPointF(0.78, 0.5)};
// The soft edge around each stroke, in pixels.
constexpr double kFringe = 0.75;

// One straight stroke: an opaque core and a soft fringe fading to nothing.
void addStroke(MeshWriter& mesh, QLineF line, double width, const QColor& color) {
    if (line.length() <= 0) {
        return;
    }
    const QPointF along = (line.p2() - line.p1()) / line.length();
    const QPointF across(-along.y(), along.x());
    const auto quad = [&](double halfWidth, double cap) {
        const QPointF a = line.p1() - along * cap;
        const QPointF b = line.p2() + along * cap;
        return std::vector<QPointF>{a + across * halfWidth, b + across * halfWidth,
                                    b - across * halfWidth, a - across * halfWidth};
    };
    // Square caps half a stroke long close the corner where two strokes meet.
    const double half = width / 2;
    const int core = mesh.add({quad(half, half), color});
    QColor clear = color;
    clear.setAlpha(0);
    const int fringe = mesh.add({quad(half + kFringe, half + kFringe), clear});
    mesh.fan(core, 4);
    mesh.band(core, fringe, 4);
}

}  // namespace

CheckMarkItem::CheckMarkItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void CheckMarkItem::setMark(bool dash, const QColor& color, double strokeWidth, double progress) {
    if (dash == dash_ && color == color_ && strokeWidth == strokeWidth_ && progress == progress_) {
        return;
    }
    dash_ = dash;
    color_ = color;
    strokeWidth_ = strokeWidth;
    progress_ = progress;
    update();
}

QSGNode* CheckMarkItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (color_.alpha() == 0 || progress_ <= 0 || width() <= 0) {
        delete old;
        return nullptr;
    }
    std::vector<QPointF> corners;
    if (dash_) {
        corners.assign(kDash.begin(), kDash.end());
    } else {
        corners.assign(kCheck.begin(), kCheck.end());
    }
    std::vector<QLineF> strokes;
    double length = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        strokes.emplace_back(QPointF(corners[i].x() * width(), corners[i].y() * height()),
                             QPointF(corners[i + 1].x() * width(), corners[i + 1].y() * height()));
        length += strokes.back().length();
    }
    // Only the first `progress` of the way along the strokes is drawn.
    double left = length * progress_;
    MeshWriter mesh;
    for (QLineF stroke : strokes) {
        if (left <= 0) {
            break;
        }
        if (stroke.length() > left) {
            stroke.setLength(left);
        }
        left -= stroke.length();
        addStroke(mesh, stroke, strokeWidth_, color_);
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (node == nullptr) {
        node = newSolidBoxNode();
    }
    node->setGeometry(toGeometry(mesh, node->geometry()));
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
