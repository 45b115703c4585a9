#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <optional>

#include "layout/layout_box.h"

// The red box that shows a problem in a control's place: the message in white at size 12 and,
// below a 5-pixel gap, the description in white at 70 % opacity at size 11, in a box with
// padding 5 and corners of radius 3. Error boxes are rare, so it paints with QPainter.
class ErrorItem final : public QQuickPaintedItem, public LayoutBox {
public:
    explicit ErrorItem(QQuickItem* parent = nullptr);
    void setTexts(const QString& message, const std::optional<QString>& description);
    const QString& message() const { return message_; }
    const std::optional<QString>& description() const { return description_; }
    void paint(QPainter* painter) override;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;

private:
    QSizeF contentSize(double maxWidth) const;

    QString message_;
    std::optional<QString> description_;
};
