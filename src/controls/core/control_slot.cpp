#include "controls/core/control_slot.h"

#include <atomic>

#include "base/control_build_error.h"
#include "controls/core/control_factory.h"
#include "controls/core/control_widget.h"
#include "controls/core/error_control.h"
#include "items/empty_item.h"
#include "state/control_tree.h"
#include "style/theme/control_theme.h"
#include "style/theme/theme_scope.h"

namespace {

const QString kTestKeyPrefix = QStringLiteral("test:");

const ThemeScope& defaultTheme() {
    static const ThemeScope scope;
    return scope;
}

}  // namespace

ControlSlot::ControlSlot(ControlEnvironment& env, QString id, ControlInputs inputs,
                         WidgetMaker maker)
    : env_(env), id_(std::move(id)), inputs_(std::move(inputs)), maker_(std::move(maker)) {
    subscription_ = env_.store.subscribeControl(id_, [this] { storeChanged(); });
    view_ = ControlViewModel::fromStore(env_.store, id_);
    build();
}

ControlSlot::~ControlSlot() {
    env_.store.unsubscribe(subscription_);
    if (pageMediaSubscription_ != 0) {
        env_.store.unsubscribe(pageMediaSubscription_);
    }
}

void ControlSlot::setInputs(const ControlInputs& inputs) {
    const bool same = inputs_.sameFor(inputs);
    inputs_ = inputs;
    if (!same) {
        build();
    }
}

void ControlSlot::rebuild() {
    if (std::optional<ControlViewModel> view = ControlViewModel::fromStore(env_.store, id_)) {
        view_ = std::move(view);
    }
    build();
}

void ControlSlot::storeChanged() {
    // A control that was just removed is never rebuilt: its parent drops it.
    std::optional<ControlViewModel> view = ControlViewModel::fromStore(env_.store, id_);
    if (!view || (view_ && *view == *view_)) {
        return;
    }
    view_ = std::move(view);
    build();
}

void ControlSlot::build() {
    if (!view_) {
        setRoot(emptyItem());
        return;
    }
    resolveTheme();
    buildWidget();
}

void ControlSlot::resolveTheme() {
    const Control& control = view_->control;
    const std::optional<ThemeMode> mode =
        parseThemeMode(control.attrString(QStringLiteral("themeMode")));
    const std::optional<QString> theme = control.attrString(QStringLiteral("theme"));
    const std::optional<QString> darkTheme = control.attrString(QStringLiteral("darkTheme"));
    // The page applies its own themes.
    const bool wantsScope = id_ != QStringLiteral("page") && (theme || darkTheme || mode);
    const bool followsSystem = wantsScope && mode == ThemeMode::system;
    if (followsSystem && pageMediaSubscription_ == 0) {
        pageMediaSubscription_ = env_.store.subscribe([this] {
            const Brightness now = PageMediaViewModel::fromStore(env_.store).displayBrightness;
            if (theme_ && (now == Brightness::dark) != theme_->isDark()) {
                build();
            }
        });
    } else if (!followsSystem && pageMediaSubscription_ != 0) {
        env_.store.unsubscribe(pageMediaSubscription_);
        pageMediaSubscription_ = 0;
    }
    if (!wantsScope) {
        theme_.reset();
        themeSource_.clear();
        return;
    }
    const Brightness platform = PageMediaViewModel::fromStore(env_.store).displayBrightness;
    const QString source = theme.value_or(QString()) + QChar(0) + darkTheme.value_or(QString()) +
                           QChar(0) + control.attrString(QStringLiteral("themeMode")).value_or("") +
                           QChar(0) + QString::number(static_cast<int>(platform)) + QChar(0) +
                           QString::number(inputs_.themeVersion);
    if (theme_ && source == themeSource_ && theme_->parent() == inputs_.theme) {
        return;
    }
    const ThemeScope& inherited = inputs_.theme ? *inputs_.theme : defaultTheme();
    std::optional<ThemeData> data;
    try {
        data = controlTheme(control, inherited.theme(), platform);
    } catch (const ControlBuildError&) {
        // A theme that does not read leaves the inherited one; the control itself still builds.
    }
    if (!data) {
        theme_.reset();
        themeSource_.clear();
        return;
    }
    theme_ = std::make_unique<ThemeScope>(inputs_.theme, std::move(*data));
    themeSource_ = source;
    themeVersion_ = nextThemeVersion();
}

std::unique_ptr<ControlWidget> ControlSlot::makeWidget(const QString& key) {
    logName_ = nullptr;
    if (maker_.make) {
        logName_ = maker_.logName;
        return maker_.make();
    }
    if (!env_.factories.empty()) {
        CreateControlArgs args{key,
                               inputs_.parent,
                               view_->control,
                               view_->children,
                               inputs_.parentDisabled,
                               inputs_.parentAdaptive,
                               inputs_.nextChild,
                               &env_.backend};
        for (const ExtensionFactory& factory : env_.factories) {
            if (std::unique_ptr<ControlWidget> widget = factory(args)) {
                return widget;
            }
        }
    }
    DispatchedWidget made = dispatchWidget(view_->control.type());
    logName_ = made.logName;
    return std::move(made.widget);
}

void ControlSlot::buildWidget() {
    const Control& control = view_->control;
    const ThemeScope& theme = theme_ ? *theme_ : (inputs_.theme ? *inputs_.theme : defaultTheme());
    const quint64 childThemeVersion = theme_ ? themeVersion_ : inputs_.themeVersion;
    const ControlBuild args{*view_, inputs_, env_, theme, childThemeVersion};
    // Building a child nests a build inside its parent's (and laying out, drawing and
    // destroying nest the same way), so the stack bounds how deep a tree can be. Measured: a
    // chain of 1,000 columns runs in a 1.25 MB stack and not in 1 MB, about 1.2 KB a level, so
    // the limit keeps to a sixth of the main thread's 8 MB. Below it the error box stands in
    // and the rest of the page stays up.
    if (inputs_.depth > kMaxControlDepth) {
        dropWidget();
        widget_ = std::make_unique<ErrorControl>(
            QStringLiteral("Controls are nested too deeply"),
            QStringLiteral("%1 lies %2 levels deep; at most %3 are built.")
                .arg(control.id())
                .arg(inputs_.depth)
                .arg(kMaxControlDepth));
        logName_ = nullptr;
        widgetType_.clear();
        setRoot(widget_->build(args));
        return;
    }
    const QString key = control.attrString(QStringLiteral("key")).value_or(QString());
    const bool plainKey = !key.isEmpty() && !key.startsWith(kTestKeyPrefix);
    // A plain key is a new global key on every build: the widget's state starts afresh.
    const bool sameWidget = widget_ && !plainKey && widgetType_ == control.type() &&
                            widgetKey_ == std::optional<QString>(key) &&
                            (maker_.make || env_.factories.empty());
    if (!sameWidget) {
        dropWidget();
        widget_ = makeWidget(key);
        widgetType_ = control.type();
        widgetKey_ = key;
    }
    if (logName_ != nullptr) {
        logBuild(logName_, control.id());
    }
    ItemNode root;
    try {
        root = widget_->build(args);
    } catch (const std::exception& error) {
        // The failure stays in this control's place; the next change builds it again.
        dropWidget();
        widget_ = std::make_unique<ErrorControl>(QString::fromStdString(error.what()));
        logName_ = nullptr;
        widgetType_.clear();
        root = widget_->build(args);
    }
    if (plainKey) {
        env_.keys.set(key, root.item);
    }
    setRoot(root);
}

ItemNode ControlSlot::emptyItem() {
    if (!empty_) {
        empty_ = std::make_unique<EmptyItem>();
    }
    return ItemNode::of(empty_.get());
}

void ControlSlot::dropWidget() {
    widget_.reset();
    // The root went with the widget. A new root may be made at the same address, and must
    // still be told to the parent, which has to place it.
    root_ = {};
}

void ControlSlot::setRoot(ItemNode root) {
    if (root == root_) {
        return;
    }
    root_ = root;
    if (env_.onMounted) {
        env_.onMounted(id_, root_);
    }
    if (rootChanged_) {
        rootChanged_();
    }
}
