#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "controls/core/control_widget.h"

// The visible children whose name is one of `names`, in order.
std::vector<Control> namedChildren(const ControlBuild& build, const QStringList& names);

// The first visible child named `name` among `children` (records of a child's children, which
// the control reads from the store itself).
std::optional<Control> firstVisibleNamed(const std::vector<Control>& children, const QString& name);
