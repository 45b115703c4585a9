/*
 * Checks keyLabel, which maps a Qt key code to the name the page reports or nullopt for modifiers
 * and unknown keys. It also checks keyboardEventData, which writes the key and four flags into a
 * JSON object.
 */
#include "controls/navigation/key_labels.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

TEST(KeyLabels, NamesKeysAsThePageReportsThem) {
    struct Case {
        int key;
        std::optional<QString> label;
    };
    const Case cases[] = {
        {Qt::Key_A, "A"},
        {Qt::Key_Z, "Z"},
        {Qt::Key_5, "5"},
        {Qt::Key_Minus, "-"},
        {Qt::Key_Return, "Enter"},
        {Qt::Key_Escape, "Escape"},
        {Qt::Key_Space, " "},
        {Qt::Key_Left, "Arrow Left"},
        {Qt::Key_PageDown, "Page Down"},
        {Qt::Key_F1, "F1"},
        {Qt::Key_F12, "F12"},
        // Modifier keys are reported only as flags of other keys.
        {Qt::Key_Shift, std::nullopt},
        {Qt::Key_Control, std::nullopt},
        {Qt::Key_Alt, std::nullopt},
        {Qt::Key_Meta, std::nullopt},
        {Qt::Key_unknown, std::nullopt},
    };
    for (const Case& c : cases) {
        // Streams the failing key code into the message, since the cases are not traced by name.
        EXPECT_EQ(keyLabel(c.key), c.label) << c.key;
    }
}

TEST(KeyLabels, EventDataKeepsTheModifierOrder) {
    // The booleans are positional in the order shift, ctrl, alt, meta, and the JSON keeps that
    // order.
    EXPECT_EQ(keyboardEventData("A", true, false, true, false),
              R"({"key":"A","shift":true,"ctrl":false,"alt":true,"meta":false})");
}
