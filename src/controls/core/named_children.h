#pragma once

#include <QStringList>
#include <vector>

#include "controls/core/control_widget.h"

// The visible children whose name is one of `names`, in order.
std::vector<Control> namedChildren(const ControlBuild& build, const QStringList& names);
