/*
 * Maps actions to and from their wire names through one table indexed by the enum value, so the
 * table has to stay in the enum's order.
 */
#include "protocol/message_action.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 13> actionNames = {
    "registerWebClient",   "pageEventFromWeb",  "updateControlProps", "appBecomeActive",
    "appBecomeInactive",   "sessionCrashed",    "invokeMethod",       "addPageControls",
    "replacePageControls", "pageControlsBatch", "appendControlProps", "cleanControl",
    "removeControl",
};

}  // namespace

std::string_view messageActionName(MessageAction action) {
    return actionNames.at(static_cast<size_t>(action));
}

// Scans all 13 names linearly, and the index of the match is the enum value; for example,
// invokeMethod sits at index 6.
std::optional<MessageAction> messageActionFromName(std::string_view name) {
    for (size_t i = 0; i < actionNames.size(); ++i) {
        if (actionNames[i] == name) {
            return static_cast<MessageAction>(i);
        }
    }
    return std::nullopt;
}
