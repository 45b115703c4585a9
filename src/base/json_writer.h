#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

// Writes compact JSON with keys in the order they are written (what the server expects).
class JsonWriter {
public:
    void startObject() { writer_.StartObject(); }
    void endObject() { writer_.EndObject(); }
    void startArray() { writer_.StartArray(); }
    void endArray() { writer_.EndArray(); }

    void key(std::string_view name) { writer_.Key(name.data(), rapidjson::SizeType(name.size())); }
    void key(const char* name) { key(std::string_view(name)); }
    void key(const QString& name);
    void text(std::string_view value) {
        writer_.String(value.data(), rapidjson::SizeType(value.size()));
    }
    void text(const char* value) { text(std::string_view(value)); }
    void text(const QString& value);
    // Null when none.
    void text(const std::optional<QString>& value);
    // Whole numbers keep their point: 640.0.
    void real(double value) { writer_.Double(value); }
    void integer(qint64 value) { writer_.Int64(value); }
    void boolean(bool value) { writer_.Bool(value); }
    void null() { writer_.Null(); }

    QString toString() const;

private:
    rapidjson::StringBuffer buffer_;
    // Insets are never infinite, but a writer that refused them would send nothing at all.
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                      rapidjson::CrtAllocator, rapidjson::kWriteNanAndInfFlag>
        writer_{buffer_};
};

// A JSON list of texts: ["a","b"].
QString jsonStringList(const QStringList& texts);
