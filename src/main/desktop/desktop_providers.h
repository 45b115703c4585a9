#pragma once

#include "main/bundle_config.h"

// Registers the desktop implementations of package information, application directories and
// the Python runner. A registration that fails prints one line naming the service; start-up
// goes on without it.
void registerDesktopPlatformProviders(const BundleConfig& bundle);
