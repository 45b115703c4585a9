#pragma once

#include <QColor>
#include <optional>

#include "items/layout_item.h"
#include "layout/flex_layout.h"
#include "style/decoration.h"

// The body of an iOS-style navigation bar: its background and its bottom hairline, under a
// column of the toolbar row and, in the large-title form, the large title.
class CupertinoBarItem final : public LayoutItem<FlexLayout> {
public:
    CupertinoBarItem();
    void setBackground(const QColor& color);
    void setBottomBorder(const std::optional<BorderSide>& side);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor background_ = Qt::transparent;
    std::optional<BorderSide> bottom_;
};
