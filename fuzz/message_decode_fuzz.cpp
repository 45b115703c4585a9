// Decodes arbitrary bytes as a server message. Whatever the input, decoding either fails with a
// reason or gives records whose accessors all answer without crashing.
#include "base/control_build_error.h"
#include "protocol/message.h"

#include <cstdint>
#include <cstdlib>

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

void readControls(const Message& message) { readControls(message.payload); }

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
    return 0;
}
