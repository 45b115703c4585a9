/*
 * Declares the enums that controls set by word, and one reader per enum taking optional text so an
 * unset attribute can be passed straight in. Readers with a plain return type always produce an
 * enumerator. Optional-returning readers with a fallback parameter default it to std::nullopt.
 * Definitions and word tables sit in enumerations.cpp.
 */
#pragma once

#include <QString>
#include <optional>

// Axes, alignments and fits are the layout engine's own.
#include "layout/layout_types.h"

// Enumerations that controls take as plain words, matched without regard to letter case.
// Readers with a "fallback" parameter give it for an absent or unknown word; the others give
// their fixed default (none where the toolkit's own default applies).

enum class WrapAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };
// Each enum here has a word table in enumerations.cpp. An enumerator added without a row there
// cannot be produced from text.
enum class TabAlignment { start, startOffset, fill, center };
enum class BlendMode {
    clear,
    src,
    dst,
    srcOver,
    dstOver,
    srcIn,
    dstIn,
    srcOut,
    dstOut,
    srcATop,
    dstATop,
    // xor_ carries a trailing underscore because xor is a C++ alternative token. The word controls
    // write is still "xor".
    xor_,
    plus,
    modulate,
    screen,
    overlay,
    darken,
    lighten,
    colorDodge,
    colorBurn,
    hardLight,
    softLight,
    difference,
    exclusion,
    multiply,
    hue,
    saturation,
    color,
    luminosity
};
// none_ carries an underscore here and in FilterQuality, Clip, DismissDirection and ScrollMode.
// The word stays "none".
enum class BoxFit { fill, contain, cover, fitWidth, fitHeight, none_, scaleDown };
enum class ImageRepeat { repeat, repeatX, repeatY, noRepeat };
enum class FilterQuality { none_, low, medium, high };
enum class BoxShape { rectangle, circle };
enum class Clip { none_, hardEdge, antiAlias, antiAliasWithSaveLayer };
enum class StrokeCap { butt, round, square };
// Shares the enumerator name round with StrokeCap. Both are scoped enums, so the two never clash.
enum class StrokeJoin { miter, round, bevel };
enum class TileMode { clamp, repeated, mirror, decal };
enum class DismissDirection { vertical, horizontal, endToStart, startToEnd, up, down, none_ };
enum class LabelPosition { right, left };
// auto_ avoids the C++ keyword, and its word is "auto".
enum class ScrollMode { none_, auto_, adaptive, always, hidden };
enum class CardVariant { elevated, filled, outlined };
enum class ListTileControlAffinity { leading, trailing, platform };
enum class ListTileStyle { list, drawer };
enum class ListTileTitleAlignment { threeLine, titleHeight, top, center, bottom };
enum class PopupMenuPosition { over, under };
enum class SnackBarBehavior { fixed, floating };
enum class SliderInteraction { tapAndSlide, tapOnly, slideOnly, slideThumb };
enum class NavigationDestinationLabelBehavior { alwaysShow, alwaysHide, onlyShowSelected };
enum class Orientation { portrait, landscape };
// unknown is a real enumerator with its own word, so it is distinct from a word that failed to
// parse.
enum class PointerDeviceKind { touch, mouse, stylus, invertedStylus, trackpad, unknown };
enum class DatePickerMode { day, year };
enum class DatePickerEntryMode { calendar, input, calendarOnly, inputOnly };
enum class DatePickerDateOrder { dmy, mdy, ymd, ydm };
enum class TimePickerEntryMode { dial, input, dialOnly, inputOnly };
enum class CupertinoDatePickerMode { time, date, dateAndTime, monthYear };
enum class CupertinoTimerPickerMode { hm, ms, hms };
enum class Assertiveness { polite, assertive };

// Default arguments live only on these declarations. Repeating them in the definitions would be a
// redefinition error.
std::optional<MainAxisAlignment> parseMainAxisAlignment(
    const std::optional<QString>& text, std::optional<MainAxisAlignment> fallback = std::nullopt);
std::optional<CrossAxisAlignment> parseCrossAxisAlignment(
    const std::optional<QString>& text, std::optional<CrossAxisAlignment> fallback = std::nullopt);
// There is no fallback parameter: the definition passes WrapAlignment::start and returns a plain
// value.
WrapAlignment parseWrapAlignment(const std::optional<QString>& text);
std::optional<WrapCrossAlignment> parseWrapCrossAlignment(
    const std::optional<QString>& text, std::optional<WrapCrossAlignment> fallback = std::nullopt);
std::optional<TabAlignment> parseTabAlignment(const std::optional<QString>& text,
                                              std::optional<TabAlignment> fallback = std::nullopt);
std::optional<BlendMode> parseBlendMode(const std::optional<QString>& text,
                                        std::optional<BlendMode> fallback = std::nullopt);
// Returns an optional with no fallback parameter, so any default is up to the caller.
std::optional<BoxFit> parseBoxFit(const std::optional<QString>& text);
// Plain returns from here on use fixed defaults: noRepeat for this reader and medium for
// FilterQuality.
ImageRepeat parseImageRepeat(const std::optional<QString>& text);
FilterQuality parseFilterQuality(const std::optional<QString>& text);
std::optional<BoxShape> parseBoxShape(const std::optional<QString>& text,
                                      std::optional<BoxShape> fallback = std::nullopt);
std::optional<Clip> parseClip(const std::optional<QString>& text,
                              std::optional<Clip> fallback = std::nullopt);
std::optional<Axis> parseAxis(const std::optional<QString>& text,
                              std::optional<Axis> fallback = std::nullopt);
// The fixed default is Loose.
StackFit parseStackFit(const std::optional<QString>& text);
std::optional<StrokeCap> parseStrokeCap(const std::optional<QString>& text,
                                        std::optional<StrokeCap> fallback = std::nullopt);
StrokeJoin parseStrokeJoin(const std::optional<QString>& text);
std::optional<TileMode> parseTileMode(const std::optional<QString>& text,
                                      std::optional<TileMode> fallback = std::nullopt);
std::optional<DismissDirection> parseDismissDirection(
    const std::optional<QString>& text, std::optional<DismissDirection> fallback = std::nullopt);
LabelPosition parseLabelPosition(const std::optional<QString>& text);
// Returns an optional, and the reader passes no default.
std::optional<ScrollMode> parseScrollMode(const std::optional<QString>& text);
CardVariant parseCardVariant(const std::optional<QString>& text);
ListTileControlAffinity parseListTileControlAffinity(const std::optional<QString>& text);
std::optional<ListTileStyle> parseListTileStyle(const std::optional<QString>& text);
std::optional<ListTileTitleAlignment> parseListTileTitleAlignment(
    const std::optional<QString>& text);
std::optional<PopupMenuPosition> parsePopupMenuPosition(const std::optional<QString>& text);
std::optional<SnackBarBehavior> parseSnackBarBehavior(const std::optional<QString>& text);
std::optional<SliderInteraction> parseSliderInteraction(const std::optional<QString>& text);
std::optional<NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const std::optional<QString>& text);
std::optional<Orientation> parseOrientation(const std::optional<QString>& text);
std::optional<PointerDeviceKind> parsePointerDeviceKind(const std::optional<QString>& text);
// These readers return plain values with fixed defaults: day, calendar, dial, dateAndTime, hms and
// polite. parseDatePickerDateOrder among them returns an optional.
DatePickerMode parseDatePickerMode(const std::optional<QString>& text);
DatePickerEntryMode parseDatePickerEntryMode(const std::optional<QString>& text);
std::optional<DatePickerDateOrder> parseDatePickerDateOrder(const std::optional<QString>& text);
TimePickerEntryMode parseTimePickerEntryMode(const std::optional<QString>& text);
CupertinoDatePickerMode parseCupertinoDatePickerMode(const std::optional<QString>& text);
CupertinoTimerPickerMode parseCupertinoTimerPickerMode(const std::optional<QString>& text);
Assertiveness parseAssertiveness(const std::optional<QString>& text);

// "circular" or "auto" with the letter case counting; anything else none.
enum class NotchedShape { circular, automatic };
// Example: "auto" yields automatic, while "Auto" yields no value.
std::optional<NotchedShape> parseNotchedShape(const std::optional<QString>& text);
