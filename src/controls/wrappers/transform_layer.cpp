/*
 * Turns, scales and moves the layer's child through one matrix transform attached to the layer
 * item. The matrix depends on the layer's laid-out size, so it is rebuilt both when the transform
 * changes and after each geometry pass.
 */
#include "controls/wrappers/transform_layer.h"

#include <QMatrix4x4>
#include <QtMath>
#include <private/qquicktranslate_p.h>

// A transform given as a whole matrix (Qt Quick's own transforms take one operation each).
class MatrixTransform final : public QQuickTransform {
public:
    void setMatrix(const QMatrix4x4& matrix) {
        if (matrix == matrix_) {
            return;
        }
        matrix_ = matrix;
        update();
    }
    // The layer's matrix is post-multiplied onto the matrix that Qt Quick has built up so far.
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

private:
    QMatrix4x4 matrix_;
};

namespace {

QPointF pointOf(const Alignment& alignment, QSizeF size) {
    // Maps an alignment from -1..1 onto 0..size. For example, a width of 200 with x at 0.5 gives
    // 200 × 1.5 / 2 = 150, and x at -1 gives 0.
    return {size.width() * (1 + alignment.x) / 2, size.height() * (1 + alignment.y) / 2};
}

}  // namespace

TransformLayer::TransformLayer() : matrix_(std::make_unique<MatrixTransform>()) {
    // The layer keeps ownership of the transform through its unique_ptr; appendToItem only
    // attaches it to the item.
    matrix_->appendToItem(this);
}

TransformLayer::~TransformLayer() = default;

void TransformLayer::setTransform(const Transform& transform) {
    if (transform == transform_) {
        return;
    }
    transform_ = transform;
    updateMatrix();
}

void TransformLayer::applyGeometry() {
    ProxyItem::applyGeometry();
    // The matrix is rebuilt after the base pass because the origins and translations are fractions
    // of the new size.
    updateMatrix();
}

void TransformLayer::updateMatrix() {
    const QSizeF size = LayoutBox::size();
    QMatrix4x4 matrix;
    // The translation is in fractions of the size: translateX 0.5 at a width of 200 moves the
    // child 100.
    matrix.translate(transform_.translateX * size.width(), transform_.translateY * size.height());
    // The rotation is innermost, the translation outermost.
    const QPointF scaleOrigin = pointOf(transform_.scaleOrigin, size);
    // The scale happens about its origin: the origin is moved to 0, the content is scaled, then
    // the origin is moved back. The rotation below follows the same pattern.
    matrix.translate(scaleOrigin.x(), scaleOrigin.y());
    matrix.scale(transform_.scaleX, transform_.scaleY);
    matrix.translate(-scaleOrigin.x(), -scaleOrigin.y());
    const QPointF rotationOrigin = pointOf(transform_.rotationOrigin, size);
    matrix.translate(rotationOrigin.x(), rotationOrigin.y());
    // The rotation is stored in radians, and QMatrix4x4 takes degrees about the z axis.
    matrix.rotate(qRadiansToDegrees(transform_.rotation), 0, 0, 1);
    matrix.translate(-rotationOrigin.x(), -rotationOrigin.y());
    // setMatrix skips the update when the matrix is equal, so a geometry pass that keeps the size
    // triggers no repaint.
    matrix_->setMatrix(matrix);
}
