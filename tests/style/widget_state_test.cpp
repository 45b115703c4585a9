/*
 * Checks how widgetStateColorFromJson builds a per-state color from a JSON object whose keys are
 * state names and resolves it for a set of states. Keys are trimmed and matched in any case. The
 * first key in JSON order that is in the state set wins. "" and "default" act as fallbacks, and
 * the caller's fallback applies after them. A JSON null or an absent value gives no property at
 * all.
 */
#include "style/widget_state.h"

#include <gtest/gtest.h>

#include "style/colors.h"

namespace {

using States = WidgetStates;

// Parses the text, builds the property with the fallback, and resolves it; an absent color comes
// back as nullopt.
std::optional<QRgb> resolveColor(const char* json, States states,
                                 std::optional<QColor> fallback = {}) {
    const auto document = decodeJsonText(QString::fromUtf8(json));
    const auto property = widgetStateColorFromJson(nullptr, document->root, fallback);
    const auto color = property->resolve(states);
    return color ? std::optional<QRgb>(color->rgba()) : std::nullopt;
}

// The fixed ARGB values that the color names in the cases resolve to.
constexpr QRgb red = 0xFFF44336;
constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb green = 0xFF4CAF50;

struct StateCase {
    const char* json;
    States states;
    std::optional<QRgb> expected;
};

class WidgetStateResolution : public ::testing::TestWithParam<StateCase> {};

TEST_P(WidgetStateResolution, FirstMatchingKeyInJsonOrderWins) {
    const StateCase& c = GetParam();
    // Each case passes green as the caller's fallback, so green shows where neither a key nor a
    // "default" applies.
    EXPECT_EQ(resolveColor(c.json, c.states, QColor::fromRgba(green)), c.expected) << c.json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WidgetStateResolution,
    ::testing::Values(
        StateCase{R"({"": "red", "hovered": "blue"})", {WidgetState::hovered}, blue},
        StateCase{R"({"": "red", "hovered": "blue"})", {}, red},
        StateCase{R"({"": "red", "hovered": "blue"})", {WidgetState::pressed}, red},
        StateCase{R"({" Hovered ": "blue"})", {WidgetState::hovered}, blue},
        StateCase{R"({"scrolledUnder": "blue"})", {WidgetState::scrolledUnder}, blue},
        StateCase{R"({"scrolledunder": "blue"})", {WidgetState::scrolledUnder}, blue},
        StateCase{R"({"pressed": "red", "hovered": "blue"})",
                  {WidgetState::hovered, WidgetState::pressed},
                  red},
        StateCase{R"({"hovered": "blue", "pressed": "red"})",
                  {WidgetState::hovered, WidgetState::pressed},
                  blue},
        // "default" is skipped in the walk, wherever it stands.
        StateCase{R"({"default": "red", "pressed": "blue"})", {WidgetState::pressed}, blue},
        // No key matches and no "default": the caller's fallback.
        StateCase{R"({"hovered": "blue", "unknown": "red"})", {WidgetState::focused}, green},
        StateCase{R"({})", {WidgetState::focused}, green},
        // A value that names no color is none in its state.
        StateCase{R"({"hovered": "nosuch", "": "red"})", {WidgetState::hovered}, std::nullopt}));

TEST(WidgetStateProperty, NoneJsonGivesNoProperty) {
    // A JSON null and an absent value both give no property.
    const auto document = decodeJsonText("null");
    EXPECT_FALSE(widgetStateColorFromJson(nullptr, document->root));
    EXPECT_FALSE(widgetStateColorFromJson(nullptr, std::nullopt));
}

}  // namespace
