#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QQuickItem>
#include <vector>

// The Material ink surface of a tappable area: a translucent highlight while hovered, focused
// or pressed, and a splash that grows from the press point over the whole area and fades when
// released. It draws above the background and below nothing of the content's own; it takes no
// input itself. Corners are rounded by `radius` (the splash stays inside them).
class InkItem final : public QQuickItem {
public:
    explicit InkItem(QQuickItem* parent = nullptr);

    struct Colors {
        QColor splash;
        QColor hover;
        QColor focus;
        QColor highlight;  // while pressed
        bool operator==(const Colors&) const = default;
    };
    void setColors(const Colors& colors);
    void setRadius(double radius);

    void setHovered(bool hovered);
    void setFocused(bool focused);
    // A press at `at` (local) starts a splash; the release lets it fade.
    void press(QPointF at);
    void release();
    // Whether anything is drawn or animating (tests).
    bool isActive() const;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Splash {
        QPointF center;
        qint64 startedMs = 0;
        qint64 releasedMs = -1;
    };
    QColor overlayColor() const;
    double now() const { return double(clock_.elapsed()); }

    Colors colors_;
    double radius_ = 0;
    bool hovered_ = false;
    bool focused_ = false;
    bool pressed_ = false;
    std::vector<Splash> splashes_;
    QElapsedTimer clock_;
};
