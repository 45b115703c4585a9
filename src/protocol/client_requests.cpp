/*
 * Serializes the client's request records and the page media data to JSON. Each record's writeJson
 * emits one object into a shared JsonWriter, so records can nest inside others and inside the
 * message envelope. Each toJson runs writeJson on a fresh writer through writeToString to produce
 * a standalone text.
 */
#include "protocol/client_requests.h"

#include "base/json_writer.h"
#include "base/number_text.h"

namespace {

// Gives every record the same toJson: a new writer, one writeJson call and the finished text.
template <typename Record>
QString writeToString(const Record& record) {
    JsonWriter writer;
    record.writeJson(writer);
    return writer.toString();
}

void writeTextField(JsonWriter& writer, std::string_view key, const QString& value) {
    writer.key(key);
    writer.text(value);
}

// An absent real is written as an empty text rather than as null. No windowWidth yields
// "windowWidth": "", while 1024 yields its realToText form.
void writeRealTextField(JsonWriter& writer, std::string_view key,
                        const std::optional<double>& value) {
    writeTextField(writer, key, value ? realToText(*value) : QString());
}

}  // namespace

// The sides are written in the order top, right, bottom, left, each as a JSON number.
void PaddingData::writeJson(JsonWriter& writer) const {
    writer.startObject();
    writer.key("top");
    writer.real(top);
    writer.key("right");
    writer.real(right);
    writer.key("bottom");
    writer.real(bottom);
    writer.key("left");
    writer.real(left);
    writer.endObject();
}

QString PaddingData::toJson() const {
    return writeToString(*this);
}

// The three paddings are nested as objects in the same writer, under snake_case keys.
void PageMediaData::writeJson(JsonWriter& writer) const {
    writer.startObject();
    writer.key("padding");
    padding.writeJson(writer);
    writer.key("view_padding");
    viewPadding.writeJson(writer);
    writer.key("view_insets");
    viewInsets.writeJson(writer);
    writer.endObject();
}

QString PageMediaData::toJson() const {
    return writeToString(*this);
}

// Every field goes out as a text, numbers and flags included. isPWA, isWeb and isDebug are always
// the text false. media is the JSON text of PageMediaData, nested as a string rather than as an
// object.
void RegisterWebClientRequest::writeJson(JsonWriter& writer) const {
    const QString no = QStringLiteral("false");
    writer.startObject();
    writeTextField(writer, "pageName", pageName);
    writeTextField(writer, "pageRoute", pageRoute);
    writeRealTextField(writer, "pageWidth", pageWidth);
    writeRealTextField(writer, "pageHeight", pageHeight);
    writeRealTextField(writer, "windowWidth", windowWidth);
    writeRealTextField(writer, "windowHeight", windowHeight);
    writeRealTextField(writer, "windowTop", windowTop);
    writeRealTextField(writer, "windowLeft", windowLeft);
    writeTextField(writer, "isPWA", no);
    writeTextField(writer, "isWeb", no);
    writeTextField(writer, "isDebug", no);
    writeTextField(writer, "platform", platform);
    writeTextField(writer, "platformBrightness", platformBrightness);
    writeTextField(writer, "media", media.toJson());
    writeTextField(writer, "sessionId", sessionId);
    writer.endObject();
}

QString RegisterWebClientRequest::toJson() const {
    return writeToString(*this);
}

void PageEventFromWebRequest::writeJson(JsonWriter& writer) const {
    writer.startObject();
    writeTextField(writer, "eventTarget", eventTarget);
    writeTextField(writer, "eventName", eventName);
    writer.key("eventData");
    writer.text(eventData);
    writer.endObject();
}

QString PageEventFromWebRequest::toJson() const {
    return writeToString(*this);
}

// The object holds only the "props" list, which writeControlPropsList writes with its own key.
void UpdateControlPropsRequest::writeJson(JsonWriter& writer) const {
    writer.startObject();
    writeControlPropsList(writer, props);
    writer.endObject();
}

QString UpdateControlPropsRequest::toJson() const {
    return writeToString(*this);
}

// The key method_id is snake_case, unlike the camelCase keys of the other requests.
void InvokeMethodResult::writeJson(JsonWriter& writer) const {
    writer.startObject();
    writeTextField(writer, "method_id", methodId);
    writer.key("result");
    writer.text(result);
    writer.key("error");
    writer.text(error);
    writer.endObject();
}

QString InvokeMethodResult::toJson() const {
    return writeToString(*this);
}

// The answer reaches the server as a page event with target "page" and name
// "invoke_method_result". Its data is this record's own JSON text.
PageEventFromWebRequest InvokeMethodResult::toPageEvent() const {
    return {QStringLiteral("page"), QStringLiteral("invoke_method_result"), toJson()};
}
