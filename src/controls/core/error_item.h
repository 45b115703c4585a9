#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <memory>
#include <optional>

#include "layout/layout_box.h"

class InteractiveTextItem;

// The red box that shows a problem in a control's place: the message in white at size 12 and,
// below a 5-pixel gap, the description in white at 70 % opacity at size 11, in a box with
// padding 5 and corners of radius 3. Both are one selectable text (a message is often pasted
// into a bug report): a drag runs from the message into the description, Ctrl+A takes all and
// Ctrl+C copies the message and the description on two lines. Error boxes are rare, so the box
// itself paints with QPainter.
class ErrorItem final : public QQuickPaintedItem, public LayoutBox {
public:
    explicit ErrorItem(QQuickItem* parent = nullptr);
    ~ErrorItem() override;
    void setTexts(const QString& message, const std::optional<QString>& description);
    const QString& message() const { return message_; }
    const std::optional<QString>& description() const { return description_; }
    // The text of the box, for tests and accessibility.
    InteractiveTextItem* textItem() const { return text_.get(); }
    void paint(QPainter* painter) override;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;

private:
    QString message_;
    std::optional<QString> description_;
    std::unique_ptr<InteractiveTextItem> text_;
};
