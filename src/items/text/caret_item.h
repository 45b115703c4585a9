#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QQuickItem>

// A blinking text cursor: a text field's, in place of its editor's own, and the caret of
// selectable text. It takes the cursor color and width, and blinks while shown. Its owner
// positions it and sets its height to the line's; a fixed height, when given, is kept centred
// on that line.
class CaretItem final : public QQuickItem {
    Q_OBJECT

public:
    static constexpr int kBlinkMs = 500;

    explicit CaretItem(QQuickItem* parent = nullptr);

    void setColor(const QColor& color);
    void setCaretWidth(double width);
    void setFixedHeight(std::optional<double> height);
    // Whether the owner wants a cursor now (focused, and editable for a field); blinking
    // restarts, so a caret that moves stays lit.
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
