/*
 * Tests the page control: theme mode selection, keyboard event reporting, the window title, route
 * change reporting, and how offstage non-visual controls wrap the navigator. pageWith builds a
 * page holding view "v1" and any extra controls. Tests that change the environment after mounting
 * rebuild the root slot and lay out so the change takes effect. ChainProbe is made by a factory
 * for snackbars and records each build's id and the child it wraps, so the item tree shows the
 * order of the chain.
 */
#include <gtest/gtest.h>

#include "controls/core/control_slot.h"
#include "controls/core/control_widget.h"
#include "controls/navigation/view_frame_layout.h"
#include "items/filled_item.h"
#include "items/proxy_item.h"
#include "layout/stack_layout.h"
#include "style/theme/theme_parser.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// When the controls mention "os" it joins the page's child list after v1; %2 is the page's
// attribute tail and %3 the extra objects after the view.
QString pageWith(const QString& pageAttrs, const QString& controls = {}) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1"%1]%2},
        {"i":"v1","p":"page","t":"view","c":[],"route":"/"}%3])")
        .arg(controls.contains(QStringLiteral("\"os\"")) ? QStringLiteral(",\"os\"") : QString(),
             pageAttrs.isEmpty() ? QString() : "," + pageAttrs,
             controls.isEmpty() ? QString() : "," + controls);
}

QColor viewBackground(const MountedTree& tree, const QString& viewId) {
    // Gives an invalid colour when the view's item is not a filled ViewFrameLayout, which the
    // isValid assertion then reports.
    auto* frame = dynamic_cast<FilledItem<ViewFrameLayout>*>(tree.item(viewId));
    return frame ? frame->color() : QColor();
}

TEST(PageControl, ThemeModeChoosesTheLightOrDarkTheme) {
    struct Case {
        const char* attrs;
        std::optional<ThemeMode> enclosing;
        bool dark;
    };
    // Modes are matched without case ("DARK" is dark); enclosing is the application's mode the
    // page falls back on.
    const Case cases[] = {
        {R"("thememode":"DARK")", std::nullopt, true},
        {R"("thememode":"light")", ThemeMode::dark, false},
        // An unknown mode takes the enclosing application's.
        {R"("thememode":"dusk")", ThemeMode::dark, true},
        {R"("thememode":"dark","darktheme":"{\"color_scheme\":{\"surface\":\"#102030\"}}")",
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(pageWith(QString::fromUtf8(c.attrs)));
        // The enclosing mode is set after mounting, so the root slot is rebuilt and laid out again
        // before the colour is read.
        tree.env.appContext.themeMode = c.enclosing;
        tree.host->rootSlot().rebuild();
        tree.host->layoutNow();
        const QColor background = viewBackground(tree, "v1");
        ASSERT_TRUE(background.isValid());
        // Dark is judged by lightness below 128.
        EXPECT_EQ(background.lightness() < 128, c.dark) << background.name().toStdString();
    }
    MountedTree custom(pageWith(
        R"("thememode":"dark","darktheme":"{\"color_scheme\":{\"surface\":\"#102030\"}}")"));
    EXPECT_EQ(viewBackground(custom, "v1"), QColor("#102030"));
}

TEST(PageControl, ReportsKeyPressesWithTheirModifiersButNotModifiersAlone) {
    MountedTree tree(pageWith(R"("onkeyboardevent":"true")"));
    tree.window.requestActivate();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* data;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::ShiftModifier,
         R"({"key":"A","shift":true,"ctrl":false,"alt":false,"meta":false})"},
        {Qt::Key_Return,
         {},
         R"({"key":"Enter","shift":false,"ctrl":false,"alt":false,"meta":false})"},
        {Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier,
         R"({"key":"F5","shift":false,"ctrl":true,"alt":true,"meta":false})"},
        {Qt::Key_Space, Qt::MetaModifier,
         R"({"key":" ","shift":false,"ctrl":false,"alt":false,"meta":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        tree.backend.events.clear();
        // The modifiers are pressed as keys of their own first: those send nothing.
        pressKey(tree, c.key, c.modifiers);
        // Exactly one keyboard_event per case, aimed at "page", with the modifiers as flags.
        const auto events = eventsNamed(tree, "keyboard_event");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].target, "page");
        EXPECT_EQ(events[0].data, QString::fromUtf8(c.data));
    }
    tree.backend.events.clear();
    pressKey(tree, Qt::Key_Shift);
    pressKey(tree, Qt::Key_Control);
    EXPECT_TRUE(eventsNamed(tree, "keyboard_event").empty());
}

TEST(PageControl, KeysAreNotReportedUnlessAsked) {
    MountedTree tree(pageWith({}));
    pressKey(tree, Qt::Key_A);
    EXPECT_TRUE(eventsNamed(tree, "keyboard_event").empty());
}

TEST(PageControl, TitleBecomesTheWindowTitle) {
    MountedTree tree(pageWith(R"("title":"Store")"));
    EXPECT_EQ(tree.window.title(), "Store");
    tree.setAttrs("page", R"({"title":"Cart"})");
    EXPECT_EQ(tree.window.title(), "Cart");
}

TEST(PageControl, ServerRouteChangeIsReportedOnce) {
    MountedTree tree(pageWith(R"("route":"/")"));
    std::vector<SendPageEvent> sent;
    // Records only SendPageEvent effects; others are ignored.
    tree.store.setEffectHandler([&](const Effect& effect) {
        if (const auto* event = std::get_if<SendPageEvent>(&effect)) {
            sent.push_back(*event);
        }
    });
    QCoreApplication::processEvents();
    // Events from mounting are flushed and dropped so only the route change is counted.
    sent.clear();
    tree.setAttrs("page", R"({"route":"/a"})");
    QCoreApplication::processEvents();
    // A second pass gives any queued repeat a chance to arrive, so the size check also catches a
    // duplicate report.
    QCoreApplication::processEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "route_change");
    EXPECT_EQ(sent[0].data, "/a");
    EXPECT_EQ(tree.store.state().route, "/a");
}

// A stand-in for a non-visual control: it wraps its next child in a layer of its own, so the
// chain's order shows in the item tree.
class ChainProbe final : public ControlWidget {
public:
    // seen_ refers to the test's vector, which must outlive every probe.
    explicit ChainProbe(std::vector<std::pair<QString, QQuickItem*>>& seen) : seen_(seen) {}
    ItemNode build(const ControlBuild& build) override {
        seen_.push_back({build.id(), build.inputs.nextChild.item});
        // The layer holds the next child and is what the parent receives, so each probe adds one
        // level to the tree.
        setItemChildren(ItemNode::of(&layer_), {build.inputs.nextChild});
        return ItemNode::of(&layer_);
    }
    // Detaches the wrapped child from layer_ before layer_ is destroyed.
    ~ChainProbe() override { setItemChildren(ItemNode::of(&layer_), {}); }

private:
    std::vector<std::pair<QString, QQuickItem*>>& seen_;
    ProxyItem layer_;
};

TEST(PageControl, NonVisualOffstageControlsWrapTheNavigatorInOrder) {
    MountedTree tree(pageWith({}, R"({"i":"os","p":"page","t":"offstage","c":["s1","s2"]},
        {"i":"s1","p":"os","t":"snackbar","c":[]},{"i":"s2","p":"os","t":"snackbar","c":[]})"));
    std::vector<std::pair<QString, QQuickItem*>> seen;
    tree.env.factories.push_back(
        [&](const CreateControlArgs& args) -> std::unique_ptr<ControlWidget> {
            if (args.control.type() == "snackbar") {
                return std::make_unique<ChainProbe>(seen);
            }
            return nullptr;
        });
    // The factory is added after mounting, so the root slot is rebuilt for it to apply.
    tree.host->rootSlot().rebuild();
    tree.host->layoutNow();
    QQuickItem* s1 = tree.item("s1");
    QQuickItem* s2 = tree.item("s2");
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    // s2 holds s1, s1 holds the navigator with the view; the page shows s2.
    EXPECT_EQ(s2->parentItem(), tree.item("page"));
    EXPECT_EQ(s1->parentItem(), s2);
    EXPECT_TRUE(s1->isAncestorOf(tree.item("v1")));
    // The view still fills the 800 x 600 window through both layers.
    EXPECT_EQ(tree.rect("v1").size(), QSizeF(800, 600));
}

}  // namespace
