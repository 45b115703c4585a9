#pragma once

#include "state/actions.h"
#include "state/app_state.h"
#include "state/control_tree.h"
#include "state/effects.h"

// The next state for an action, with what it asks of the session. The given state is left as
// it was. Throws ReducerError when the action cannot apply.
AppState appReducer(const AppState& state, const AppAction& action, Effects& effects,
                    ChangedControls* changed = nullptr);

// The same, changing `state` in place: the store's way, so that one change of a large tree does
// not copy the whole map. Everything that can fail is checked before anything changes, so a
// ReducerError leaves `state` as it was.
void reduceInPlace(AppState& state, const AppAction& action, Effects& effects,
                   ChangedControls* changed = nullptr);

// The page name from the page address: the first two parts of the path, or the path itself.
QString pageNameFromUri(const std::optional<QUrl>& pageUri);
