/*
 * Runs MessageDecoder over server JSON and checks which typed payload each action yields in the
 * Message variant. Valid cases are checked field by field through payloadOf. Malformed inputs must
 * fail with a non-empty error message. Batch messages keep only the actions they allow. A single
 * decoder stays usable after a failed decode.
 */
#include "protocol/message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each call uses a fresh decoder, so no state carries over from one case to the next.
DecodeResult<Message> decode(const std::string& json) {
    MessageDecoder decoder;
    return decoder.decode(std::string_view(json));
}

// Failure is recorded with EXPECT rather than ASSERT. On a failed decode or a wrong alternative,
// the function returns a default-constructed static Payload, so the caller's later checks compare
// against empty values instead of dereferencing null.
template <typename Payload>
const Payload& payloadOf(const DecodeResult<Message>& message) {
    EXPECT_TRUE(message.ok()) << (message.ok() ? "" : message.error().message.toStdString());
    // There is one instance per Payload type, shared by every call; callers only read it.
    static const Payload empty{};
    const Payload* payload = message.ok() ? std::get_if<Payload>(&message->payload) : nullptr;
    EXPECT_NE(payload, nullptr);
    return payload ? *payload : empty;
}

// A missing session and an explicit "session":null decode the same way, and the error text is kept
// in both cases.
TEST(MessageDecode, RegistrationResponseWithErrorAndNoSession) {
    for (const char* json :
         {R"({"action":"registerWebClient","payload":{"appInactive":false,"error":"No page"}})",
          R"({"action":"registerWebClient","payload":{"session":null,"appInactive":false,)"
          R"("error":"No page"}})"}) {
        const auto message = decode(json);
        const auto& response = payloadOf<RegisterWebClientResponse>(message);
        EXPECT_EQ(message->action, MessageAction::registerWebClient);
        EXPECT_FALSE(response.session.has_value()) << json;
        EXPECT_EQ(response.error, QString("No page"));
    }
}

// Extra control keys such as "route" become string attributes, and the type "View" is lowercased
// to "view".
TEST(MessageDecode, RegistrationResponseWithSessionAndControls) {
    const auto message = decode(
        R"({"action":"registerWebClient","payload":{"session":{"id":"s1","controls":{)"
        R"("page":{"i":"page","p":"","t":"page","c":["_1"],"route":"/"},)"
        R"("_1":{"i":"_1","p":"page","t":"View","c":[]}}},"appInactive":true,"error":null}})");
    const auto& response = payloadOf<RegisterWebClientResponse>(message);
    ASSERT_TRUE(response.session.has_value());
    EXPECT_EQ(response.session->id, "s1");
    EXPECT_TRUE(response.appInactive);
    EXPECT_FALSE(response.error.has_value());
    // Controls are keyed by their "i" id, so both entries can be looked up by name.
    ASSERT_EQ(response.session->controls.size(), 2);
    EXPECT_EQ(response.session->controls.value("page").attrString("route"), QString("/"));
    EXPECT_EQ(response.session->controls.value("_1").type(), "view");
}

// An absent arguments key, null and an empty object all give an empty map, and an empty controlId
// stays an empty string.
TEST(MessageDecode, InvokeMethodArgumentsDefaultToEmpty) {
    for (const char* arguments : {"", R"(,"arguments":null)", R"(,"arguments":{})"}) {
        const auto message =
            decode(std::string(R"({"action":"invokeMethod","payload":{"methodId":"m1",)"
                               R"("methodName":"getClipboard","controlId":"")") +
                   arguments + "}}");
        const auto& call = payloadOf<InvokeMethodPayload>(message);
        EXPECT_EQ(call.methodId, "m1");
        EXPECT_EQ(call.methodName, "getClipboard");
        EXPECT_EQ(call.controlId, "");
        EXPECT_TRUE(call.arguments.isEmpty()) << arguments;
    }
    // String argument values are kept as a name-to-value map.
    const auto withArguments = decode(
        R"({"action":"invokeMethod","payload":{"methodId":"m2","methodName":"launchUrl",)"
        R"("controlId":"","arguments":{"url":"https://example.org","web_window_name":"_blank"}}})");
    EXPECT_EQ(
        payloadOf<InvokeMethodPayload>(withArguments).arguments,
        (QMap<QString, QString>{{"url", "https://example.org"}, {"web_window_name", "_blank"}}));
}

// Six entries go in and four come out. appendControlProps and sessionCrashed are known actions but
// are dropped inside a batch without failing it. An unknown action or a malformed allowed entry
// fails the whole batch, as the malformed cases show.
TEST(MessageDecode, BatchKeepsOnlyMessagesThatActInsideIt) {
    const auto message = decode(
        R"({"action":"pageControlsBatch","payload":[)"
        R"({"action":"addPageControls","payload":{"controls":[{"i":"_5","p":"page","t":"text",)"
        R"("c":[],"value":"a"}],"trimIDs":["_2"]}},)"
        R"({"action":"appendControlProps","payload":{"props":[{"i":"_5","value":"b"}]}},)"
        R"({"action":"updateControlProps","payload":{"props":[{"i":"_5","value":"c","x":""}]}},)"
        R"({"action":"sessionCrashed","payload":{"message":"ignored"}},)"
        R"({"action":"cleanControl","payload":{"ids":["_6"]}},)"
        R"({"action":"removeControl","payload":{"ids":["_7","_8"]}}]})");
    const auto& batch = payloadOf<PageControlsBatchPayload>(message);
    ASSERT_EQ(batch.messages.size(), 4u);
    EXPECT_EQ(batch.messages[0].action, MessageAction::addPageControls);
    const auto& add = std::get<AddPageControlsPayload>(batch.messages[0].payload);
    ASSERT_EQ(add.controls.size(), 1u);
    EXPECT_EQ(add.controls[0].attrString("value"), QString("a"));
    // The JSON key trimIDs fills the trimIds field.
    EXPECT_EQ(add.trimIds, QStringList({"_2"}));
    EXPECT_EQ(batch.messages[1].action, MessageAction::updateControlProps);
    // An empty string counts as a value and is kept, whereas a null value fails the decode.
    EXPECT_EQ(std::get<UpdateControlPropsPayload>(batch.messages[1].payload).props,
              (std::vector<ControlPropsUpdate>{{"_5", {{"value", "c"}, {"x", ""}}}}));
    EXPECT_EQ(std::get<CleanControlPayload>(batch.messages[2].payload).ids, QStringList({"_6"}));
    EXPECT_EQ(std::get<RemoveControlPayload>(batch.messages[3].payload).ids,
              QStringList({"_7", "_8"}));
}

TEST(MessageDecode, OtherServerPayloads) {
    const auto replace = decode(
        R"({"action":"replacePageControls","payload":{"ids":["_1"],"controls":[],"remove":true}})");
    EXPECT_TRUE(payloadOf<ReplacePageControlsPayload>(replace).remove);
    EXPECT_EQ(payloadOf<ReplacePageControlsPayload>(replace).ids, QStringList({"_1"}));

    const auto append =
        decode(R"({"action":"appendControlProps","payload":{"props":[{"value":"lo","i":"_3"}]}})");
    EXPECT_EQ(payloadOf<AppendControlPropsPayload>(append).props,
              (std::vector<ControlPropsUpdate>{{"_3", {{"value", "lo"}}}}));

    const auto crashed = decode(R"({"action":"sessionCrashed","payload":{"message":"Boom"}})");
    EXPECT_EQ(payloadOf<SessionCrashedPayload>(crashed).message, "Boom");
    const auto inactive = decode(R"({"action":"appBecomeInactive","payload":{"message":"zz"}})");
    EXPECT_EQ(payloadOf<AppBecomeInactivePayload>(inactive).message, "zz");
    // Only the payload type is checked here: an empty object is enough for appBecomeActive.
    payloadOf<AppBecomeActivePayload>(decode(R"({"action":"appBecomeActive","payload":{}})"));
    // A server-sent pageEventFromWeb decodes to monostate, and its payload content is ignored.
    payloadOf<std::monostate>(decode(R"({"action":"pageEventFromWeb","payload":{"x":1}})"));
}

// The cases cover several kinds of bad input. Some are empty, non-JSON, truncated or non-object
// text. Others have a missing, non-string, wrongly cased or unknown action. Others lack a required
// field, such as appInactive, controls, message, controlId, trimIDs, remove, ids or "i". Still
// others put a wrong type in a field, such as a string boolean, a numeric error, a numeric
// attribute, array arguments, object props, numeric ids or a null prop value. The last ones are
// batch payloads that are not an array or hold bad entries.
TEST(MessageDecode, MalformedMessagesFailWithAReason) {
    const char* cases[] = {
        "",
        "not json",
        R"({"action":"registerWebClient","payload":{"appInactive":false})",
        R"([1,2])",
        R"({"payload":{}})",
        R"({"action":"appBecomeActive"})",
        R"({"action":7,"payload":{}})",
        R"({"action":"RegisterWebClient","payload":{"appInactive":false}})",
        R"({"action":"noSuchAction","payload":{}})",
        R"({"action":"registerWebClient","payload":{}})",
        R"({"action":"registerWebClient","payload":{"appInactive":"false"}})",
        R"({"action":"registerWebClient","payload":{"appInactive":false,"error":5}})",
        R"({"action":"registerWebClient","payload":{"session":{"id":"s"},"appInactive":false}})",
        R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":{)"
        R"("a":{"i":"a","p":"","t":"page","c":[],"width":640}}},"appInactive":false}})",
        R"({"action":"sessionCrashed","payload":{}})",
        R"({"action":"sessionCrashed","payload":"boom"})",
        R"({"action":"invokeMethod","payload":{"methodId":"m","methodName":"x"}})",
        R"({"action":"invokeMethod","payload":{"methodId":"m","methodName":"x",)"
        R"("controlId":"","arguments":{"a":1}}})",
        R"({"action":"invokeMethod","payload":{"methodId":"m","methodName":"x",)"
        R"("controlId":"","arguments":[]}})",
        R"({"action":"addPageControls","payload":{"controls":[]}})",
        R"({"action":"addPageControls","payload":{"controls":[{"i":"a"}],"trimIDs":[]}})",
        R"({"action":"replacePageControls","payload":{"ids":[],"controls":[]}})",
        R"({"action":"updateControlProps","payload":{"props":[{"value":"x"}]}})",
        R"({"action":"updateControlProps","payload":{"props":[{"i":"a","value":null}]}})",
        R"({"action":"updateControlProps","payload":{"props":{"i":"a"}}})",
        R"({"action":"cleanControl","payload":{"ids":[1]}})",
        R"({"action":"removeControl","payload":{}})",
        R"({"action":"pageControlsBatch","payload":{}})",
        R"({"action":"pageControlsBatch","payload":[{"action":"bogus","payload":{}}]})",
        R"({"action":"pageControlsBatch","payload":[{"action":"removeControl","payload":{}}]})",
    };
    for (const char* json : cases) {
        const auto message = decode(json);
        EXPECT_FALSE(message.ok()) << json;
        // error() is read only after failure is confirmed, so a wrongly successful case does not
        // touch an absent error.
        if (!message.ok()) {
            EXPECT_FALSE(message.error().message.isEmpty()) << json;
        }
    }
}

// The same decoder reads the QString overload after a failure, and the non-ASCII id comes through
// intact.
TEST(MessageDecode, DecoderGoesOnAfterAFailure) {
    MessageDecoder decoder;
    EXPECT_FALSE(decoder.decode(QStringLiteral(R"({"action":"cleanControl","payload":{}})")).ok());
    const auto next = decoder.decode(QStringLiteral(R"({"action":"cleanControl",)"
                                                    R"("payload":{"ids":["é"]}})"));
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(std::get<CleanControlPayload>(next->payload).ids, QStringList({"é"}));
}

}  // namespace
