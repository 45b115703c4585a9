#include "app/vanu_app_control.h"

#include "app/vanu_app.h"
#include "session/vanu_app_errors_handler.h"
#include "state/store.h"
#include "style/theme/theme_parser.h"

// The room of a nested app: all it is given (nothing on an unbounded axis). The app fills it.
class NestedAppFrame final : public LayoutItem<LayoutBox> {
public:
    void setApp(QQuickItem* app) {
        app_ = app;
        app_->setParentItem(this);
        fit();
    }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override {
        return constraints.constrain({constraints.hasBoundedWidth() ? constraints.maxWidth : 0,
                                      constraints.hasBoundedHeight() ? constraints.maxHeight : 0});
    }
    void applyGeometry() override {
        LayoutItem<LayoutBox>::applyGeometry();
        fit();
    }

private:
    void fit() {
        if (app_ != nullptr) {
            app_->setSize(QQuickItem::size());
        }
    }

    QQuickItem* app_ = nullptr;
};

namespace {

// The theme mode of the enclosing page, which a nested page without its own follows.
std::optional<ThemeMode> enclosingThemeMode(const ControlBuild& build) {
    const ControlMap& controls = build.env.store.state().controls;
    const auto page = controls.constFind(QStringLiteral("page"));
    if (page != controls.cend()) {
        if (auto mode = parseThemeMode(page->attrString(QStringLiteral("themeMode")))) {
            return mode;
        }
    }
    return build.env.appContext.themeMode;
}

std::optional<int> milliseconds(const Control& control, const QString& name) {
    const std::optional<std::int64_t> value = control.attrInt(name);
    return value ? std::optional<int>(int(std::clamp<std::int64_t>(*value, 0, INT_MAX)))
                 : std::nullopt;
}

}  // namespace

VanuAppControl::VanuAppControl()
    : errors_(std::make_unique<VanuAppErrorsHandler>()),
      frame_(std::make_unique<NestedAppFrame>()),
      app_(std::make_unique<VanuApp>()) {
    frame_->setApp(app_.get());
}

VanuAppControl::~VanuAppControl() {
    // The app's session goes before the handler it reports to.
    app_.reset();
}

ItemNode VanuAppControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    VanuApp::Nested nested;
    nested.controlId = build.id();
    nested.enclosingBackend = &build.env.backend;
    nested.errorsHandler = errors_.get();
    nested.reconnectIntervalMs = milliseconds(control, QStringLiteral("reconnectIntervalMs"));
    nested.reconnectTimeoutMs = milliseconds(control, QStringLiteral("reconnectTimeoutMs"));
    nested.factories = build.env.factories;
    nested.appContext.themeMode = enclosingThemeMode(build);
    app_->setNested(std::move(nested));
    app_->setShowAppStartupScreen(
        control.attrBool(QStringLiteral("showAppStartupScreen"), false).value_or(false));
    app_->setAppStartupScreenMessage(
        control.attrString(QStringLiteral("appStartupScreenMessage")).value_or(QString()));
    // A new address starts a new session; the same one keeps it.
    app_->setPageUrl(control.attrString(QStringLiteral("url")).value_or(QString()));
    return wrappers_.constrained(build, ItemNode::of(frame_.get()));
}
