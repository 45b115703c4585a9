#include "state/actions.h"

// message is taken by value so that its payload can be moved out of the variant.
std::optional<AppAction> actionForMessage(Message message) {
    // The visitor is instantiated once for each payload type. Each if constexpr branch compiles
    // only for its own type, and any type not listed falls to the final branch, so a payload type
    // newly added to Message yields no action until a branch is added here.
    return std::visit(
        [](auto&& payload) -> std::optional<AppAction> {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, RegisterWebClientResponse>) {
                return RegisterWebClientAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, UpdateControlPropsPayload>) {
                return UpdateControlPropsAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, AppendControlPropsPayload>) {
                return AppendControlPropsAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, AppBecomeActivePayload>) {
                // The active and inactive payloads are dropped because their actions carry no
                // data.
                return AppBecomeActiveAction{};
            } else if constexpr (std::is_same_v<Payload, AppBecomeInactivePayload>) {
                return AppBecomeInactiveAction{};
            } else if constexpr (std::is_same_v<Payload, SessionCrashedPayload>) {
                return SessionCrashedAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, InvokeMethodPayload>) {
                return InvokeMethodAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, AddPageControlsPayload>) {
                return AddPageControlsAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, ReplacePageControlsPayload>) {
                return ReplacePageControlsAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, PageControlsBatchPayload>) {
                return PageControlsBatchAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, CleanControlPayload>) {
                return CleanControlAction{std::move(payload)};
            } else if constexpr (std::is_same_v<Payload, RemoveControlPayload>) {
                return RemoveControlAction{std::move(payload)};
            } else {
                return std::nullopt;  // "pageEventFromWeb" carries nothing for the client
            }
        },
        std::move(message.payload));
}
