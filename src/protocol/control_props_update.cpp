/*
 * Reads and writes the per-control attribute objects of the "props" lists. Reading goes through a
 * JsonDecoder that records failures. Each reader returns what it has collected so far, and the
 * list reader stops after the first entry that fails.
 */
#include "protocol/control_props_update.h"

#include "base/json_writer.h"
#include "base/json_decoder.h"

ControlPropsUpdate ControlPropsUpdate::fromJson(simdjson::dom::element json, JsonDecoder& decoder) {
    ControlPropsUpdate update;
    const auto object = decoder.asObject(json, "props");
    if (!object) {
        return update;
    }
    bool hasId = false;
    // asText gives none for a value that is not a text. Reading stops there, and the fields read
    // before it are returned.
    for (const auto [key, value] : *object) {
        std::optional<QString> text = decoder.asText(value, key);
        if (!text) {
            return update;
        }
        // Key "i" is the id, and every other key becomes an attribute in wire order. {"i": "5",
        // "text": "hi"} gives id 5 and one attribute, text = hi.
        if (key == "i") {
            update.id = std::move(*text);
            hasId = true;
        } else {
            update.values.push_back({decoder.sharedText(key), std::move(*text)});
        }
    }
    // Reached only when every value was a text; an object without "i" is then recorded as a
    // failure.
    if (!hasId) {
        decoder.fail(QStringLiteral("an entry of \"props\" misses the key \"i\""));
    }
    return update;
}

// Writes "i" first, then the attributes in their stored order, so reading and then writing keeps
// the wire order.
void ControlPropsUpdate::writeJson(JsonWriter& writer) const {
    writer.startObject();
    writer.key("i");
    writer.text(id);
    for (const ControlAttr& attr : values) {
        writer.key(attr.name);
        writer.text(attr.value);
    }
    writer.endObject();
}

std::vector<ControlPropsUpdate> controlPropsListFromJson(simdjson::dom::object payload,
                                                         JsonDecoder& decoder) {
    std::vector<ControlPropsUpdate> props;
    const auto list = decoder.requiredArray(payload, "props");
    if (!list) {
        return props;
    }
    // Reserves room for every entry, though a failure can leave fewer.
    props.reserve(list->size());
    for (simdjson::dom::element item : *list) {
        props.push_back(ControlPropsUpdate::fromJson(item, decoder));
        if (decoder.failed()) {
            break;
        }
    }
    return props;
}

void writeControlPropsList(JsonWriter& writer, const std::vector<ControlPropsUpdate>& props) {
    writer.key("props");
    writer.startArray();
    for (const ControlPropsUpdate& update : props) {
        update.writeJson(writer);
    }
    writer.endArray();
}
