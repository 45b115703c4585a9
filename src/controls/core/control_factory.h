#pragma once

#include <QString>
#include <memory>
#include <vector>

class ControlRegistry;
class ControlWidget;

// The dispatch table of every control family. Declared here for the slots that build
// controls; defined at the top of the tree (app/control_catalog.cpp), the one place that knows
// every family.
const ControlRegistry& controlRegistry();

// What the built-in dispatch makes for a control type (matched in lower case): the widget, and
// the kind its builds name in the debug log. A type the shell does not build gives an
// `ErrorControl` "Unknown control: <type>", which logs no builds.
struct DispatchedWidget {
    std::unique_ptr<ControlWidget> widget;
    const char* logName = nullptr;
};
DispatchedWidget dispatchWidget(const QString& type);

// Whether the built-in dispatch knows the type (some types are built by their parents only).
bool isDispatchedType(const QString& type);

// Whether the shell builds the type already (a dispatched type may still give "Unknown control").
bool isBuiltType(const QString& type);

// The types the shell builds already, in the dispatch's order.
std::vector<QString> builtTypes();
