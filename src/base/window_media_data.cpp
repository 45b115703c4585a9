/*
 * Writes a WindowMediaData two ways: as a debug string in which an unknown value reads "null", and
 * as the eight page attributes in which it reads as empty text. Reals go through realToText in
 * both.
 */
#include "base/window_media_data.h"

#include "base/number_text.h"

namespace {

// An unknown value gives an empty QString, which becomes the attribute's empty text.
QString realText(const std::optional<double>& value) {
    return value ? realToText(*value) : QString();
}

QString boolText(const std::optional<bool>& value) {
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QString();
}

QString shown(const std::optional<double>& value) {
    return value ? realToText(*value) : QStringLiteral("null");
}

// A known flag reuses boolText, so the debug string and the attributes spell Booleans alike.
QString shown(const std::optional<bool>& value) {
    return value ? boolText(value) : QStringLiteral("null");
}

}  // namespace

QString WindowMediaData::toString() const {
    return QStringLiteral(
               "WindowMediaData(isMaximized: %1, isMinimized: %2, isFullScreen: %3, isFocused: "
               "%4, width: %5, height: %6, top: %7, left: %8)")
        .arg(shown(isMaximized), shown(isMinimized), shown(isFullScreen), shown(isFocused),
             shown(width), shown(height), shown(top), shown(left));
}

std::vector<ControlAttr> windowMediaEventProps(const WindowMediaData& data) {
    // The attributes list size and position before the flags, an order unlike toString's.
    return {
        {QStringLiteral("windowwidth"), realText(data.width)},
        {QStringLiteral("windowheight"), realText(data.height)},
        {QStringLiteral("windowtop"), realText(data.top)},
        {QStringLiteral("windowleft"), realText(data.left)},
        {QStringLiteral("windowminimized"), boolText(data.isMinimized)},
        {QStringLiteral("windowmaximized"), boolText(data.isMaximized)},
        {QStringLiteral("windowfocused"), boolText(data.isFocused)},
        {QStringLiteral("windowfullscreen"), boolText(data.isFullScreen)},
    };
}
