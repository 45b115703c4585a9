#pragma once

#include <QString>
#include <optional>
#include <string_view>

// The actions of the wire envelope, in their wire order. Only the names travel.
enum class MessageAction {
    registerWebClient,
    pageEventFromWeb,
    updateControlProps,
    appBecomeActive,
    appBecomeInactive,
    sessionCrashed,
    invokeMethod,
    addPageControls,
    replacePageControls,
    pageControlsBatch,
    appendControlProps,
    cleanControl,
    removeControl,
};

std::string_view messageActionName(MessageAction action);
// Names match exactly: "RegisterWebClient" is no action.
std::optional<MessageAction> messageActionFromName(std::string_view name);
