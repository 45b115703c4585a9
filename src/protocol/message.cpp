/*
 * Decodes server messages and encodes client messages. MessageDecoder parses a text with its
 * reused simdjson parser. readEnvelope then checks the action and payload fields, and
 * payloadFromJson picks the payload reader by action. All readers share one JsonDecoder, whose
 * recorded failure turns the whole message into a DecodeError. Batches read each inner item
 * through the same envelope path. A client message takes its action name from the type held in its
 * payload variant.
 */
#include "protocol/message.h"

#include "base/json_writer.h"
#include "base/json_decoder.h"

using simdjson::dom::element;

namespace {

// Any other action inside a batch is dropped without its payload being read.
bool actsInsideBatch(MessageAction action) {
    return action == MessageAction::addPageControls ||
           action == MessageAction::updateControlProps || action == MessageAction::cleanControl ||
           action == MessageAction::removeControl;
}

// Each enum value maps to its record's reader. pageEventFromWeb has nothing to read from the
// server and becomes monostate. The failure after the switch covers a value that matches no case.
MessagePayload payloadFromJson(MessageAction action, element json, JsonDecoder& decoder) {
    switch (action) {
        case MessageAction::registerWebClient:
            return RegisterWebClientResponse::fromJson(json, decoder);
        case MessageAction::pageEventFromWeb:
            return std::monostate();
        case MessageAction::updateControlProps:
            return UpdateControlPropsPayload::fromJson(json, decoder);
        case MessageAction::appBecomeActive:
            return AppBecomeActivePayload::fromJson(json, decoder);
        case MessageAction::appBecomeInactive:
            return AppBecomeInactivePayload::fromJson(json, decoder);
        case MessageAction::sessionCrashed:
            return SessionCrashedPayload::fromJson(json, decoder);
        case MessageAction::invokeMethod:
            return InvokeMethodPayload::fromJson(json, decoder);
        case MessageAction::addPageControls:
            return AddPageControlsPayload::fromJson(json, decoder);
        case MessageAction::replacePageControls:
            return ReplacePageControlsPayload::fromJson(json, decoder);
        case MessageAction::pageControlsBatch:
            return PageControlsBatchPayload::fromJson(json, decoder);
        case MessageAction::appendControlProps:
            return AppendControlPropsPayload::fromJson(json, decoder);
        case MessageAction::cleanControl:
            return CleanControlPayload::fromJson(json, decoder);
        case MessageAction::removeControl:
            return RemoveControlPayload::fromJson(json, decoder);
    }
    decoder.fail(QStringLiteral("unknown action"));
    return std::monostate();
}

// Holds an action with its payload still unread, so a batch can decide whether to read the payload
// at all.
struct Envelope {
    MessageAction action = MessageAction::pageEventFromWeb;
    element payload;
};

// A missing or non-text action, or a name that matches no action, records a failure and returns
// none. A missing payload also returns none.
std::optional<Envelope> readEnvelope(element json, JsonDecoder& decoder) {
    const auto object = decoder.asObject(json, "message");
    if (!object) {
        return std::nullopt;
    }
    const auto actionField = decoder.field(*object, "action");
    std::string_view name;
    if (!actionField || actionField->get_string().get(name) != simdjson::SUCCESS) {
        decoder.fail(QStringLiteral("\"action\" is missing or not a text"));
        return std::nullopt;
    }
    const auto action = messageActionFromName(name);
    if (!action) {
        decoder.fail(QStringLiteral("unknown action \"") + JsonDecoder::text(name) + u'"');
        return std::nullopt;
    }
    const auto payload = decoder.field(*object, "payload");
    if (!payload) {
        return std::nullopt;
    }
    return Envelope{*action, *payload};
}

}  // namespace

PageControlsBatchPayload PageControlsBatchPayload::fromJson(element json, JsonDecoder& decoder) {
    PageControlsBatchPayload batch;
    const auto list = decoder.asArray(json, "payload");
    if (!list) {
        return batch;
    }
    // The first bad envelope ends the loop. The messages read before it stay in the batch, but the
    // decoder's failure still fails the enclosing message.
    for (element item : *list) {
        const auto envelope = readEnvelope(item, decoder);
        if (!envelope) {
            break;
        }
        // The payloads of skipped messages are not read: they cannot fail the batch.
        if (actsInsideBatch(envelope->action)) {
            batch.messages.push_back(
                {envelope->action, payloadFromJson(envelope->action, envelope->payload, decoder)});
        }
    }
    return batch;
}

// Uses a fresh decoder per message. Any failure recorded while reading, even deep inside a
// payload, returns the decoder's error instead of the partial message.
DecodeResult<Message> Message::fromJson(element json) {
    JsonDecoder decoder;
    Message message = fromJson(json, decoder);
    if (decoder.failed()) {
        return decoder.error();
    }
    return message;
}

// On a bad envelope this returns a default message, pageEventFromWeb with monostate, so callers
// must check the decoder.
Message Message::fromJson(element json, JsonDecoder& decoder) {
    const auto envelope = readEnvelope(json, decoder);
    if (!envelope) {
        return {};
    }
    return {envelope->action, payloadFromJson(envelope->action, envelope->payload, decoder)};
}

// Maps the held request type to its action; for example, UpdateControlPropsRequest maps to
// updateControlProps. A new request type needs its own overload here, or the visit does not
// compile.
MessageAction ClientMessage::action() const {
    struct {
        MessageAction operator()(const RegisterWebClientRequest&) const {
            return MessageAction::registerWebClient;
        }
        MessageAction operator()(const PageEventFromWebRequest&) const {
            return MessageAction::pageEventFromWeb;
        }
        MessageAction operator()(const UpdateControlPropsRequest&) const {
            return MessageAction::updateControlProps;
        }
    } actionOf;
    return std::visit(actionOf, payload);
}

// Produces {"action": name, "payload": object}, with the object written by the held request's own
// writeJson.
QString ClientMessage::toJson() const {
    JsonWriter writer;
    writer.startObject();
    writer.key("action");
    writer.text(messageActionName(action()));
    writer.key("payload");
    std::visit([&writer](const auto& request) { request.writeJson(writer); }, payload);
    writer.endObject();
    return writer.toString();
}

// A parse error becomes a DecodeError starting with "not JSON: ". The parsed element lives in the
// parser's buffers, which the next decode reuses, and the message is read in full before this call
// returns.
DecodeResult<Message> MessageDecoder::decode(std::string_view utf8) {
    element json;
    const auto error = parser_.parse(utf8.data(), utf8.size()).get(json);
    if (error != simdjson::SUCCESS) {
        return DecodeError{QStringLiteral("not JSON: ") +
                           QString::fromUtf8(simdjson::error_message(error))};
    }
    return Message::fromJson(json);
}

DecodeResult<Message> MessageDecoder::decode(const QString& text) {
    // The UTF-8 copy stays alive for the whole decode it is passed to.
    const QByteArray utf8 = text.toUtf8();
    return decode(std::string_view(utf8.constData(), size_t(utf8.size())));
}
