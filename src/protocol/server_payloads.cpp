/*
 * Reads the server's payload records from parsed JSON. Each reader checks that its payload is an
 * object and reads the fields through the shared JsonDecoder, which records failures. It then
 * returns whatever it filled in, leaving the failure to the caller. Control lists stop at the
 * first control that fails. The session map keys each control by its JSON key and shares the
 * control id's text when the two are equal.
 */
#include "protocol/server_payloads.h"

#include <algorithm>
#include <cstdint>

#include "base/json_decoder.h"
#include "base/unpublished_copy.h"

using simdjson::dom::element;

namespace {

// Tells whether a UTF-16 text equals a UTF-8 key, avoiding decoding in the common case. With equal
// lengths, it walks forward while each byte is ASCII and matches the unit at the same index.
// "ab12" against "ab12" reaches the end and matches. A mismatch at an ASCII byte ends the
// comparison as unequal. Only a non-ASCII byte, or unequal lengths, falls through to the full
// comparison below.
bool equalsUtf8(const QString& text, std::string_view utf8) {
    // Ids are ASCII nearly always: compare unit by unit, and decode only when a byte is not.
    if (qsizetype(utf8.size()) == text.size()) {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
        std::size_t i = 0;
        while (i < utf8.size() && std::uint8_t(utf8[i]) < 0x80 && units[i] == char16_t(utf8[i])) {
            ++i;
        }
        if (i == utf8.size()) {
            return true;
        }
        if (std::uint8_t(utf8[i]) < 0x80) {
            return false;
        }
    }
    // An all-ASCII key that gets here cannot match. Equal lengths were already compared unit by
    // unit above. With unequal lengths, each ASCII byte decodes to one unit, so the lengths would
    // still differ. Any other key is decoded and compared in full.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0; });
    return !ascii && text == JsonDecoder::text(utf8);
}

// Stops at the first control whose reading fails, keeping the controls before it.
std::vector<Control> controlList(simdjson::dom::object payload, JsonDecoder& decoder) {
    std::vector<Control> controls;
    const auto list = decoder.requiredArray(payload, "controls");
    if (!list) {
        return controls;
    }
    controls.reserve(list->size());
    for (element item : *list) {
        controls.push_back(Control::fromJson(item, decoder));
        if (decoder.failed()) {
            break;
        }
    }
    return controls;
}

// Shared by cleanControl and removeControl, whose payloads hold only the "ids" list.
template <typename Payload>
Payload idsPayload(element json, JsonDecoder& decoder) {
    const auto object = decoder.asObject(json, "payload");
    return object ? Payload{decoder.requiredTextList(*object, "ids")} : Payload{};
}

}  // namespace

SessionPayload SessionPayload::fromJson(element json, JsonDecoder& decoder) {
    SessionPayload session;
    const auto object = decoder.asObject(json, "session");
    if (!object) {
        return session;
    }
    session.id = decoder.requiredText(*object, "id");
    const auto controls = decoder.requiredObject(*object, "controls");
    if (!controls) {
        return session;
    }
    session.controls.reserve(qsizetype(controls->size()));
    // Each entry of "controls" is read as a Control, and the first failure stops filling the map.
    for (const auto [key, value] : *controls) {
        Control control = Control::fromJson(value, decoder);
        if (decoder.failed()) {
            break;
        }
        // The key is the control's id; share its buffer when it is.
        const QString& id = control.id();
        // When the key equals the control's id, the map key reuses the id through unpublishedCopy
        // instead of decoding a second text. Otherwise the key is decoded separately, so a map key
        // can differ from its control's id.
        QString mapKey = equalsUtf8(id, key) ? unpublishedCopy(id) : JsonDecoder::text(key);
        session.controls.emplace(std::move(mapKey), std::move(control));
    }
    return session;
}

RegisterWebClientResponse RegisterWebClientResponse::fromJson(element json, JsonDecoder& decoder) {
    RegisterWebClientResponse response;
    const auto object = decoder.asObject(json, "payload");
    if (!object) {
        return response;
    }
    element session;
    // A missing or null session is not a failure and leaves the default session. Any other value
    // is read as a session object.
    if (object->at_key("session").get(session) == simdjson::SUCCESS && !session.is_null()) {
        response.session = SessionPayload::fromJson(session, decoder);
    }
    response.appInactive = decoder.requiredBool(*object, "appInactive");
    response.error = decoder.optionalText(*object, "error");
    return response;
}

UpdateControlPropsPayload UpdateControlPropsPayload::fromJson(element json, JsonDecoder& decoder) {
    const auto object = decoder.asObject(json, "payload");
    return object ? UpdateControlPropsPayload{controlPropsListFromJson(*object, decoder)}
                  : UpdateControlPropsPayload{};
}

AppendControlPropsPayload AppendControlPropsPayload::fromJson(element json, JsonDecoder& decoder) {
    const auto object = decoder.asObject(json, "payload");
    return object ? AppendControlPropsPayload{controlPropsListFromJson(*object, decoder)}
                  : AppendControlPropsPayload{};
}

// The payload is not read; this record carries no fields from the wire.
AppBecomeActivePayload AppBecomeActivePayload::fromJson(element, JsonDecoder&) {
    return {};
}

AppBecomeInactivePayload AppBecomeInactivePayload::fromJson(element json, JsonDecoder& decoder) {
    const auto object = decoder.asObject(json, "payload");
    return object ? AppBecomeInactivePayload{decoder.requiredText(*object, "message")}
                  : AppBecomeInactivePayload{};
}

SessionCrashedPayload SessionCrashedPayload::fromJson(element json, JsonDecoder& decoder) {
    const auto object = decoder.asObject(json, "payload");
    return object ? SessionCrashedPayload{decoder.requiredText(*object, "message")}
                  : SessionCrashedPayload{};
}

InvokeMethodPayload InvokeMethodPayload::fromJson(element json, JsonDecoder& decoder) {
    InvokeMethodPayload call;
    const auto object = decoder.asObject(json, "payload");
    if (!object) {
        return call;
    }
    call.methodId = decoder.requiredText(*object, "methodId");
    call.methodName = decoder.requiredText(*object, "methodName");
    call.controlId = decoder.requiredText(*object, "controlId");
    element arguments;
    // Missing or null arguments leave the call without any. Otherwise the arguments must be an
    // object.
    if (object->at_key("arguments").get(arguments) != simdjson::SUCCESS || arguments.is_null()) {
        return call;
    }
    const auto argumentObject = decoder.asObject(arguments, "arguments");
    if (!argumentObject) {
        return call;
    }
    // The first value that is not a text ends the loop, and the arguments read before it stay in
    // the map.
    for (const auto [key, value] : *argumentObject) {
        const auto text = decoder.asText(value, key);
        if (!text) {
            break;
        }
        call.arguments.insert(JsonDecoder::text(key), *text);
    }
    return call;
}

AddPageControlsPayload AddPageControlsPayload::fromJson(element json, JsonDecoder& decoder) {
    AddPageControlsPayload add;
    const auto object = decoder.asObject(json, "payload");
    if (!object) {
        return add;
    }
    add.controls = controlList(*object, decoder);
    // The wire key is spelled "trimIDs", with a capital D, unlike "ids" elsewhere.
    add.trimIds = decoder.requiredTextList(*object, "trimIDs");
    return add;
}

ReplacePageControlsPayload ReplacePageControlsPayload::fromJson(element json,
                                                                JsonDecoder& decoder) {
    ReplacePageControlsPayload replace;
    const auto object = decoder.asObject(json, "payload");
    if (!object) {
        return replace;
    }
    // Here the ids are read before the controls, the reverse of addPageControls.
    replace.ids = decoder.requiredTextList(*object, "ids");
    replace.controls = controlList(*object, decoder);
    replace.remove = decoder.requiredBool(*object, "remove");
    return replace;
}

CleanControlPayload CleanControlPayload::fromJson(element json, JsonDecoder& decoder) {
    return idsPayload<CleanControlPayload>(json, decoder);
}

RemoveControlPayload RemoveControlPayload::fromJson(element json, JsonDecoder& decoder) {
    return idsPayload<RemoveControlPayload>(json, decoder);
}
