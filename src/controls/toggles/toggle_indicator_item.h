#pragma once

#include <QQuickItem>
#include <memory>
#include <optional>

#include "controls/toggles/toggle_look.h"
#include "style/decoration.h"
#include "style/icons.h"

class AnimationClock;
class CheckMarkItem;
class DecorationItem;
class IconItem;
class ThumbPictureItem;
template <typename T>
class AnimatedValue;

// The drawn part of a toggle, centred in its own rectangle: a checkbox's box and check mark, a
// radio's ring and dot, a switch's track, thumb and thumb icon (or thumb image), each in the
// colors of the look it is given. A change of value animates: the check mark and the radio's
// dot grow in, the switch's thumb slides across; the first value is shown at once.
class ToggleIndicatorItem final : public QQuickItem {
public:
    static constexpr int kToggleMs = 200;

    // Null: the shared frame clock.
    explicit ToggleIndicatorItem(AnimationClock* clock = nullptr);
    ~ToggleIndicatorItem() override;

    void setKind(ToggleKind kind);
    ToggleKind kind() const { return kind_; }
    void setLook(const ToggleLook& look);
    const ToggleLook& look() const { return look_; }
    // True, false, or none for a three-state checkbox's third state (a dash).
    void setValue(std::optional<bool> value);
    std::optional<bool> value() const { return value_; }
    // The checkbox's box shape (rounded corners, or a circle).
    void setShape(std::optional<OutlinedBorder> shape);
    // The iOS-style radio's check mark form.
    void setCheckmarkStyle(bool checkmark);
    // A picture on the switch's thumb, drawn over its color.
    void setThumbImage(const QImage& image);

    // How far the value's animation has come (0 off, 1 on); tests.
    double progress() const;
    // The thumb's centre in the item (switches); tests.
    QPointF thumbCenter() const;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void place();
    void placeCheckbox(double progress);
    void placeRadio(double progress);
    void placeSwitch(double progress);

    ToggleKind kind_ = ToggleKind::checkbox;
    ToggleLook look_;
    std::optional<bool> value_ = false;
    bool valueShown_ = false;
    std::optional<OutlinedBorder> shape_;
    bool checkmarkStyle_ = false;
    bool hasThumbImage_ = false;
    QPointF thumbCenter_;
    std::unique_ptr<DecorationItem> body_;   // box, ring or track
    std::unique_ptr<DecorationItem> thumb_;  // radio dot or switch thumb
    std::unique_ptr<CheckMarkItem> check_;   // check mark or dash
    std::unique_ptr<IconItem> mark_;         // thumb icon
    std::unique_ptr<ThumbPictureItem> thumbImage_;
    std::unique_ptr<AnimatedValue<double>> progress_;
};
