#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

// Keeps Qt Quick from drawing what lies outside the window. It culls every subtree whose
// rectangle, grown by a margin for shadows and small overhangs, lies wholly outside the visible
// part of the window (the window, cut by every clipping ancestor). A culled item keeps its nodes,
// its visibility, its input and its accessibility: the renderer only skips it.
//
// At the start of each synchronization of the scene (for a frame or a grab) it looks again only
// at the items that moved since the last one (the window's list of items waiting for the next
// frame) and at their subtrees; a walk stops at culled items. So a frame in which one text
// changed costs a look at that text, and a scroll costs a look at what scrolled. It runs on the
// render thread then, while the GUI thread is blocked, as the synchronization itself does.
//
// Content that reaches far beyond its item's rectangle (a child placed outside its parent)
// comes back into view only when its item does.
class ViewportCuller : public QObject {
    Q_OBJECT

public:
    // How far an item may reach beyond its rectangle and still be drawn.
    static constexpr double kMargin = 64;

    explicit ViewportCuller(QQuickItem& root);

    // Culls the whole tree against the root's window now.
    void cullNow();
    // Culls what moved since the last frame; the whole tree when the window changed size.
    void cullMoved();
    // Subtrees culled now; for tests and benchmarks.
    int culledCount() const;

private:
    void follow(QQuickWindow* window);
    // Visits `item` again where it is now, unless an ancestor is culled.
    void revisit(QQuickItem& item);
    // `parentOrigin`: where the item's parent has its origin in the window, unless an ancestor
    // is `transformed`.
    void visit(QQuickItem& item, QPointF parentOrigin, QRectF visible, bool transformed);

    QQuickItem& root_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection beforeFrame_;
    QSize windowSize_;  // empty until the first pass
};
