/*
 * Builds the page root, a filled stack whose layers are the non-visual chain around the navigator,
 * the overlay layer, the messenger and the overlay stack. The first build calls start, which keeps
 * the environment, follows the route and watches the desktop's brightness. Each build is
 * remembered in last_, so rebuild can repeat it when the brightness or the offstage container's
 * children change. build applies the route, design, keyboard reporting, locale, fonts, window and
 * theme; buildViews then turns the visible children into navigator pages, and the first offstage
 * child's children into overlay or non-visual controls. Page events go to the backend under the id
 * kPageId.
 */
#include "controls/navigation/page_control.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "base/asset_source.h"
#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/navigation/page_key_filter.h"
#include "controls/navigation/view_control.h"
#include "items/filled_item.h"
#include "items/messenger_layer.h"
#include "items/overlay_stack.h"
#include "platform/desktop_window.h"
#include "platform/window_media.h"
#include "state/store.h"
#include "style/colors.h"
#include "style/locale_config.h"
#include "style/theme/control_theme.h"
#include "style/user_fonts.h"

namespace {

const QString kPageId = QStringLiteral("page");
const QString kOffstage = QStringLiteral("offstage");

}  // namespace

// What the page needs to build itself again when the desktop's brightness changes.
struct PageControl::Remembered {
    ControlViewModel view;
    ControlInputs inputs;
    const ThemeScope* theme = nullptr;
    quint64 themeVersion = 0;
};

PageControl::PageControl()
    : root_(std::make_unique<FilledItem<StackLayout>>()),
      overlayLayer_(std::make_unique<LayoutItem<StackLayout>>()),
      navigator_(std::make_unique<Navigator>(
          [this](const QString& key) { sendPageEvent(QStringLiteral("view_pop"), key); })),
      messenger_(std::make_unique<MessengerLayer>()),
      overlayStack_(std::make_unique<OverlayStack>()) {
    StackSettings fill;
    fill.fit = StackFit::Expand;
    root_->setSettings(fill);
    // The root's layers are placed again whenever the chain's outer item changes.
    nonVisual_.setOuterChanged([this] { place(); });
    // Insets are read from the top view each time the messenger asks for them.
    messenger_->setInsets([this] { return navigator_->topBarInsets(); });
    keys_ = std::make_unique<PageKeyFilter>(PageKeyFilter::Callbacks{
        [this](const QString& data) { sendPageEvent(QStringLiteral("keyboard_event"), data); },
        [this] { back(); }});
    // applyWindow does nothing without a window, so it runs again once the root is in one, and key
    // watching moves to that window.
    QObject::connect(root_.get(), &QQuickItem::windowChanged, root_.get(),
                     [this](QQuickWindow* window) {
                         keys_->watch(window);
                         applyWindow();
                     });
    // root_ is the context, so the connection ends with the root item.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, root_.get(),
                     [this](Qt::ApplicationState state) {
                         sendPageEvent(QStringLiteral("app_lifecycle_state_change"),
                                       lifecycleStateName(state));
                     });
}

PageControl::~PageControl() {
    // The items go after this object: nothing they signal may reach it any more.
    root_->disconnect();
    QObject::disconnect(qGuiApp, nullptr, root_.get(), nullptr);
    keys_.reset();
    // Without env_ no build has run, so there is nothing to unsubscribe or take down.
    if (env_ == nullptr) {
        return;
    }
    env_->store.unsubscribe(brightnessSubscription_);
    // An empty id drops the offstage subscription.
    followOffstage(QString());
    // Controls go before the layers that hold them.
    overlays_.update(*env_, ItemNode::of(overlayLayer_.get()), {}, ControlInputs{});
    nonVisual_.update(*env_, {}, {}, ControlInputs{});
    navigator_.reset();
}

ItemNode PageControl::build(const ControlBuild& build) {
    if (env_ == nullptr) {
        start(build);
    }
    // The build's view, inputs and theme are kept, so rebuild can run the same build later.
    last_ = std::make_unique<Remembered>(
        Remembered{build.view, build.inputs, &build.theme, build.themeVersion});
    // Keys name the controls of the latest build only.
    build.env.keys.clear();
    const Control& page = build.control();
    applyRoute(page);
    design_ = pageDesign(build.adaptive(), pagePlatform(build.env.store));
    // Reporting is only switched on here; a later build without onKeyboardEvent leaves it on.
    if (page.attrBool(QStringLiteral("onKeyboardEvent"), false).value_or(false)) {
        keys_->enableReporting();
    }
    // Qt Quick has no overlay that draws the accessibility tree, so the switch only notes in
    // the diagnostics that nothing is shown.
    if (page.attrBool(QStringLiteral("showSemanticsDebugger"), false).value_or(false)) {
        debugPrint(QStringLiteral("Semantics debugger: not available, nothing is shown"));
    }
    if (const std::optional<LocaleConfiguration> locale =
            parseLocaleConfiguration(page, QStringLiteral("localeConfiguration"));
        locale && locale->currentLocale) {
        // Changes the process-wide default QLocale, and only when a current locale is given.
        QLocale::setDefault(locale->currentLocale->toQLocale());
    }
    const AppState& state = build.env.store.state();
    for (const auto& [family, source] : parseFonts(page, QStringLiteral("fonts"))) {
        UserFonts::instance().loadFont(
            family, source, AssetLocation{state.pageUri.value_or(QUrl()), state.assetsDir});
    }
    title_ = page.attrString(QStringLiteral("title"));
    page_ = page;
    // Made once, on the first build whose environment has a window manager.
    if (env_->windowManager != nullptr && !desktopWindow_) {
        desktopWindow_ = std::make_unique<DesktopWindow>(*env_->windowManager, env_->store);
        windowMedia_ = std::make_unique<WindowMedia>(*env_->windowManager, env_->store);
    }
    applyWindow();
    applyTheme(build);
    // The theme is applied first, because bgcolor falls back to its surface color.
    root_->setColor(*parseColor(&theme_, page.attrString(QStringLiteral("bgcolor")),
                                theme_.roleColor(ColorRole::surface)));

    // Children get the page's own theme and version in place of the ones passed in.
    ControlInputs inputs = build.childInputs();
    inputs.theme = &theme_;
    inputs.themeVersion = themeVersion_;
    buildViews(build, inputs);
    place();
    return ItemNode::of(root_.get());
}

void PageControl::start(const ControlBuild& build) {
    env_ = &build.env;
    Store* store = &env_->store;
    // The route the app started with (reported by the app root) is where the page starts.
    route_.setRoute(store->state().route);
    // Only routes that differ from the store's are dispatched; queuing them on root_ runs the
    // dispatch after the store's notification has returned.
    route_.listen([this, store](const QString& route) {
        if (route == store->state().route) {
            return;
        }
        // Not within the build that noticed the change: the store is notifying.
        QMetaObject::invokeMethod(
            root_.get(), [store, route] { store->dispatch(SetPageRouteAction{route}); },
            Qt::QueuedConnection);
    });
    brightness_ = PageMediaViewModel::fromStore(*store).displayBrightness;
    // Store changes other than brightness are ignored by comparing with brightness_.
    brightnessSubscription_ = store->subscribe([this, store] {
        const Brightness now = PageMediaViewModel::fromStore(*store).displayBrightness;
        if (now != brightness_) {
            brightness_ = now;
            rebuild();
        }
    });
}

void PageControl::applyRoute(const Control& page) {
    if (const std::optional<QString> route = page.attrString(QStringLiteral("route"))) {
        route_.setRoute(*route);
    }
}

void PageControl::applyTheme(const ControlBuild& build) {
    const Control& page = build.control();
    std::optional<ThemeMode> mode = parseThemeMode(page.attrString(QStringLiteral("themeMode")));
    if (!mode) {
        mode = build.env.appContext.themeMode;
    }
    // A missing or unparsed themeMode falls back to the app's mode; with brightness_ it decides
    // between dark and light.
    const bool dark = themeModeBrightness(mode, brightness_) == Brightness::dark;
    // Joins the light and dark theme attributes and the chosen mode with NUL separators; once a
    // theme is set, an unchanged source keeps the version, so children see no theme change.
    const QString source = page.attrString(QStringLiteral("theme")).value_or(QString()) + QChar(0) +
                           page.attrString(QStringLiteral("darkTheme")).value_or(QString()) +
                           QChar(0) + (dark ? QStringLiteral("dark") : QStringLiteral("light"));
    if (themeVersion_ != 0 && source == themeSource_) {
        return;
    }
    const PageThemes themes = pageThemes(page);
    theme_.setTheme(dark ? themes.dark : themes.light);
    themeSource_ = source;
    themeVersion_ = nextThemeVersion();
}

void PageControl::applyWindow() {
    QQuickWindow* window = root_->window();
    if (window == nullptr) {
        return;
    }
    if (desktopWindow_ && page_) {
        // The title is one of the window attributes it applies.
        desktopWindow_->applyPageWindow(*page_);
    } else if (title_) {
        window->setTitle(*title_);
    }
}

void PageControl::buildViews(const ControlBuild& build, const ControlInputs& inputs) {
    std::vector<NavigatorPage> pages;
    std::optional<Control> offstage;
    for (const Control& child : build.visibleChildren()) {
        // Only the first offstage child is followed; the others are skipped, and none of them
        // becomes a page.
        if (child.type() == kOffstage) {
            if (!offstage) {
                offstage = child;
            }
            continue;
        }
        pages.push_back(
            {child.attrString(QStringLiteral("route")).value_or(child.id()), child.id(),
             child.attrBool(QStringLiteral("fullscreenDialog"), false).value_or(false)});
    }
    Navigator* navigator = navigator_.get();
    ControlEnvironment* env = &build.env;
    navigator_->update(
        pages,
        [navigator, env, inputs](const QString& viewId) {
            return std::make_unique<ControlSlot>(
                *env, viewId, inputs,
                ControlSlot::WidgetMaker{"View", [navigator, viewId] {
                                             return std::make_unique<ViewControl>(*navigator,
                                                                                  viewId);
                                         }});
        },
        inputs);

    std::vector<Control> overlays;
    std::vector<Control> nonVisual;
    // Subscribing to the offstage container means a change in its children rebuilds the page.
    followOffstage(offstage ? offstage->id() : QString());
    if (offstage) {
        if (std::optional<ControlViewModel> view =
                ControlViewModel::fromStore(build.env.store, offstage->id())) {
            for (const Control& child : view->children) {
                if (child.isVisible()) {
                    (child.isNonVisual() ? nonVisual : overlays).push_back(child);
                }
            }
        }
    }
    // Overlay and non-visual controls are the page's: the offstage container only groups them.
    overlays_.update(build.env, ItemNode::of(overlayLayer_.get()), overlays, inputs);
    nonVisual_.update(build.env, navigator_->item(), nonVisual, inputs);
}

void PageControl::followOffstage(const QString& id) {
    // An unchanged id keeps the current subscription; an empty id only unsubscribes.
    if (id == offstageId_) {
        return;
    }
    if (offstageSubscription_ != 0) {
        env_->store.unsubscribe(offstageSubscription_);
        offstageSubscription_ = 0;
    }
    offstageId_ = id;
    // The children of "offstage" come and go without a change of the page's own records.
    if (!id.isEmpty()) {
        offstageSubscription_ = env_->store.subscribeControl(id, [this] { rebuild(); });
    }
}

void PageControl::back() {
    if (!overlayStack_->isEmpty()) {
        overlayStack_->dismissTop();
        return;
    }
    navigator_->back();
}

void PageControl::place() {
    // Bottom to top: the chain around the navigator, the overlay layer only when there are
    // overlays, then the messenger and the overlay stack.
    std::vector<ItemNode> layers{nonVisual_.outer()};
    if (overlays_.size() > 0) {
        layers.push_back(ItemNode::of(overlayLayer_.get()));
    }
    layers.push_back(ItemNode::of(messenger_.get()));
    layers.push_back(ItemNode::of(overlayStack_.get()));
    setItemChildren(ItemNode::of(root_.get()), layers);
}

void PageControl::rebuild() {
    // Does nothing before the first build.
    if (!last_) {
        return;
    }
    // The build replaces what it reads from.
    const Remembered copy = *last_;
    build(ControlBuild{copy.view, copy.inputs, *env_, *copy.theme, copy.themeVersion});
}

void PageControl::sendPageEvent(const QString& name, const QString& data) {
    // Events raised before start are dropped.
    if (env_ != nullptr) {
        env_->backend.triggerControlEvent(kPageId, name, data);
    }
}
