/*
 * Checks the JSON text that client requests serialize to. Registration writes every field as a
 * string, even unset ones. Event data is either a JSON string or null. A method result travels
 * nested inside a page event. Prop updates keep the id first and the props in their given order.
 */
#include "protocol/client_requests.h"

#include <gtest/gtest.h>

#include "protocol/message.h"

namespace {

// Numbers become one-decimal text such as 640 → "640.0". Unset fields become "", and booleans
// become "false". The media value is itself serialized JSON, with zeros wherever nothing was set.
TEST(ClientRequests, RegistrationWritesTextsInOrder) {
    RegisterWebClientRequest request;
    request.pageRoute = "/";
    request.pageWidth = 640;
    request.pageHeight = 620.5;
    request.windowWidth = 800;
    request.platform = "linux";
    request.platformBrightness = "light";
    // The braces fill top, right, bottom, left in order: {24, 0, 0, 0.5} gives top 24.0 and left
    // 0.5.
    request.media.viewPadding = {24, 0, 0, 0.5};
    EXPECT_EQ(
        ClientMessage{request}.toJson(),
        R"({"action":"registerWebClient","payload":{"pageName":"","pageRoute":"/",)"
        R"("pageWidth":"640.0","pageHeight":"620.5","windowWidth":"800.0","windowHeight":"",)"
        R"("windowTop":"","windowLeft":"","isPWA":"false","isWeb":"false","isDebug":"false",)"
        R"("platform":"linux","platformBrightness":"light","media":"{\"padding\":{\"top\":0.0,)"
        R"(\"right\":0.0,\"bottom\":0.0,\"left\":0.0},\"view_padding\":{\"top\":24.0,)"
        R"(\"right\":0.0,\"bottom\":0.0,\"left\":0.5},\"view_insets\":{\"top\":0.0,)"
        R"(\"right\":0.0,\"bottom\":0.0,\"left\":0.0}}","sessionId":""}})");

    // The request's own toJson has no action wrapper, so it ends right at sessionId.
    request.sessionId = "abc";
    EXPECT_TRUE(request.toJson().endsWith(R"("sessionId":"abc"})"));
}

TEST(ClientRequests, EventDataIsTextOrNull) {
    // nullopt becomes JSON null, while quoted text and JSON-shaped text are both escaped into a
    // single string value.
    const std::pair<PageEventFromWebRequest, QString> cases[] = {
        {{"_3", "click", std::nullopt},
         R"({"eventTarget":"_3","eventName":"click","eventData":null})"},
        {{"_3", "change", QString("héllo \"x\"")},
         R"({"eventTarget":"_3","eventName":"change","eventData":"héllo \"x\""})"},
        {{"page", "resized", QString(R"({"width":640.0,"height":480.0})")},
         R"({"eventTarget":"page","eventName":"resized",)"
         R"("eventData":"{\"width\":640.0,\"height\":480.0}"})"},
    };
    for (const auto& [event, expected] : cases) {
        EXPECT_EQ(event.toJson(), expected);
    }
    // ClientMessage puts the unchanged payload object under "payload" with the action
    // "pageEventFromWeb".
    EXPECT_EQ(ClientMessage{cases[0].first}.toJson(),
              R"({"action":"pageEventFromWeb","payload":)" + cases[0].second + "}");
}

TEST(ClientRequests, InvokeMethodResultTravelsAsEventDataText) {
    const InvokeMethodResult result{"m7", QString("copied"), std::nullopt};
    EXPECT_EQ(result.toJson(), R"({"method_id":"m7","result":"copied","error":null})");
    // The result's own JSON, escaped, becomes the eventData of a "page" event named
    // invoke_method_result.
    const PageEventFromWebRequest event = result.toPageEvent();
    EXPECT_EQ(event.toJson(),
              R"({"eventTarget":"page","eventName":"invoke_method_result",)"
              R"("eventData":"{\"method_id\":\"m7\",\"result\":\"copied\",\"error\":null}"})");
}

TEST(ClientRequests, UpdateControlPropsKeepsIdFirstAndValueOrder) {
    // Writing "value" before "focused" shows that props keep their insertion order and are not
    // sorted by key.
    const UpdateControlPropsRequest request{{{"_4", {{"value", "b"}, {"focused", "true"}}}}};
    EXPECT_EQ(ClientMessage{request}.toJson(),
              R"({"action":"updateControlProps","payload":{"props":[)"
              R"({"i":"_4","value":"b","focused":"true"}]}})");
}

}  // namespace
