#pragma once

#include <QString>

#include <functional>

// The one way diagnostics leave the shell. Silent unless the command line holds "--debug".
void debugPrint(const QString& line);

void setDebugPrintEnabled(bool enabled);
bool debugPrintEnabled();

// Where enabled lines go; standard output when unset. Tests capture lines here.
void setDebugPrintSink(std::function<void(const QString&)> sink);
