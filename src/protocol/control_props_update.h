#pragma once

#include <simdjson.h>

#include <QString>
#include <vector>

#include "base/control_attrs.h"

class JsonDecoder;
class JsonWriter;

// Attribute values of one control, as "updateControlProps" and "appendControlProps" carry them:
// an object with the control id under "i" and one text per attribute. An empty value removes
// the attribute.
struct ControlPropsUpdate {
    QString id;
    // In wire order, without "i".
    std::vector<ControlAttr> values;

    static ControlPropsUpdate fromJson(simdjson::dom::element json, JsonDecoder& decoder);
    void writeJson(JsonWriter& writer) const;

    friend bool operator==(const ControlPropsUpdate&, const ControlPropsUpdate&) = default;
};

// The "props" list shared by both directions.
std::vector<ControlPropsUpdate> controlPropsListFromJson(simdjson::dom::object payload,
                                                         JsonDecoder& decoder);
void writeControlPropsList(JsonWriter& writer, const std::vector<ControlPropsUpdate>& props);
