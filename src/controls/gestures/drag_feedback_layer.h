#pragma once

#include <QQuickItem>

// The layer of a window where dragged items' feedback floats, above everything else. It takes
// no input: the drag holds the pointer while its feedback shows. Made on first use as a child
// of the window's content item, so it lives as long as the window.
class DragFeedbackLayer final : public QQuickItem {
public:
    static constexpr double kZ = 1e6;

    explicit DragFeedbackLayer(QQuickItem* parent);

    // The layer of the window `item` is shown in; none outside a window.
    static DragFeedbackLayer* of(const QQuickItem* item);
};
