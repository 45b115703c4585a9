#pragma once

#include <QFont>
#include <memory>
#include <optional>

#include "items/proxy_item.h"
#include "layout/alignment.h"
#include "style/badge_value.h"

class ThemeScope;
class BadgeMark;

// Everything a badge draws, resolved against the theme.
struct BadgeLook {
    std::optional<QString> label;  // none: a dot
    bool visible = true;
    QColor color;
    QColor textColor;
    QFont font;
    double smallSize = 0;
    double largeSize = 0;
    EdgeInsets padding;
    Alignment alignment;
    Offset offset;
    TextDirection direction = TextDirection::LeftToRight;
    bool operator==(const BadgeLook&) const = default;
};

// A badge value completed with the badge theme and the Material 3 defaults: the error color
// with the on-error label at the small label size, a 6 dot or a label 16 high with 4 padding
// each side, at the top end corner.
BadgeLook resolveBadge(const BadgeValue& value, const ThemeScope& theme, TextDirection direction);

// The badge around a control: the mark is drawn over the control's top end corner (or where
// the alignment puts it, shifted by the offset); it takes no room in the layout and no input.
class BadgeLayer final : public ProxyItem {
public:
    BadgeLayer();
    ~BadgeLayer() override;

    void setLook(const BadgeLook& look);
    // The mark, or none while the badge is hidden.
    QQuickItem* mark() const;

protected:
    void applyGeometry() override;

private:
    void placeMark();

    BadgeLook look_;
    std::unique_ptr<BadgeMark> mark_;
};
