// Decodes arbitrary bytes as a server message. Whatever the input, decoding either fails with a
// reason or gives records whose accessors all answer without crashing.
#include <simdjson.h>

#include <QSet>
#include <cstdint>
#include <cstdlib>

#include "base/control_build_error.h"
#include "protocol/message.h"

namespace {

void readEveryAttribute(const Control& control) {
    for (const ControlAttr& attr : control.attrs()) {
        (void)control.attrString(attr.name);
        (void)control.attrBool(attr.name);
        (void)control.attrInt(attr.name);
        (void)control.attrDouble(attr.name);
        (void)control.attrDateTime(attr.name);
        try {
            (void)control.attrTime(attr.name);
        } catch (const ControlBuildError&) {
        }
        // Accessors lower-case the name; the server's keys are lower-case already.
        if (attr.name == attr.name.toLower() && !control.attrString(attr.name)) {
            std::abort();
        }
    }
    (void)control.isVisible();
    (void)control.isNonVisual();
    const Control copy = control.copyWith();
    if (!(copy == control)) {
        std::abort();
    }
}

void readControls(const Message& message);

void readControls(const MessagePayload& payload) {
    if (const auto* response = std::get_if<RegisterWebClientResponse>(&payload)) {
        if (response->session) {
            for (const Control& control : response->session->controls) {
                readEveryAttribute(control);
            }
        }
    } else if (const auto* add = std::get_if<AddPageControlsPayload>(&payload)) {
        for (const Control& control : add->controls) {
            readEveryAttribute(control);
        }
    } else if (const auto* replace = std::get_if<ReplacePageControlsPayload>(&payload)) {
        for (const Control& control : replace->controls) {
            readEveryAttribute(control);
        }
    } else if (const auto* batch = std::get_if<PageControlsBatchPayload>(&payload)) {
        for (const Message& inner : batch->messages) {
            readControls(inner);
        }
    }
}

void readControls(const Message& message) {
    readControls(message.payload);
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Every text of the records must read as the plain UTF-8 decoding of the wire text (invalid
// bytes as U+FFFD), whatever buffers the decoder shares between them.
void compareWithPlainDecoding(const std::uint8_t* input, std::size_t size,
                              const RegisterWebClientResponse& response) {
    simdjson::dom::parser parser;
    simdjson::dom::object controls;
    if (parser.parse(reinterpret_cast<const char*>(input), size)["payload"]["session"]["controls"]
            .get_object()
            .get(controls) != simdjson::SUCCESS) {
        return;
    }
    QSet<QString> keys;
    for (const auto [key, value] : controls) {
        if (keys.contains(fromUtf8(key))) {
            return;  // a repeated id: the last one wins, which this check does not model
        }
        keys.insert(fromUtf8(key));
    }
    for (const auto [key, value] : controls) {
        const auto found = response.session->controls.constFind(fromUtf8(key));
        if (found == response.session->controls.constEnd()) {
            std::abort();
        }
        simdjson::dom::object fields;
        if (value.get_object().get(fields) != simdjson::SUCCESS) {
            std::abort();  // the decoder took it for a control
        }
        // A repeated attribute keeps its last value, which this check does not model either.
        QSet<QString> names;
        QSet<QString> repeated;
        for (const auto [name, text] : fields) {
            if (names.contains(fromUtf8(name))) {
                repeated.insert(fromUtf8(name));
            }
            names.insert(fromUtf8(name));
        }
        std::string_view id;
        if (!repeated.contains(QStringLiteral("i")) &&
            value["i"].get_string().get(id) == simdjson::SUCCESS && found->id() != fromUtf8(id)) {
            std::abort();
        }
        for (const auto [name, text] : fields) {
            std::string_view utf8;
            if (name.size() == 1 || repeated.contains(fromUtf8(name)) ||
                text.get_string().get(utf8) != simdjson::SUCCESS) {
                continue;
            }
            const QString* stored = found->attrs().find(fromUtf8(name));
            if (stored == nullptr || *stored != fromUtf8(utf8)) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    static MessageDecoder decoder;
    const auto message =
        decoder.decode(std::string_view(reinterpret_cast<const char*>(input), size));
    if (!message.ok()) {
        if (message.error().message.isEmpty()) {
            std::abort();
        }
        return 0;
    }
    readControls(*message);
    if (const auto* response = std::get_if<RegisterWebClientResponse>(&message->payload);
        response && response->session) {
        compareWithPlainDecoding(input, size, *response);
    }
    return 0;
}
