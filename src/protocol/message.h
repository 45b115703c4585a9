#pragma once

#include <simdjson.h>

#include <QString>
#include <variant>
#include <vector>

#include "protocol/client_requests.h"
#include "protocol/message_action.h"
#include "protocol/server_payloads.h"
#include "base/decode_result.h"

struct Message;
class JsonDecoder;

// Several control messages applied together. Only the messages that act inside a batch are
// kept: "addPageControls", "updateControlProps", "cleanControl" and "removeControl"; the others
// are skipped when the batch is read.
struct PageControlsBatchPayload {
    std::vector<Message> messages;

    static PageControlsBatchPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

// The payload of a message from the server, read into its record. "pageEventFromWeb" from the
// server carries nothing the client reads.
using MessagePayload =
    std::variant<std::monostate, RegisterWebClientResponse, UpdateControlPropsPayload,
                 AppendControlPropsPayload, AppBecomeActivePayload, AppBecomeInactivePayload,
                 SessionCrashedPayload, InvokeMethodPayload, AddPageControlsPayload,
                 ReplacePageControlsPayload, PageControlsBatchPayload, CleanControlPayload,
                 RemoveControlPayload>;

// A message from the server: {"action": name, "payload": value}. The payload is read with the
// envelope, so a message that is malformed anywhere fails as a whole.
struct Message {
    MessageAction action = MessageAction::pageEventFromWeb;
    MessagePayload payload;

    static DecodeResult<Message> fromJson(simdjson::dom::element json);
    // Failures are recorded in the decoder.
    static Message fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

// A request of the client in its envelope, ready to send.
struct ClientMessage {
    std::variant<RegisterWebClientRequest, PageEventFromWebRequest, UpdateControlPropsRequest>
        payload;

    MessageAction action() const;
    QString toJson() const;
};

// Decodes message texts, reusing one parser's buffers from message to message.
class MessageDecoder {
public:
    DecodeResult<Message> decode(std::string_view utf8);
    DecodeResult<Message> decode(const QString& text);

private:
    simdjson::dom::parser parser_;
};
