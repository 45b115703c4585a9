#pragma once

#include <QAccessible>
#include <QString>

class QQuickItem;

// Announces `item` to assistive technology with a role and a name. Qt Quick's attached
// accessibility type exists once its QML types are registered (the shell's engine imports
// QtQuick); without it there is no accessibility to speak to, and nothing happens.
void setAccessibleRole(QQuickItem& item, QAccessible::Role role, const QString& name);

// Marks an item announced with a role as checkable, and whether it is checked.
void setAccessibleChecked(QQuickItem& item, bool checked);
