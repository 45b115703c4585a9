#pragma once

#include <ostream>

#include "support/control_fixture.h"

// Recorded events in test failure messages: target, name and data.
inline void PrintTo(const RecordingBackend::Event& event, std::ostream* out) {
    *out << event.target.toStdString() << ' ' << event.name.toStdString() << ' '
         << (event.data ? '"' + event.data->toStdString() + '"' : std::string("none"));
}
