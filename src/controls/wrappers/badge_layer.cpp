/*
 * Resolves a badge value into a BadgeLook and draws it as a mark over the wrapped control.
 * resolveBadge takes each field from the value or the badge theme, falling back to a default.
 * BadgeLayer keeps a BadgeMark child only while the look is visible. BadgeMark sizes itself from
 * the look and paints a rounded pill or a dot. The mark is placed again whenever the layer's
 * geometry is applied or its look changes, because its position depends on both the layer size and
 * the mark size.
 */
#include "controls/wrappers/badge_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickPaintedItem>

#include "items/text/text_format.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

constexpr double kSmallSize = 6;
constexpr double kLargeSize = 16;
constexpr EdgeInsets kPadding{4, 0, 4, 0};
constexpr Alignment kTopEnd{1, -1, true};
// Over the control it marks.
constexpr double kMarkZ = 1;

}  // namespace

// The painted dot or label pill. Badges are few, so it paints with QPainter.
class BadgeMark final : public QQuickPaintedItem {
public:
    explicit BadgeMark(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setAntialiasing(true);
        setZ(kMarkZ);
        // Mouse presses go through the mark to the control under it.
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void setLook(const BadgeLook& look) {
        look_ = look;
        if (!look.label) {
            // Without a label, the mark is a square of smallSize, which paints as a circle.
            setSize({look.smallSize, look.smallSize});
        } else {
            const double text = QFontMetricsF(look.font).horizontalAdvance(*look.label);
            const double width = std::ceil(text) + look.padding.left + look.padding.right;
            // The pill is at least largeSize wide: text 13.2 wide with 4 padding on each side
            // gives ceil 14 plus 8, which is 22, wider than 16.
            setSize({std::max(look.largeSize, width), look.largeSize});
        }
        update();
    }

    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box(0, 0, width(), height());
        // A radius of half the height rounds the ends fully.
        const double radius = height() / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(look_.color);
        painter->drawRoundedRect(box, radius, radius);
        if (look_.label) {
            painter->setPen(look_.textColor);
            painter->setFont(look_.font);
            painter->drawText(box, Qt::AlignCenter, *look_.label);
        }
    }

private:
    BadgeLook look_;
};

BadgeLook resolveBadge(const BadgeValue& value, const ThemeScope& theme, TextDirection direction) {
    const ThemedComponent<ComponentThemeKind::badge> badgeTheme(theme.theme());
    // The text style is built in layers: the theme's labelSmall, then the badge theme's
    // "text_style", then the value's own style, each merged on top of the last.
    TextStyle style = theme.textStyle(TextThemeRole::labelSmall).value_or(TextStyle{});
    if (const auto themedStyle = badgeTheme.get<TextStyle>("text_style")) {
        style = mergeTextStyle(style, *themedStyle);
    }
    if (value.textStyle) {
        style = mergeTextStyle(style, *value.textStyle);
    }
    BadgeLook look;
    look.label = value.text;
    look.visible = value.labelVisible;
    // Each field falls back to a role color or a constant when neither the value nor the badge
    // theme supplies it.
    look.color = badgeTheme.ownOr<QColor>(value.bgColor, "bgcolor")
                     .value_or(theme.roleColor(ColorRole::error));
    look.textColor = badgeTheme.ownOr<QColor>(value.textColor, "text_color")
                         .value_or(theme.roleColor(ColorRole::onError));
    look.font = fontForStyle(style, ParagraphStyle{});
    look.smallSize = badgeTheme.ownOr<double>(value.smallSize, "small_size").value_or(kSmallSize);
    look.largeSize = badgeTheme.ownOr<double>(value.largeSize, "large_size").value_or(kLargeSize);
    look.padding = badgeTheme.ownOr<EdgeInsets>(value.padding, "padding").value_or(kPadding);
    look.alignment = badgeTheme.ownOr<Alignment>(value.alignment, "alignment").value_or(kTopEnd);
    look.offset = badgeTheme.ownOr<Offset>(value.offset, "offset").value_or(Offset{});
    look.direction = direction;
    return look;
}

BadgeLayer::BadgeLayer() = default;

BadgeLayer::~BadgeLayer() = default;

QQuickItem* BadgeLayer::mark() const {
    return mark_.get();
}

void BadgeLayer::setLook(const BadgeLook& look) {
    // Returns early only when the look is unchanged and whether the mark exists already matches
    // the visibility.
    if (look == look_ && (mark_ != nullptr) == look.visible) {
        return;
    }
    look_ = look;
    if (!look.visible) {
        // Hiding destroys the mark; a later visible look creates a new one.
        mark_.reset();
        return;
    }
    if (!mark_) {
        mark_ = std::make_unique<BadgeMark>(this);
    }
    mark_->setLook(look);
    placeMark();
}

void BadgeLayer::applyGeometry() {
    ProxyItem::applyGeometry();
    placeMark();
}

void BadgeLayer::placeMark() {
    if (!mark_) {
        return;
    }
    const QPointF at =
        look_.alignment.offsetWithin(QSizeF(width(), height()), mark_->size(), look_.direction);
    mark_->setPosition(at + QPointF(look_.offset.x, look_.offset.y));
}
