/*
 * Checks that HapticFeedbackService, once updated with a control, answers every method called on
 * that control's id with a null result and no error, whatever the method name. It also checks that
 * repeated updates leave one handler, that destroying the service unsubscribes, and that the
 * subscription follows a changed id. MethodRecordingBackend delivers the calls and records the
 * answers and events.
 */
#include "controls/services/haptic_feedback_service.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "support/method_recording_backend.h"
#include "support/qt_printers.h"

namespace {

// Shared by the tests; "h1" is the id the calls address.
const Control kHaptic("h1", "offstage", "hapticfeedback");

TEST(HapticFeedbackService, AnswersEveryMethodWithNullWhileBuilt) {
    MethodRecordingBackend backend;
    HapticFeedbackService service(backend);
    service.update(kHaptic);
    // The four kinds, and a name it does not know: every call completes without a value.
    const char* methods[] = {"heavy_impact", "light_impact", "medium_impact", "vibrate",
                             "selection_click"};
    for (const char* method : methods) {
        backend.callMethod("h1", method);
    }
    ASSERT_EQ(backend.answers.size(), std::size(methods));
    for (size_t i = 0; i < backend.answers.size(); ++i) {
        SCOPED_TRACE(methods[i]);
        // The backend numbers calls from one, so the call at index i carries call(i + 1); the
        // unknown "selection_click" at index 4 is call5.
        EXPECT_EQ(backend.answers[i].methodId, QStringLiteral("call%1").arg(i + 1));
        EXPECT_EQ(
            backend.answers[i].toJson(),
            QStringLiteral(R"({"method_id":"call%1","result":"null","error":null})").arg(i + 1));
    }
    // Answering a method raises no event towards the server.
    EXPECT_TRUE(backend.events.empty());
}

TEST(HapticFeedbackService, StopsAnsweringOnceRemoved) {
    MethodRecordingBackend backend;
    {
        HapticFeedbackService service(backend);
        service.update(kHaptic);
        service.update(kHaptic);  // every build subscribes again: still one handler
        backend.callMethod("h1", "vibrate");
        EXPECT_EQ(backend.handlers->size(), 1);
    }
    // The service was destroyed at the end of the block, so this call gets no answer and the count
    // stays at the one from inside it.
    backend.callMethod("h1", "vibrate");
    EXPECT_EQ(backend.answers.size(), 1u);
    EXPECT_TRUE(backend.handlers->isEmpty());
}

TEST(HapticFeedbackService, FollowsAChangedId) {
    MethodRecordingBackend backend;
    HapticFeedbackService service(backend);
    service.update(kHaptic);
    service.update(Control("h2", "offstage", "hapticfeedback"));
    backend.callMethod("h1", "vibrate");
    backend.callMethod("h2", "vibrate");
    ASSERT_EQ(backend.answers.size(), 1u);
    // The unanswered h1 call still took the number call1, so the answered h2 call is call2.
    EXPECT_EQ(backend.answers[0].methodId, "call2");
}

}  // namespace
