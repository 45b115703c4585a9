#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "protocol/control_props_update.h"

class JsonWriter;

// The areas at the edges of the window that system interface covers, in logical pixels.
struct PaddingData {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    void writeJson(JsonWriter& writer) const;
    QString toJson() const;

    friend bool operator==(const PaddingData&, const PaddingData&) = default;
};

// The page's media data: sent at registration and kept in the page's "media" attribute.
struct PageMediaData {
    PaddingData padding;
    PaddingData viewPadding;
    PaddingData viewInsets;

    void writeJson(JsonWriter& writer) const;
    QString toJson() const;

    friend bool operator==(const PageMediaData&, const PageMediaData&) = default;
};

// "registerWebClient" from the client. Every value goes on the wire as a text.
struct RegisterWebClientRequest {
    QString pageName;
    QString pageRoute;
    double pageWidth = 0;
    double pageHeight = 0;
    // Sent as "" while unknown.
    std::optional<double> windowWidth;
    std::optional<double> windowHeight;
    std::optional<double> windowTop;
    std::optional<double> windowLeft;
    QString platform;
    QString platformBrightness;
    PageMediaData media;
    // "" before the first successful registration.
    QString sessionId;

    void writeJson(JsonWriter& writer) const;
    QString toJson() const;
};

// "pageEventFromWeb": an event of a control, or of the page with target "page".
struct PageEventFromWebRequest {
    QString eventTarget;
    QString eventName;
    // Structured data travels as a JSON text inside this text.
    std::optional<QString> eventData;

    void writeJson(JsonWriter& writer) const;
    QString toJson() const;
};

// "updateControlProps" from the client: attribute changes made here.
struct UpdateControlPropsRequest {
    std::vector<ControlPropsUpdate> props;

    void writeJson(JsonWriter& writer) const;
    QString toJson() const;
};

// The answer to an "invokeMethod" call. It travels as the JSON text of the data of the page
// event "invoke_method_result".
struct InvokeMethodResult {
    QString methodId;
    std::optional<QString> result;
    std::optional<QString> error;

    void writeJson(JsonWriter& writer) const;
    QString toJson() const;
    PageEventFromWebRequest toPageEvent() const;
};
