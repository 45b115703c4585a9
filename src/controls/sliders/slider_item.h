#pragma once

#include <QMarginsF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/sliders/slider_look.h"
#include "controls/sliders/slider_range.h"
#include "items/layout_item.h"
#include "style/text_style.h"

class DecorationItem;
class FocusRingItem;
class TextLayoutItem;

// A slider's drawn and interactive part: a track across its width with one thumb (a slider) or
// two (a range slider), tick marks on the divisions, the overlay of the thumb being used, a
// bubble with the value's label while it is dragged, and the focus ring.
//
// Dragging or clicking the track moves the nearest thumb as the interaction allows; the keys
// step the focused thumb (arrows, Page Up/Down, Home, End), and Tab passes from the first thumb
// of a range to the second before leaving. Values reach the owner through the callbacks; the
// item shows a value it reports at once, and whatever the owner sets later.
class SliderItem final : public LayoutItem<LayoutBox> {
public:
    enum class Interaction { tapAndSlide, tapOnly, slideOnly, slideThumb };

    struct Callbacks {
        std::function<void(int thumb)> onChangeStart;
        std::function<void(int thumb, double value)> onChanged;
        std::function<void(int thumb)> onChangeEnd;
        std::function<void(bool focused)> onFocusChanged;
    };

    SliderItem();
    ~SliderItem() override;

    void setKind(SliderKind kind);
    void setResolver(std::function<SliderLook(WidgetStates)> resolver);
    void setRange(const SliderRange& range);
    const SliderRange& range() const { return range_; }
    // One value (a slider) or two (a range slider's start and end).
    void setValues(std::vector<double> values);
    const std::vector<double>& values() const { return values_; }
    void setSecondaryValue(std::optional<double> value);
    // The text of a thumb's bubble for a value; none: no bubble.
    void setLabelText(std::function<QString(int thumb, double value)> labelText,
                      const TextStyle& style);
    void setInteraction(Interaction interaction);
    void setPadding(const QMarginsF& padding);
    void setMirrored(bool mirrored);
    void setFocusRingColor(const QColor& color);
    // The cursor over an enabled slider; none: the pointing hand.
    void setCursorShape(std::optional<Qt::CursorShape> cursor);
    // Without an onChanged callback the slider is disabled: no input, no focus.
    void setCallbacks(Callbacks callbacks);

    // For tests: where a thumb's centre is, which thumb the keys move, and what shows.
    QPointF thumbCenter(int thumb) const;
    QPointF trackPointAt(double fraction) const;
    int activeThumb() const { return activeThumb_; }
    bool showsFocusRing() const;
    bool showsLabel() const;
    QString shownLabel() const;
    int shownTickCount() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct ThumbItems;

    bool enabled() const { return static_cast<bool>(callbacks_.onChanged); }
    // Listens to the pointer, the keys and Tab while enabled, with the cursor asked for.
    void takeInput();
    double trackStart() const;
    double trackLength() const;
    double trackY() const;
    double xOf(double value) const;
    double fractionAt(double x) const;
    int nearestThumb(double x) const;
    // The value a thumb may take: within the range and, in a range slider, not past the other.
    double allowed(int thumb, double value) const;
    void moveThumb(int thumb, double value);
    void endDrag();
    WidgetStates thumbStates(int thumb) const;
    void place();
    void placeTicks(const SliderLook& look);
    void placeLabel(const SliderLook& look);

    SliderKind kind_ = SliderKind::material;
    SliderMetrics metrics_;
    std::function<SliderLook(WidgetStates)> resolver_;
    SliderRange range_;
    std::vector<double> values_{0.0};
    std::optional<double> secondary_;
    std::function<QString(int, double)> labelText_;
    TextStyle labelStyle_;
    Interaction interaction_ = Interaction::tapAndSlide;
    QMarginsF padding_;
    bool mirrored_ = false;
    QColor focusRingColor_;
    std::optional<Qt::CursorShape> cursor_;
    Callbacks callbacks_;

    int activeThumb_ = 0;
    std::optional<int> hoveredThumb_;
    bool dragging_ = false;
    bool keyboardFocus_ = false;
    double pressX_ = 0;
    double pressFraction_ = 0;

    std::unique_ptr<DecorationItem> inactiveTrack_;
    std::unique_ptr<DecorationItem> secondaryTrack_;
    std::unique_ptr<DecorationItem> activeTrack_;
    std::vector<std::unique_ptr<DecorationItem>> ticks_;
    std::vector<std::unique_ptr<ThumbItems>> thumbs_;
    std::unique_ptr<FocusRingItem> focusRing_;
    std::unique_ptr<DecorationItem> bubble_;
    std::unique_ptr<TextLayoutItem> bubbleText_;
    QString bubbleLabel_;
};
