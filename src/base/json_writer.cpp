/*
 * Converts QString keys and values to UTF-8 and passes them to the rapidjson writer with explicit
 * lengths. A text list is built on a writer of its own and returned as compact JSON.
 */
#include "base/json_writer.h"

void JsonWriter::key(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    writer_.Key(utf8.constData(), rapidjson::SizeType(utf8.size()));
}

void JsonWriter::text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    writer_.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
}

void JsonWriter::text(const std::optional<QString>& value) {
    if (value) {
        text(*value);
    } else {
        writer_.Null();
    }
}

// The whole buffer is read as UTF-8 text.
QString JsonWriter::toString() const {
    return QString::fromUtf8(buffer_.GetString(), qsizetype(buffer_.GetSize()));
}

QString jsonStringList(const QStringList& texts) {
    JsonWriter writer;
    writer.startArray();
    for (const QString& text : texts) {
        writer.text(text);
    }
    writer.endArray();
    return writer.toString();
}
