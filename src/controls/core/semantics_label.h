#pragma once

#include <QAccessible>
#include <QString>
#include <optional>

class QQuickItem;

// Gives `item` an accessible name and role. The accessibility object is made only when there
// is a label (or one was set before), so unlabelled controls cost nothing.
void setSemanticsLabel(QQuickItem* item, const std::optional<QString>& label,
                       QAccessible::Role role);
