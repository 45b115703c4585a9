#pragma once

#include <QColor>
#include <memory>

#include "items/layout_item.h"

class DecorationItem;
class ImageItem;

// A circle between two diameters that shows a background color and picture, its content
// centred over them, and a foreground picture on top. Like a centring box it fills the
// diameter range's bounded limits and wraps its content otherwise.
class CircleAvatarItem : public LayoutItem<LayoutBox> {
    Q_OBJECT

public:
    explicit CircleAvatarItem(QQuickItem* parent = nullptr);
    ~CircleAvatarItem() override;

    void setDiameters(double minDiameter, double maxDiameter);
    void setBackgroundColor(const QColor& color);
    ImageItem& backgroundImage() { return *background_; }
    ImageItem& foregroundImage() { return *foreground_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

private:
    BoxConstraints limits() const;

    double minDiameter_ = 0;
    double maxDiameter_ = 0;
    std::unique_ptr<DecorationItem> circle_;
    std::unique_ptr<ImageItem> background_;
    std::unique_ptr<ImageItem> foreground_;
};
