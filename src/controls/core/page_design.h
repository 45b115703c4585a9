#pragma once

#include <QString>
#include <optional>

#include "state/view_models.h"

// The control family of a page: iOS-style only when the page is adaptive on an Apple platform.
enum class PageDesign { material, cupertino };

PageDesign pageDesign(std::optional<bool> adaptive, PagePlatform platform);

// What "app_lifecycle_state_change" reports for an application state.
QString lifecycleStateName(Qt::ApplicationState state);
