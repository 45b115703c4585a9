#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "controls/core/control_widget.h"

class ListTileClicks;

// The click of an enabled tile, in this order: the "<prefix><id> clicked!" line, the toggles
// inside flipped (when "toggleInputs" is on), "url" opened with "urlTarget" (when set), and
// "click" (when "onclick" is on). None when the tile has nothing to do on a click.
std::function<void()> tileClickHandler(const ControlBuild& build, const QString& logPrefix,
                                       std::shared_ptr<ListTileClicks> clicks);
