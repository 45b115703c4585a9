/*
 * Turns Qt key codes into the labels reported with keyboard events, and writes one such event as a
 * JSON object. keyLabel tries these steps in order: it rejects modifiers and empty or unknown
 * codes, then looks the key up in a fixed table of named keys, then handles the function keys, and
 * finally reads the code as a character. keyboardEventData only serialises a label already chosen,
 * together with the four modifier flags.
 */
#include "controls/navigation/key_labels.h"

#include <QHash>

#include "base/json_writer.h"

namespace {

// The table is built once, on first use. Return and Enter get distinct labels, and Backtab shares
// Tab's.
const QHash<int, QString>& namedKeys() {
    static const QHash<int, QString> names = {
        {Qt::Key_Return, QStringLiteral("Enter")},
        {Qt::Key_Enter, QStringLiteral("Numpad Enter")},
        {Qt::Key_Escape, QStringLiteral("Escape")},
        {Qt::Key_Backspace, QStringLiteral("Backspace")},
        {Qt::Key_Tab, QStringLiteral("Tab")},
        {Qt::Key_Backtab, QStringLiteral("Tab")},
        {Qt::Key_Space, QStringLiteral(" ")},
        {Qt::Key_Delete, QStringLiteral("Delete")},
        {Qt::Key_Insert, QStringLiteral("Insert")},
        {Qt::Key_Home, QStringLiteral("Home")},
        {Qt::Key_End, QStringLiteral("End")},
        {Qt::Key_PageUp, QStringLiteral("Page Up")},
        {Qt::Key_PageDown, QStringLiteral("Page Down")},
        {Qt::Key_Left, QStringLiteral("Arrow Left")},
        {Qt::Key_Right, QStringLiteral("Arrow Right")},
        {Qt::Key_Up, QStringLiteral("Arrow Up")},
        {Qt::Key_Down, QStringLiteral("Arrow Down")},
        {Qt::Key_CapsLock, QStringLiteral("Caps Lock")},
        {Qt::Key_NumLock, QStringLiteral("Num Lock")},
        {Qt::Key_ScrollLock, QStringLiteral("Scroll Lock")},
        {Qt::Key_Print, QStringLiteral("Print Screen")},
        {Qt::Key_Pause, QStringLiteral("Pause")},
        {Qt::Key_Menu, QStringLiteral("Context Menu")},
    };
    return names;
}

// Modifiers have no label of their own; they appear only as the boolean flags of
// keyboardEventData.
bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<QString> keyLabel(int qtKey) {
    // Zero and Key_unknown carry no key, so they give none, just as the modifiers do.
    if (isModifierKey(qtKey) || qtKey == 0 || qtKey == Qt::Key_unknown) {
        return std::nullopt;
    }
    const auto named = namedKeys().constFind(qtKey);
    if (named != namedKeys().constEnd()) {
        return *named;
    }
    // The function keys are consecutive codes, so the number is the offset plus one: Key_F1 gives
    // "F1" and Key_F12 gives "F12".
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35) {
        return QStringLiteral("F%1").arg(qtKey - Qt::Key_F1 + 1);
    }
    // Printable keys carry their (upper-case) character as their code.
    if (qtKey < 0x01000000) {
        // A code below the bound is read as one Unicode code point, and toUpper makes a lower-case
        // letter upper case. An unnamed code at or above the bound falls through to none.
        const char32_t code = char32_t(qtKey);
        return QString::fromUcs4(&code, 1).toUpper();
    }
    return std::nullopt;
}

// Always writes all five fields in the same order, the key first, so equal inputs give identical
// strings.
QString keyboardEventData(const QString& key, bool shift, bool ctrl, bool alt, bool meta) {
    JsonWriter writer;
    writer.startObject();
    writer.key("key");
    writer.text(key);
    writer.key("shift");
    writer.boolean(shift);
    writer.key("ctrl");
    writer.boolean(ctrl);
    writer.key("alt");
    writer.boolean(alt);
    writer.key("meta");
    writer.boolean(meta);
    writer.endObject();
    return writer.toString();
}
