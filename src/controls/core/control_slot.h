#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "controls/core/control_environment.h"
#include "state/store.h"
#include "state/view_models.h"

class ControlWidget;
class EmptyItem;
class ThemeScope;

// Makes the widget of a control that its parent builds directly (a view, an app bar)
// instead of through the type dispatch; `logName` names its builds in the debug log.
struct ControlWidgetMaker {
    const char* logName = nullptr;
    std::function<std::unique_ptr<ControlWidget>()> make;
};

// The store-bound builder of one control id (what `createControl` returns): it follows the
// control's view model through the store's index by id, and builds or updates the control's
// widget when the record, its children's records or the inputs from the parent change.
//
// The widget is kept across builds and updated in place; it is made anew only when the type
// changes, when a "test:" key changes, or on every build of a control with a plain key. A
// control that is not in the store shows an empty item of zero size.
class ControlSlot {
public:
    using WidgetMaker = ControlWidgetMaker;

    ControlSlot(ControlEnvironment& env, QString id, ControlInputs inputs, WidgetMaker maker = {});
    ~ControlSlot();
    ControlSlot(const ControlSlot&) = delete;
    ControlSlot& operator=(const ControlSlot&) = delete;

    const QString& id() const { return id_; }
    // The outermost item of the control, to be placed by the parent.
    ItemNode root() const { return root_; }
    // Rebuilds when the inputs differ from the last ones.
    void setInputs(const ControlInputs& inputs);
    // Told when `root()` becomes another item; the parent must place the new one.
    void setRootChanged(std::function<void()> onRootChanged) {
        rootChanged_ = std::move(onRootChanged);
    }
    // Builds again from the store now (tests; a theme switch).
    void rebuild();

private:
    void storeChanged();
    void build();
    void buildWidget();
    void resolveTheme();
    std::unique_ptr<ControlWidget> makeWidget(const QString& key);
    void setRoot(ItemNode root);
    void dropWidget();
    ItemNode emptyItem();

    ControlEnvironment& env_;
    QString id_;
    ControlInputs inputs_;
    WidgetMaker maker_;
    Store::SubscriptionId subscription_ = 0;
    Store::SubscriptionId pageMediaSubscription_ = 0;
    std::optional<ControlViewModel> view_;
    std::unique_ptr<ControlWidget> widget_;
    // The kind the widget's builds name in the debug log; none for the error box and the
    // embedder's widgets.
    const char* logName_ = nullptr;
    QString widgetType_;
    std::optional<QString> widgetKey_;
    // The control's own theme over its subtree, when it asks for one.
    std::unique_ptr<ThemeScope> theme_;
    QString themeSource_;
    quint64 themeVersion_ = 0;
    std::unique_ptr<EmptyItem> empty_;
    ItemNode root_;
    std::function<void()> rootChanged_;
};
