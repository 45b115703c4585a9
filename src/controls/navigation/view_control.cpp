/*
 * Builds one view of the page: its visible children are sorted into slots, the rest become a
 * padded, scrollable column, and the app bar, floating action button, bottom bar and drawers are
 * built as slots, then handed to a ViewFrameLayout in paint order, wrapped in a decorated box when
 * decorations are set. appBarHost_ holds the state shared with the app bar widget: its height,
 * whether it can go back and whether content is scrolled under it. Scrolling of the body flips
 * that last flag and rebuilds the bar. A back navigation pops at once when "canPop" holds;
 * otherwise, with "onConfirmPop", it sends "confirm_pop" and waits for the server's answer through
 * a method subscription.
 */
#include "controls/navigation/view_control.h"

#include "base/asset_source.h"
#include "base/vanu_control_backend.h"
#include "controls/core/child_slots.h"
#include "controls/core/page_design.h"
#include "controls/navigation/cupertino_appbar_control.h"
#include "controls/navigation/navigator.h"
#include "controls/navigation/view_app_bar.h"
#include "controls/navigation/view_drawers.h"
#include "controls/navigation/view_frame_layout.h"
#include "items/decorated_box_item.h"
#include "items/filled_item.h"
#include "items/scroll_position.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"

namespace {

// The event sent to the server and the method it answers with share this name.
const QString kConfirmPop = QStringLiteral("confirm_pop");

// Where each visible child of a view goes; the last child that fits a slot wins.
struct ViewChildren {
    std::optional<Control> appBar;
    std::optional<Control> cupertinoAppBar;
    std::optional<Control> fab;
    std::optional<Control> bottomBar;
    std::optional<Control> bottomAppBar;
    std::optional<Control> startDrawer;
    std::optional<Control> endDrawer;
    std::vector<Control> content;
};

// Type tests come before the name test, so an "appbar" named "fab" is still the app bar; a
// navigation drawer named neither "drawer_start" nor "drawer_end" falls through to the content.
ViewChildren sortChildren(const std::vector<Control>& children) {
    ViewChildren sorted;
    for (const Control& child : children) {
        const QString& type = child.type();
        const QString name = child.name().value_or(QString());
        if (type == QStringLiteral("appbar")) {
            sorted.appBar = child;
        } else if (type == QStringLiteral("cupertinoappbar")) {
            sorted.cupertinoAppBar = child;
        } else if (type == QStringLiteral("bottomappbar")) {
            sorted.bottomAppBar = child;
        } else if (name == QStringLiteral("fab")) {
            sorted.fab = child;
        } else if (type == QStringLiteral("navigationbar") ||
                   type == QStringLiteral("cupertinonavigationbar")) {
            sorted.bottomBar = child;
        } else if (type == QStringLiteral("navigationdrawer") &&
                   name == QStringLiteral("drawer_start")) {
            sorted.startDrawer = child;
        } else if (type == QStringLiteral("navigationdrawer") &&
                   name == QStringLiteral("drawer_end")) {
            sorted.endDrawer = child;
        } else {
            sorted.content.push_back(child);
        }
    }
    // A bottom app bar is used only when there is no navigation bar: with both, the navigation bar
    // wins.
    if (!sorted.bottomBar) {
        sorted.bottomBar = sorted.bottomAppBar;
    }
    return sorted;
}

// These alignments share free space themselves, so content sets the column's spacing to 0 for
// them.
bool spreadsFreeSpace(MainAxisAlignment alignment) {
    return alignment == MainAxisAlignment::SpaceAround ||
           alignment == MainAxisAlignment::SpaceBetween ||
           alignment == MainAxisAlignment::SpaceEvenly;
}

}  // namespace

ViewControl::ViewControl(Navigator& navigator, QString viewId)
    : navigator_(navigator),
      viewId_(std::move(viewId)),
      frame_(std::make_unique<FilledItem<ViewFrameLayout>>()),
      body_(std::make_unique<LayoutItem<PaddingBox>>()),
      column_(std::make_unique<LayoutItem<FlexLayout>>()),
      drawers_(std::make_unique<ViewDrawers>()) {
    // Registers the view under its id so the navigator can reach it; the destructor detaches it.
    navigator_.attach(viewId_, this);
    appBarHost_.goBack = [this] { navigator_.back(); };
}

ViewControl::~ViewControl() {
    navigator_.detach(viewId_, this);
    scrolling_.follow(nullptr);
    if (backend_ != nullptr) {
        backend_->unsubscribeMethods(viewId_);
    }
    // Children's items go before the frame that holds them.
    appBar_.reset();
    fab_.reset();
    bottomBar_.reset();
    drawers_.reset();
}

ItemNode ViewControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    backend_ = &build.env.backend;
    canPop_ = control.attrBool(QStringLiteral("canPop"), true).value_or(true);
    onConfirmPop_ = control.attrBool(QStringLiteral("onConfirmPop"), false).value_or(false);
    // Runs every build because answering "confirm_pop" unsubscribes the view.
    subscribeMethods();

    const ViewChildren children = sortChildren(build.visibleChildren());
    const ControlInputs inputs = build.childInputs();

    const ViewAppBar bar = ViewAppBar::choose(build, children.appBar, children.cupertinoAppBar);
    // Content is built before the bar slots and takes the bar's height as extra top padding only
    // when the bar lets the content run behind it.
    const ItemNode body = content(build, children.content, bar.overlapsBody ? bar.height : 0.0);
    buildAppBar(build, bar, inputs);
    buildSlot(build, fab_, children.fab, inputs);
    buildSlot(build, bottomBar_, children.bottomBar, inputs);
    drawers_->update(build, children.startDrawer, children.endDrawer, inputs);

    const ThemeScope& theme = build.theme;
    // The page design follows the parent's adaptive flag, not the view's own, and picks the
    // Cupertino scaffold color or the surface role as the default background.
    const std::optional<bool> pageAdaptive =
        build.inputs.parent ? build.inputs.parent->isAdaptive() : std::nullopt;
    const bool iosPage =
        pageDesign(pageAdaptive, pagePlatform(build.env.store)) == PageDesign::cupertino;
    frame_->setColor(*parseColor(&theme, control.attrString(QStringLiteral("bgcolor")),
                                 iosPage ? theme.theme().cupertino.scaffoldBackgroundColor
                                         : theme.roleColor(ColorRole::surface)));
    frame_->setAppBarOverlapsBody(bar.overlapsBody);
    frame_->setFabLocation(
        parseFabLocation(control.attrString(QStringLiteral("floatingActionButtonLocation"))));
    frame_->setRightToLeft(build.direction() == TextDirection::RightToLeft);

    ViewFrameLayout::Parts parts;
    std::vector<ItemNode> items{body};
    parts.body = body.node;
    // Paint order: the body, then the bars over it, then the button over everything.
    for (const auto& [slot, part] :
         {std::pair{&bottomBar_, &parts.bottomBar}, std::pair{&appBar_, &parts.appBar},
          std::pair{&fab_, &parts.fab}}) {
        // An empty slot adds no item and leaves its part as Parts has it.
        if (*slot) {
            items.push_back((*slot)->root());
            *part = (*slot)->root().node;
        }
    }
    // The drawers lie over everything.
    for (const ItemNode& layer : drawers_->layers()) {
        items.push_back(layer);
        parts.layers.push_back(layer.node);
    }
    setItemChildren(ItemNode::of(frame_.get()), items);
    frame_->setParts(parts);
    return decorate(build, ItemNode::of(frame_.get()));
}

void ViewControl::buildAppBar(const ControlBuild& build, const ViewAppBar& bar,
                              const ControlInputs& inputs) {
    const bool canGoBack = !navigator_.isRoot(viewId_);
    // Compared before the host is updated, so it tells whether a kept bar sees a new height or
    // back state.
    const bool hostChanged =
        appBarHost_.toolbarHeight != bar.height || appBarHost_.canGoBack != canGoBack;
    appBarHost_.toolbarHeight = bar.height;
    appBarHost_.canGoBack = canGoBack;
    // A bar that changes its family is made anew.
    if (appBar_ &&
        (!bar.bar || appBar_->id() != bar.bar->id() || appBarIosStyle_ != bar.iosStyle)) {
        appBar_.reset();
    }
    appBarIosStyle_ = bar.iosStyle;
    // Tells whether an existing bar widget survived, since only such a bar needs the explicit
    // rebuild below when host values changed.
    const bool kept = static_cast<bool>(appBar_);
    ControlSlot::WidgetMaker maker{"AppBar",
                                   [host = &appBarHost_]() -> std::unique_ptr<ControlWidget> {
                                       return std::make_unique<AppBarControl>(*host);
                                   }};
    // Both makers build their widget on the same appBarHost_, so host changes reach either style.
    if (bar.iosStyle) {
        maker = {"CupertinoAppBar", [host = &appBarHost_]() -> std::unique_ptr<ControlWidget> {
                     return std::make_unique<CupertinoAppBarControl>(*host);
                 }};
    }
    buildSlot(build, appBar_, bar.bar, inputs, std::move(maker));
    if (kept && hostChanged) {
        appBar_->rebuild();
    }
}

ItemNode ViewControl::decorate(const ControlBuild& build, ItemNode frame) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // The page's address and assets directory let decoration images resolve relative to the page.
    const PageArgsModel pageArgs = PageArgsModel::fromStore(build.env.store);
    const AssetLocation page{pageArgs.pageUri.value_or(QUrl()), pageArgs.assetsDir};
    const std::optional<BoxDecoration> behind =
        parseBoxDecoration(&theme, control, QStringLiteral("decoration"), &page);
    const std::optional<BoxDecoration> inFront =
        parseBoxDecoration(&theme, control, QStringLiteral("foregroundDecoration"), &page);
    // With neither decoration the wrapper is emptied and dropped, and the frame is returned bare.
    if (!behind && !inFront) {
        if (decorated_) {
            setItemChildren(ItemNode::of(decorated_.get()), {});
            decorated_.reset();
        }
        return frame;
    }
    // Created once and reused while decorations remain, only its decorations being replaced.
    if (!decorated_) {
        decorated_ = std::make_unique<DecoratedBoxItem>();
    }
    decorated_->setDecorations(behind, inFront);
    setItemChildren(ItemNode::of(decorated_.get()), {frame});
    return ItemNode::of(decorated_.get());
}

void ViewControl::watchScrolling(ScrollPosition* position) {
    // When follow reports a change, the bar is brought up to the new position's pixels at once, or
    // to 0 without a position.
    if (scrolling_.follow(position)) {
        scrolled(position ? position->pixels() : 0);
    }
}

void ViewControl::scrolled(double offset) {
    // Only crossing zero matters: 0 to 12 marks the bar scrolled under and rebuilds it, 12 to 40
    // changes nothing.
    const bool under = offset > 0;
    if (under == appBarHost_.scrolledUnder) {
        return;
    }
    appBarHost_.scrolledUnder = under;
    if (appBar_) {
        appBar_->rebuild();
    }
}

ItemNode ViewControl::content(const ControlBuild& build, const std::vector<Control>& children,
                              double topInset) {
    const Control& control = build.control();
    FlexSettings settings;
    settings.direction = Axis::Vertical;
    settings.mainAxisAlignment = *parseMainAxisAlignment(
        control.attrString(QStringLiteral("verticalAlignment")), MainAxisAlignment::Start);
    settings.crossAxisAlignment = *parseCrossAxisAlignment(
        control.attrString(QStringLiteral("horizontalAlignment")), CrossAxisAlignment::Start);
    const double spacing = control.attrDouble(QStringLiteral("spacing"), 10).value_or(10);
    // A negative spacing becomes 0, e.g. -5 gives 0; a spreading alignment also gets 0 whatever is
    // set.
    settings.spacing = spreadsFreeSpace(settings.mainAxisAlignment) ? 0 : std::max(0.0, spacing);
    settings.textDirection = build.direction();
    column_->setSettings(settings);
    content_.update(build.env, ItemNode::of(column_.get()), children, build.childInputs());

    EdgeInsets padding =
        *parseEdgeInsets(control, QStringLiteral("padding"), EdgeInsets{10, 10, 10, 10});
    // Content that runs on behind a translucent bar starts below it.
    padding.top += topInset;
    body_->setPadding(toMargins(padding));
    const ItemNode inner = scroll_.build(build, ItemNode::of(column_.get()), Axis::Vertical);
    setItemChildren(ItemNode::of(body_.get()), {inner});
    // Called every build so the bar follows the scroll position the scroll wrappers now give.
    watchScrolling(scroll_.scrollable().position());
    return ItemNode::of(body_.get());
}

void ViewControl::buildSlot(const ControlBuild& build, std::unique_ptr<ControlSlot>& slot,
                            const std::optional<Control>& child, const ControlInputs& inputs,
                            ControlSlot::WidgetMaker maker) {
    // Only a slot that keepChildSlot lets through gets the root-change hook below.
    if (!keepChildSlot(slot, build.env, child, inputs, std::move(maker))) {
        return;
    }
    ControlSlot* raw = slot.get();
    FilledItem<ViewFrameLayout>* frame = frame_.get();
    // A child whose outermost item changes takes its place in the frame again.
    slot->setRootChanged([this, raw, frame] {
        ViewFrameLayout::Parts parts = frame->parts();
        const ItemNode root = raw->root();
        // The slot is told apart by pointer: anything other than the app bar or the button is
        // taken as the bottom bar.
        LayoutBox** part = raw == appBar_.get() ? &parts.appBar
                           : raw == fab_.get()  ? &parts.fab
                                                : &parts.bottomBar;
        std::vector<ItemNode> items;
        // The frame's children are rebuilt in their existing order with only the old node swapped
        // for the new root, so paint order stays as build set it.
        for (LayoutBox* node : frame->LayoutBox::children()) {
            if (node == *part) {
                items.push_back(root);
            } else {
                items.push_back({dynamic_cast<QQuickItem*>(node), node});
            }
        }
        *part = root.node;
        setItemChildren(ItemNode::of(frame), items);
        frame->setParts(parts);
    });
}

// Every method call gets an empty outcome; only "confirm_pop" also acts, and an answer that
// answerFromText cannot read completes the confirmation with no value.
void ViewControl::subscribeMethods() {
    backend_->subscribeMethods(
        viewId_, [this](const QString& method, const QMap<QString, QString>& args,
                        std::function<void(MethodOutcome)> reply) {
            // Unsubscribing drops this handler: nothing of it is used afterwards.
            ViewControl* self = this;
            if (method == kConfirmPop) {
                const std::optional<bool> shouldPop =
                    answerFromText(args.value(QStringLiteral("shouldPop")));
                // The next build subscribes again.
                self->backend_->unsubscribeMethods(self->viewId_);
                self->confirmation_.complete(shouldPop);
            }
            reply(MethodOutcome{});
        });
}

bool ViewControl::closeDrawer() {
    return drawers_->closeOpen();
}

void ViewControl::requestPop() {
    // Pops at once when allowed, without asking the server.
    if (canPop_) {
        navigator_.pop(viewId_);
        return;
    }
    // While an answer is pending, further back navigations are dropped so only one "confirm_pop"
    // is outstanding.
    if (!onConfirmPop_ || confirmation_.pending()) {
        return;
    }
    confirmation_.start([this](bool shouldPop) {
        // The view pops only on a yes; a no leaves it where it is.
        if (shouldPop) {
            navigator_.pop(viewId_);
        }
    });
    backend_->triggerControlEvent(viewId_, kConfirmPop);
}

EdgeInsets ViewControl::barInsets() const {
    return frame_->barInsets();
}
