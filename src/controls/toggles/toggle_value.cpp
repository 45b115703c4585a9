/*
 * Converts a checkbox's value between the "value" attribute text, the optional bool used in code
 * and the text written back: checkboxValue reads it, nextCheckboxValue steps it on a click and
 * toggleValueText writes it.
 */
#include "controls/toggles/toggle_value.h"

#include "base/control.h"

std::optional<bool> checkboxValue(const Control& control, bool tristate) {
    const QString text = control.attrString(QStringLiteral("value")).value_or(QString()).toLower();
    if (text.isEmpty() || text == QStringLiteral("null")) {
        return tristate ? std::nullopt : std::optional<bool>(false);
    }
    // Any other text, such as "yes", reads as false.
    return text == QStringLiteral("true");
}

std::optional<bool> nextCheckboxValue(std::optional<bool> value, bool tristate) {
    if (!value) {
        return false;
    }
    if (*value) {
        return tristate ? std::nullopt : std::optional<bool>(false);
    }
    return true;
}

QString toggleValueText(std::optional<bool> value) {
    if (!value) {
        return QString();
    }
    return *value ? QStringLiteral("true") : QStringLiteral("false");
}
