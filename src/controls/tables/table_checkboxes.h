#pragma once

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

#include "controls/core/control_widget.h"

class VanuControlBackend;

// The checkboxes of one table (each row's, and the heading's select-all). Each is the
// "checkbox" control itself, built from a record of the table's own, so it looks, moves and
// takes the keyboard as every checkbox does; its change comes back to the table instead of
// going to the server as the checkbox's own event.
class TableCheckboxes {
public:
    class Box;

    TableCheckboxes();
    ~TableCheckboxes();
    TableCheckboxes(const TableCheckboxes&) = delete;
    TableCheckboxes& operator=(const TableCheckboxes&) = delete;

    // A checkbox named `id` (unique in the app: the table's or a row's id with a suffix).
    std::unique_ptr<Box> make(const QString& id);

    // Rebuilds the checkbox: `value` none shows the third, partly checked state; a click calls
    // `onClick` (none: disabled).
    ItemNode build(Box& box, const ControlBuild& table, std::optional<bool> value,
                   std::function<void()> onClick);

private:
    class Backend;
    ControlEnvironment& environment(const ControlBuild& table);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<ControlEnvironment> env_;
};

class TableCheckboxes::Box {
public:
    ~Box();

private:
    friend class TableCheckboxes;
    Box(TableCheckboxes& owner, QString id);

    TableCheckboxes& owner_;
    QString id_;
    std::unique_ptr<ControlWidget> widget_;
    std::optional<ControlViewModel> view_;
};
