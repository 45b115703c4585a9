#pragma once

#include <QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "items/layout_item.h"

template <typename T>
class AnimatedValue;
class DecorationItem;

// The rows a wheel shows, made by their owner: a wheel asks only for the rows in sight, so a
// column of thousands of years makes a dozen. A source lets a row's item go only in `keepOnly`
// (after the wheel has put it away); it reuses the others when its rows change, and tells the
// wheel with `WheelItem::setRows`.
class WheelRows {
public:
    virtual ~WheelRows() = default;
    virtual int count() const = 0;
    // The item of row `index` (0 ≤ index < count), kept by the source while it shows.
    virtual ItemNode row(int index) = 0;
    // Rows outside [first, last] are out of sight; the source may let them go.
    virtual void keepOnly(int /*first*/, int /*last*/) {}
};

// A wheel of rows seen from its side, as iOS pickers draw them: the rows turn on a cylinder
// whose front row, in the middle, is the selected one; rows further round are smaller and
// fainter and those behind are not drawn. Dragging turns the wheel and lets it settle on a row;
// a mouse wheel notch, a click on a row or the arrow keys turn it by rows. A looping wheel goes
// round for ever.
//
// Turning past several rows at once reports each row passed, in order: a server following the
// selection sees every step.
class WheelItem final : public LayoutItem<LayoutBox> {
public:
    struct Settings {
        double itemExtent = 32;
        // The cylinder's diameter over the wheel's height.
        double diameterRatio = 1.07;
        // How much closer than their extent rows sit on the cylinder.
        double squeeze = 1.45;
        // The cylinder's axis moved sideways, in wheel widths.
        double offAxisFraction = 0;
        // The front row drawn this much larger (with `useMagnifier`).
        double magnification = 1;
        bool useMagnifier = false;
        bool looping = false;
        bool operator==(const Settings&) const = default;
    };

    WheelItem();
    ~WheelItem() override;

    void setSettings(const Settings& settings);
    const Settings& settings() const { return settings_; }
    // The rows; the wheel keeps its position, within the new count.
    void setRows(WheelRows* rows);
    // Drawn over the front row; none: the rounded bar of `setOverlayColor`, if any.
    void setSelectionOverlay(std::optional<ItemNode> overlay);
    void setOverlayColor(const QColor& color);
    void setBackground(const QColor& color);
    void setInteractive(bool interactive);
    void setOnSelected(std::function<void(int index)> onSelected);

    // Turns to `index` at once, reporting nothing.
    void jumpTo(int index);
    // Turns to `index` with the settling motion (a looping wheel the short way round),
    // reporting each row passed.
    void animateTo(int index);
    // The row in front (wrapped into the rows of a looping wheel).
    int selected() const;
    // Where the wheel stands, in rows: whole when it rests.
    double position() const { return position_; }
    // Whether it is held or still settling.
    bool isMoving() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int wrap(int index) const;
    double clampPosition(double position) const;
    // Moves the wheel and reports the rows passed.
    void turnTo(double position);
    void settle(double target);
    double radius() const;
    // The row offset from the front at a height in the wheel, none beyond the cylinder.
    std::optional<double> rowOffsetAt(double y) const;
    void place();

    Settings settings_;
    WheelRows* rows_ = nullptr;
    std::optional<ItemNode> overlay_;
    std::function<void(int)> onSelected_;
    bool interactive_ = true;
    double position_ = 0;
    // The row last reported (unwrapped).
    int reported_ = 0;
    double target_ = 0;
    std::unique_ptr<AnimatedValue<double>> motion_;
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<DecorationItem> defaultOverlay_;
    QColor overlayColor_;
    std::vector<ItemNode> shown_;

    bool pressed_ = false;
    bool dragged_ = false;
    double pressY_ = 0;
    double pressPosition_ = 0;
    double lastY_ = 0;
    qint64 lastMoveMs_ = 0;
    double velocity_ = 0;  // rows per second
    double wheelRemainder_ = 0;
};
