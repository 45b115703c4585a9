#pragma once

#include <QPointF>
#include <QString>

// The data texts of pointer events, as the server reads them.

// {"lx":…,"ly":…,"gx":…,"gy":…}: the pointer local to the control and in the window.
QString tapEventData(QPointF local, QPointF global);
