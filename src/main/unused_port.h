#pragma once

#include <QtGlobal>

// A TCP port that is free on 127.0.0.1 right now (the operating system picks it). It is not
// reserved: the Python program binds it later. Throws std::runtime_error when no socket opens.
quint16 getUnusedPort();
