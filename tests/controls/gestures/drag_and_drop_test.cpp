/*
 * Drives a draggable and a drop target with synthetic mouse input and checks the events they send,
 * what the drag shows while it runs, and how a drag ends. dropBoardPage builds the page and
 * dragBoxTo performs the grab and moves. Each move is followed by a layout pass, so positions are
 * current before the next step. Events are compared as "target:name data" strings from
 * dropBoardEvents, in the order the recording backend got them. A draggable is found through
 * draggableOf, which returns null if "dr" is not a DraggableItem; the tests dereference it without
 * a check.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/gestures/drag_feedback_layer.h"
#include "controls/gestures/draggable_item.h"
#include "controls/gestures/drag_test_support.h"
#include "controls/gestures/gesture_detector_test_support.h"

namespace {

// A draggable "dr" (an 80 × 80 box "box" at the top left) and a drop target "tg" (a 100 × 100
// box, placed at 200, 0 by the container around it: drag controls take no position of their
// own) in a stack, in a 400 × 300 window. `dragAttrs` and `targetAttrs` are JSON
// members of the two.
QString dropBoardPage(const QString& dragAttrs, const QString& targetAttrs,
                      const QString& dragChildren = {}) {
    // Prefixes a comma so the attributes join the object's other members; empty attributes add
    // nothing, leaving the JSON valid.
    const auto members = [](const QString& attrs) {
        return attrs.isEmpty() ? QString() : "," + attrs;
    };
    // %1 adds "feedback" and "held" to the draggable's child list only when extra children are
    // given, and %4 appends their nodes, so a page without them names no missing children.
    return pageWith(
        QStringLiteral(
            R"({"i":"root","p":"page","t":"stack","c":["dr","place"]},
            {"i":"dr","p":"root","t":"draggable","c":["box"%1]%2},
            {"i":"box","p":"dr","t":"container","n":"content","width":"80","height":"80","bgcolor":"blue"},
            {"i":"place","p":"root","t":"container","c":["tg"],"left":"200","top":"0"},
            {"i":"tg","p":"place","t":"dragtarget","n":"content","c":["well"]%3},
            {"i":"well","p":"tg","t":"container","n":"content","width":"100","height":"100","bgcolor":"green"}%4)")
            .arg(dragChildren.isEmpty() ? QString() : QStringLiteral(R"(,"feedback","held")"),
                 members(dragAttrs), members(targetAttrs),
                 dragChildren.isEmpty() ? QString() : "," + dragChildren));
}

// "name data" of every event, in order, as "target:name data".
QStringList dropBoardEvents(const MountedTree& tree) {
    QStringList events;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        // An event without data still gets the space, so a start with no payload reads
        // "dr:dragStart " with a trailing blank.
        events << event.target + ':' + event.name + ' ' + event.data.value_or(QString());
    }
    return events;
}

// Presses on the draggable at 40, 40 and moves to `to` in three steps, 16 ms apart: only the
// last one may be over the target.
void dragBoxTo(MountedTree& tree, QPointF to, qint64& time) {
    const QPointF from(40, 40);
    // Each event is 16 ms after the previous one, so time stamps only grow within one test.
    mouseAt(tree.window, QEvent::MouseButtonPress, from, time += 16);
    constexpr int kSteps = 3;
    for (int step = 1; step <= kSteps; ++step) {
        // Toward 250, 50 the pointer passes 110, 43.3 and 180, 46.7, both left of the target's 200
        // edge, and reaches 250, 50 only on the third step.
        mouseAt(tree.window, QEvent::MouseMove, from + (to - from) * step / kSteps, time += 16);
        // Lays the tree out after each move, so the feedback and the target's bounds are current
        // before the next event.
        tree.host->layoutNow();
    }
}

DraggableItem* draggableOf(const MountedTree& tree) {
    return dynamic_cast<DraggableItem*>(tree.item("dr"));
}

}  // namespace

TEST(DragAndDrop, GroupsDecideWhatATargetTakes) {
    struct Case {
        const char* name;
        const char* dragAttrs;
        const char* targetAttrs;
        QPointF dropAt;
        QStringList events;
    };
    const Case cases[] = {
        {"group a onto b: refused, and nothing after",
         R"("group":"a")",
         R"("group":"b")",
         {250, 50},
         {"dr:dragStart ", "tg:will_accept false"}},
        {"no group onto no group",
         "",
         "",
         {250, 50},
         {"dr:dragStart ", "tg:will_accept true", R"(tg:move {"src_id":"dr","x":210.0,"y":10.0})",
          R"(tg:accept {"src_id":"dr","x":210.0,"y":10.0})", "dr:dragComplete "}},
        {"a onto a, let go outside: the target sees it leave",
         R"("group":"a")",
         R"("group":"a")",
         {250, 250},
         {"dr:dragStart ", "tg:will_accept true",
          R"(tg:move {"src_id":"dr","x":210.0,"y":10.0})", "tg:leave dr"}},
    };
    // Each case mounts a fresh tree, so events from one case never reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(dropBoardPage(QLatin1String(c.dragAttrs), QLatin1String(c.targetAttrs)),
                         "root", {400, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        qint64 time = 1000;
        // Over the target, a pause there, then on to where it is let go.
        dragBoxTo(tree, {250, 50}, time);
        // The extra move takes the pointer off the target before release, so the target can report
        // "leave" rather than "accept".
        if (c.dropAt != QPointF(250, 50)) {
            mouseAt(tree.window, QEvent::MouseMove, c.dropAt, time += 16);
        }
        mouseAt(tree.window, QEvent::MouseButtonRelease, c.dropAt, time += 16);
        // In the expected moves and accepts, 210, 10 is the pointer at 250, 50 less the grab
        // offset of 40, 40.
        EXPECT_EQ(dropBoardEvents(tree), c.events);
        // The drag has ended, whether it was refused, accepted or let go outside.
        EXPECT_FALSE(draggableOf(tree)->isDragging());
    }
}

TEST(DragAndDrop, TheFeedbackFollowsThePointerAndTheSourceShowsWhatItIsGiven) {
    const QString children = QStringLiteral(
        R"({"i":"feedback","p":"dr","t":"container","n":"content_feedback","width":"30","height":"30","bgcolor":"red"},
        {"i":"held","p":"dr","t":"container","n":"content_when_dragging","width":"80","height":"80","bgcolor":"grey"})");
    // With the extra children, "feedback" is what follows the pointer and "held" takes the box's
    // place in the source while the drag runs.
    MountedTree tree(dropBoardPage({}, {}, children), "root", {400, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    EXPECT_NE(tree.item("box"), nullptr);
    // "held" is not built until a drag starts.
    EXPECT_EQ(tree.item("held"), nullptr);
    qint64 time = 1000;
    dragBoxTo(tree, {150, 200}, time);
    ASSERT_TRUE(draggableOf(tree)->isDragging());
    // Held where it was grabbed: 40, 40 from its corner.
    EXPECT_EQ(tree.rect("feedback"), QRectF(110, 160, 30, 30));
    // The feedback sits one item below the draggable's feedback layer, not inside the draggable.
    EXPECT_EQ(tree.item("feedback")->parentItem()->parentItem(),
              DragFeedbackLayer::of(tree.item("dr")));
    EXPECT_EQ(tree.rect("held"), QRectF(0, 0, 80, 80));
    // While "held" is shown, the normal content "box" is removed from the tree.
    EXPECT_EQ(tree.item("box"), nullptr);
    mouseAt(tree.window, QEvent::MouseButtonRelease, {150, 200}, time += 16);
    // A layout pass is needed after release before the source shows "box" again.
    tree.host->layoutNow();
    EXPECT_EQ(tree.item("feedback"), nullptr);
    EXPECT_EQ(tree.item("held"), nullptr);
    EXPECT_EQ(tree.rect("box"), QRectF(0, 0, 80, 80));
}

TEST(DragAndDrop, TheDefaultFeedbackIsTheContentAtHalfOpacityAndAnAxisHoldsIt) {
    MountedTree tree(dropBoardPage(R"("axis":"horizontal")", {}), "root", {400, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    qint64 time = 1000;
    dragBoxTo(tree, {150, 200}, time);
    ASSERT_TRUE(draggableOf(tree)->isDragging());
    DragFeedbackLayer* layer = DragFeedbackLayer::of(tree.item("dr"));
    // Without a "feedback" child, the layer holds exactly one item: a copy of the content.
    ASSERT_EQ(layer->childItems().size(), 1);
    QQuickItem* feedback = layer->childItems().front();
    EXPECT_DOUBLE_EQ(feedback->opacity(), 0.5);
    // Only across: it stays at the height it was grabbed at.
    EXPECT_EQ(QRectF(feedback->mapToScene({0, 0}), feedback->size()), QRectF(110, 0, 80, 80));
    mouseAt(tree.window, QEvent::MouseButtonRelease, {150, 200}, time += 16);
    // The layer is emptied on release, without a layout pass.
    EXPECT_TRUE(layer->childItems().isEmpty());
}

TEST(DragAndDrop, ATargetRemovedDuringADragEndsItAndHearsNothingMore) {
    MountedTree tree(dropBoardPage({}, {}), "root", {400, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    qint64 time = 1000;
    dragBoxTo(tree, {250, 50}, time);
    // dragStart, will_accept and one move: the pointer is over the target.
    ASSERT_EQ(dropBoardEvents(tree).size(), 3);
    // Hiding the target in the middle of the drag must end the drag at once.
    tree.setAttrs("tg", R"({"visible":"false"})");
    EXPECT_FALSE(draggableOf(tree)->isDragging());
    mouseAt(tree.window, QEvent::MouseMove, {260, 60}, time += 16);
    mouseAt(tree.window, QEvent::MouseButtonRelease, {260, 60}, time += 16);
    // The later move and release add nothing: no leave, accept or dragComplete.
    EXPECT_EQ(dropBoardEvents(tree),
              (QStringList{"dr:dragStart ", "tg:will_accept true",
                           R"(tg:move {"src_id":"dr","x":210.0,"y":10.0})"}));
    EXPECT_TRUE(DragFeedbackLayer::of(tree.item("dr"))->childItems().isEmpty());
}

TEST(DragAndDrop, AClickIsNotADragAndMissingContentIsAnError) {
    MountedTree tree(dropBoardPage({}, {}), "root", {400, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // A press and release at one point with no movement start no drag, so nothing at all is sent.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(tree.backend.events.empty());

    MountedTree bare(pageWith(R"({"i":"root","p":"page","t":"stack","c":["dr","tg"]},
        {"i":"dr","p":"root","t":"draggable"},{"i":"tg","p":"root","t":"dragtarget"})"),
                     "root", {400, 300});
    // Neither control has content, so each shows its own error box, in tree order: the draggable
    // first, then the target.
    EXPECT_EQ(errorBoxMessagesUnder(bare.item("root")),
              (QStringList{"Draggable.content must be provided and visible",
                           "DragTarget.content must be provided and visible"}));
}
