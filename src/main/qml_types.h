#pragma once

// Makes our C++ items and the start-up controller known to QML.
void registerVanuQmlTypes();
