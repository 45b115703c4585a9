#pragma once

#include <QColor>
#include <QRectF>
#include <optional>

#include "items/layout_item.h"
#include "style/decoration.h"

class QSGNode;

// What a bar paints under its content: its background and a line along one edge (the iOS app
// bar's bottom hairline, the tab bar's top one). The setters say whether anything changed.
class BarPaint {
public:
    enum class Edge { top, bottom };

    explicit BarPaint(Edge edge) : edge_(edge) {}
    bool setBackground(const QColor& color);
    bool setLine(const std::optional<BorderSide>& side);
    const QColor& background() const { return background_; }
    // Two rectangles under one parent: the background, then the line over its edge.
    QSGNode* paint(QSGNode* old, const QRectF& box) const;

private:
    Edge edge_;
    QColor background_ = Qt::transparent;
    std::optional<BorderSide> line_;
};

// A layout item that paints a bar's background and edge line under its children.
template <typename Node>
class BarItem : public LayoutItem<Node> {
public:
    explicit BarItem(BarPaint::Edge edge) : paint_(edge) {
        this->setFlag(QQuickItem::ItemHasContents);
    }
    void setBackground(const QColor& color) {
        if (paint_.setBackground(color)) {
            this->update();
        }
    }
    void setLine(const std::optional<BorderSide>& side) {
        if (paint_.setLine(side)) {
            this->update();
        }
    }
    QColor background() const { return paint_.background(); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, QQuickItem::UpdatePaintNodeData*) override {
        return paint_.paint(old, this->boundingRect());
    }

private:
    BarPaint paint_;
};
