#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QQuickItem>

// The text cursor of a field, in place of the editor's own: it takes the field's cursor color
// and width, and blinks while the editor shows a cursor. The editor positions it and sets its
// height from the cursor rectangle; a fixed height, when given, is kept centred on that line.
class CaretItem final : public QQuickItem {
    Q_OBJECT

public:
    static constexpr int kBlinkMs = 500;

    explicit CaretItem(QQuickItem* parent = nullptr);

    void setColor(const QColor& color);
    void setCaretWidth(double width);
    void setFixedHeight(std::optional<double> height);
    // Whether the editor wants a cursor now (focused and editable); blinking restarts.
    void setShown(bool shown);
    // Shown on every blink phase (tests read it).
    bool isLit() const { return shown_ && lit_; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void timerEvent(QTimerEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor color_ = Qt::black;
    double width_ = 2.0;
    std::optional<double> fixedHeight_;
    QBasicTimer blink_;
    bool shown_ = false;
    bool lit_ = true;
};
