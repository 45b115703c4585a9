#pragma once

// Whether any animation runs on the shared frame clock: a picture of the window taken now
// may catch something moving.
bool frameClockBusy();
