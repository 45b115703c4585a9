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

// The built-in dispatch: the widget of a control type (matched in lower case). A type the shell
// does not build gives an `ErrorControl` "Unknown control: <type>".
std::unique_ptr<ControlWidget> createWidget(const QString& type);

// Whether the built-in dispatch knows the type (some types are built by their parents only).
bool isDispatchedType(const QString& type);

// Whether the shell builds the type already (a dispatched type may still give "Unknown control").
bool isBuiltType(const QString& type);

// The types the shell builds already, in the dispatch's order.
std::vector<QString> builtTypes();
