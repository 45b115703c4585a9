#pragma once

#include <QColor>
#include <QQuickItem>

// A checkbox's check mark (or the dash of its third state), stroked across its own square as
// coloured triangles of the shared vertex-colour material, so that the marks of many
// checkboxes batch with their boxes. `progress` draws the first part of the stroke: the mark
// is drawn in as the checkbox turns on.
class CheckMarkItem final : public QQuickItem {
public:
    explicit CheckMarkItem(QQuickItem* parent = nullptr);

    void setMark(bool dash, const QColor& color, double strokeWidth, double progress);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool dash_ = false;
    QColor color_;
    double strokeWidth_ = 2;
    double progress_ = 1;
};
