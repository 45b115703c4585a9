/*
 * Builds the table's checkboxes as ordinary "checkbox" controls, each from a record made here and
 * sent to a backend of its own. build writes the record's value, tristate and disabled attributes,
 * makes the checkbox widget once per box, and builds it in an environment that shares the table's
 * store but routes events to that backend. The backend calls the click handler stored under the
 * box's id when the box reports a "change". A box removes its handler when it is destroyed, so its
 * id no longer reaches any handler.
 */
#include "controls/tables/table_checkboxes.h"

#include "base/vanu_control_backend.h"
#include "controls/core/control_factory.h"

// Takes the checkboxes' changes for the table; what else they send (their write-back, focus
// and blur) concerns records the server does not have, and goes nowhere.
class TableCheckboxes::Backend final : public VanuControlBackend {
public:
    void triggerControlEvent(const QString& controlId, const QString& name,
                             const std::optional<QString>&) override {
        // Only "change" events reach a handler; every other event is dropped.
        if (name != QStringLiteral("change")) {
            return;
        }
        // A copy: the handler may rebuild the table, and with it this entry.
        const std::function<void()> handler = clicks.value(controlId);
        // Boxes built without a handler store an empty one, which is skipped here.
        if (handler) {
            handler();
        }
    }
    void updateControlState(const QString&, const std::vector<ControlAttr>&, bool, bool) override {}
    void subscribeMethods(const QString&, MethodHandler) override {}
    void unsubscribeMethods(const QString&) override {}

    QHash<QString, std::function<void()>> clicks;
};

TableCheckboxes::TableCheckboxes() : backend_(std::make_unique<Backend>()) {}

TableCheckboxes::~TableCheckboxes() = default;

std::unique_ptr<TableCheckboxes::Box> TableCheckboxes::make(const QString& id) {
    return std::unique_ptr<Box>(new Box(*this, id));
}

ControlEnvironment& TableCheckboxes::environment(const ControlBuild& table) {
    // The environment is remade only when the table's store changes, and is kept across builds
    // otherwise.
    if (!env_ || &env_->store != &table.env.store) {
        env_ = std::make_unique<ControlEnvironment>(ControlEnvironment{table.env.store,
                                                                       *backend_,
                                                                       table.env.urlLauncher,
                                                                       {},
                                                                       {},
                                                                       table.env.appContext,
                                                                       {},
                                                                       table.env.windowManager});
    }
    return *env_;
}

ItemNode TableCheckboxes::build(Box& box, const ControlBuild& table, std::optional<bool> value,
                                std::function<void()> onClick) {
    ControlAttrs attrs{
        {QStringLiteral("value"),
         value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QString()}};
    // Without a value the box is made tristate.
    if (!value) {
        attrs.insert(QStringLiteral("tristate"), QStringLiteral("true"));
    }
    // A box without a handler is shown disabled, so it sends no clicks.
    if (!onClick) {
        attrs.insert(QStringLiteral("disabled"), QStringLiteral("true"));
    }
    // The record is parented to the table's id and dispatches through the table's view.
    box.view_ = ControlViewModel{
        Control(box.id_, table.id(), QStringLiteral("checkbox"), std::nullopt, {}, attrs),
        {},
        table.view.dispatch};
    // The widget is made on a box's first build and reused by every later one.
    if (!box.widget_) {
        box.widget_ = dispatchWidget(QStringLiteral("checkbox")).widget;
    }
    // Inserting replaces any handler stored earlier under the same id, so each box keeps only its
    // latest handler.
    backend_->clicks.insert(box.id_, std::move(onClick));
    ControlInputs inputs = table.childInputs();
    // The checkbox's parent is the table control itself.
    inputs.parent = table.control();
    const ControlBuild build{*box.view_, inputs, environment(table), table.theme,
                             table.themeVersion};
    return box.widget_->build(build);
}

TableCheckboxes::Box::Box(TableCheckboxes& owner, QString id) : owner_(owner), id_(std::move(id)) {}

TableCheckboxes::Box::~Box() {
    owner_.backend_->clicks.remove(id_);
}
