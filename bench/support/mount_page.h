#pragma once

#include <QString>

// The page the mount benchmarks build: a column of `rows` units, each a row holding a
// container and a text, then a divider: four controls a unit.
QString mountPageControlsJson(int rows);

// The same visual structure as a static QML file with plain Rectangle and Text items.
QString mountPageQml(int rows);

// A column of `count` plain text controls, and the same as static QML Text items.
QString textPageControlsJson(int count);
QString textPageQml(int count);
