/*
 * Maps the words that controls write for layout, painting and widget options onto enum values,
 * with one constexpr name table per enum handed to enumFromName. The readers come in three shapes.
 * Some take a caller fallback and return an optional. Some pass no default and return an optional.
 * The rest pass a fixed default and dereference the result into a plain value. NotchedShape alone
 * keeps its table inside its reader and goes through enumFromExactName.
 */
#include "style/enumerations.h"

#include <array>

#include "base/enum_names.h"

namespace {

// Each table's declared size must match its rows, and an extra row fails to compile. A new
// enumerator therefore needs both a row and a raised count. MainAxisAlignment comes from
// layout_types.h with capitalised enumerators, so each lowercase word here differs from its
// enumerator's spelling.
constexpr std::array<EnumName<MainAxisAlignment>, 6> mainAxisAlignmentNames = {{
    {"start", MainAxisAlignment::Start},
    {"end", MainAxisAlignment::End},
    {"center", MainAxisAlignment::Center},
    {"spaceBetween", MainAxisAlignment::SpaceBetween},
    {"spaceAround", MainAxisAlignment::SpaceAround},
    {"spaceEvenly", MainAxisAlignment::SpaceEvenly},
}};

// "baseline" is the fifth word here and has no counterpart in wrapCrossAlignmentNames, which stops
// at three rows.
constexpr std::array<EnumName<CrossAxisAlignment>, 5> crossAxisAlignmentNames = {{
    {"start", CrossAxisAlignment::Start},
    {"end", CrossAxisAlignment::End},
    {"center", CrossAxisAlignment::Center},
    {"stretch", CrossAxisAlignment::Stretch},
    {"baseline", CrossAxisAlignment::Baseline},
}};

// WrapAlignment uses lowercase enumerators, so each word is spelled exactly like its enumerator,
// unlike the layout engine's enums above.
constexpr std::array<EnumName<WrapAlignment>, 6> wrapAlignmentNames = {{
    {"start", WrapAlignment::start},
    {"end", WrapAlignment::end},
    {"center", WrapAlignment::center},
    {"spaceBetween", WrapAlignment::spaceBetween},
    {"spaceAround", WrapAlignment::spaceAround},
    {"spaceEvenly", WrapAlignment::spaceEvenly},
}};

// Only start, end and center appear here, so a word such as "stretch" finds no row even though
// crossAxisAlignmentNames has one.
constexpr std::array<EnumName<WrapCrossAlignment>, 3> wrapCrossAlignmentNames = {{
    {"start", WrapCrossAlignment::Start},
    {"end", WrapCrossAlignment::End},
    {"center", WrapCrossAlignment::Center},
}};

// These four rows are read only by parseTabAlignment, which takes its default from the caller.
constexpr std::array<EnumName<TabAlignment>, 4> tabAlignmentNames = {{
    {"start", TabAlignment::start},
    {"startOffset", TabAlignment::startOffset},
    {"fill", TabAlignment::fill},
    {"center", TabAlignment::center},
}};

// All 29 BlendMode enumerators appear in declaration order. The word "xor" maps to xor_ because
// xor is a C++ alternative token and cannot name an enumerator.
constexpr std::array<EnumName<BlendMode>, 29> blendModeNames = {{
    {"clear", BlendMode::clear},
    {"src", BlendMode::src},
    {"dst", BlendMode::dst},
    {"srcOver", BlendMode::srcOver},
    {"dstOver", BlendMode::dstOver},
    {"srcIn", BlendMode::srcIn},
    {"dstIn", BlendMode::dstIn},
    {"srcOut", BlendMode::srcOut},
    {"dstOut", BlendMode::dstOut},
    {"srcATop", BlendMode::srcATop},
    {"dstATop", BlendMode::dstATop},
    {"xor", BlendMode::xor_},
    {"plus", BlendMode::plus},
    {"modulate", BlendMode::modulate},
    {"screen", BlendMode::screen},
    {"overlay", BlendMode::overlay},
    {"darken", BlendMode::darken},
    {"lighten", BlendMode::lighten},
    {"colorDodge", BlendMode::colorDodge},
    {"colorBurn", BlendMode::colorBurn},
    {"hardLight", BlendMode::hardLight},
    {"softLight", BlendMode::softLight},
    {"difference", BlendMode::difference},
    {"exclusion", BlendMode::exclusion},
    {"multiply", BlendMode::multiply},
    {"hue", BlendMode::hue},
    {"saturation", BlendMode::saturation},
    {"color", BlendMode::color},
    {"luminosity", BlendMode::luminosity},
}};

// The word "none" maps to none_. The same pattern recurs for FilterQuality, Clip, DismissDirection
// and ScrollMode, so word and enumerator differ only by the underscore.
constexpr std::array<EnumName<BoxFit>, 7> boxFitNames = {{
    {"fill", BoxFit::fill},
    {"contain", BoxFit::contain},
    {"cover", BoxFit::cover},
    {"fitWidth", BoxFit::fitWidth},
    {"fitHeight", BoxFit::fitHeight},
    {"none", BoxFit::none_},
    {"scaleDown", BoxFit::scaleDown},
}};

// parseImageRepeat passes noRepeat, the last row, as its fixed default, so row order does not
// decide the default.
constexpr std::array<EnumName<ImageRepeat>, 4> imageRepeatNames = {{
    {"repeat", ImageRepeat::repeat},
    {"repeatX", ImageRepeat::repeatX},
    {"repeatY", ImageRepeat::repeatY},
    {"noRepeat", ImageRepeat::noRepeat},
}};

// Here "none" maps to FilterQuality::none_, while parseFilterQuality falls back to medium, the
// third row.
constexpr std::array<EnumName<FilterQuality>, 4> filterQualityNames = {{
    {"none", FilterQuality::none_},
    {"low", FilterQuality::low},
    {"medium", FilterQuality::medium},
    {"high", FilterQuality::high},
}};

// With two shapes only, any other word leaves parseBoxShape with whatever fallback its caller
// passed.
constexpr std::array<EnumName<BoxShape>, 2> boxShapeNames = {{
    {"rectangle", BoxShape::rectangle},
    {"circle", BoxShape::circle},
}};

// parseClip takes a caller fallback, so each control can choose its own default among these four
// behaviours.
constexpr std::array<EnumName<Clip>, 4> clipNames = {{
    {"none", Clip::none_},
    {"hardEdge", Clip::hardEdge},
    {"antiAlias", Clip::antiAlias},
    {"antiAliasWithSaveLayer", Clip::antiAliasWithSaveLayer},
}};

// Lowercase words for the layout engine's capitalised Axis enumerators.
constexpr std::array<EnumName<Axis>, 2> axisNames = {{
    {"horizontal", Axis::Horizontal},
    {"vertical", Axis::Vertical},
}};

// StackFit words map to capitalised enumerators, and parseStackFit passes Loose, the first row, as
// its fixed default.
constexpr std::array<EnumName<StackFit>, 3> stackFitNames = {{
    {"loose", StackFit::Loose},
    {"expand", StackFit::Expand},
    {"passthrough", StackFit::Passthrough},
}};

// "round" appears both here and in strokeJoinNames. Each reader searches only its own table, so
// the shared word yields StrokeCap::round or StrokeJoin::round depending on which reader is
// called.
constexpr std::array<EnumName<StrokeCap>, 3> strokeCapNames = {{
    {"butt", StrokeCap::butt},
    {"round", StrokeCap::round},
    {"square", StrokeCap::square},
}};

// parseStrokeJoin passes miter, the first row, as its fixed default.
constexpr std::array<EnumName<StrokeJoin>, 3> strokeJoinNames = {{
    {"miter", StrokeJoin::miter},
    {"round", StrokeJoin::round},
    {"bevel", StrokeJoin::bevel},
}};

// The word is "repeated", unlike "repeat" in imageRepeatNames, so text meant for one table does
// not match the other.
constexpr std::array<EnumName<TileMode>, 4> tileModeNames = {{
    {"clamp", TileMode::clamp},
    {"repeated", TileMode::repeated},
    {"mirror", TileMode::mirror},
    {"decal", TileMode::decal},
}};

// Seven directions, including "none" mapped to none_. The reader takes a caller fallback.
constexpr std::array<EnumName<DismissDirection>, 7> dismissDirectionNames = {{
    {"vertical", DismissDirection::vertical},
    {"horizontal", DismissDirection::horizontal},
    {"endToStart", DismissDirection::endToStart},
    {"startToEnd", DismissDirection::startToEnd},
    {"up", DismissDirection::up},
    {"down", DismissDirection::down},
    {"none", DismissDirection::none_},
}};

// parseLabelPosition passes right, the first row, as its fixed default.
constexpr std::array<EnumName<LabelPosition>, 2> labelPositionNames = {{
    {"right", LabelPosition::right},
    {"left", LabelPosition::left},
}};

// "auto" maps to auto_ because auto is a C++ keyword, and "none" maps to none_. parseScrollMode
// passes no default.
constexpr std::array<EnumName<ScrollMode>, 5> scrollModeNames = {{
    {"none", ScrollMode::none_},
    {"auto", ScrollMode::auto_},
    {"adaptive", ScrollMode::adaptive},
    {"always", ScrollMode::always},
    {"hidden", ScrollMode::hidden},
}};

// parseCardVariant passes elevated as its fixed default.
constexpr std::array<EnumName<CardVariant>, 3> cardVariantNames = {{
    {"elevated", CardVariant::elevated},
    {"filled", CardVariant::filled},
    {"outlined", CardVariant::outlined},
}};

// parseListTileControlAffinity falls back to platform, the last row, so the default is not tied to
// row position.
constexpr std::array<EnumName<ListTileControlAffinity>, 3> listTileControlAffinityNames = {{
    {"leading", ListTileControlAffinity::leading},
    {"trailing", ListTileControlAffinity::trailing},
    {"platform", ListTileControlAffinity::platform},
}};

constexpr std::array<EnumName<ListTileStyle>, 2> listTileStyleNames = {{
    {"list", ListTileStyle::list},
    {"drawer", ListTileStyle::drawer},
}};

// Five title alignments, read by parseListTileTitleAlignment with no default passed.
constexpr std::array<EnumName<ListTileTitleAlignment>, 5> listTileTitleAlignmentNames = {{
    {"threeLine", ListTileTitleAlignment::threeLine},
    {"titleHeight", ListTileTitleAlignment::titleHeight},
    {"top", ListTileTitleAlignment::top},
    {"center", ListTileTitleAlignment::center},
    {"bottom", ListTileTitleAlignment::bottom},
}};

// Two positions, read with no default passed.
constexpr std::array<EnumName<PopupMenuPosition>, 2> popupMenuPositionNames = {{
    {"over", PopupMenuPosition::over},
    {"under", PopupMenuPosition::under},
}};

constexpr std::array<EnumName<SnackBarBehavior>, 2> snackBarBehaviorNames = {{
    {"fixed", SnackBarBehavior::fixed},
    {"floating", SnackBarBehavior::floating},
}};

// Four slider interactions, read by parseSliderInteraction with no default passed.
constexpr std::array<EnumName<SliderInteraction>, 4> sliderInteractionNames = {{
    {"tapAndSlide", SliderInteraction::tapAndSlide},
    {"tapOnly", SliderInteraction::tapOnly},
    {"slideOnly", SliderInteraction::slideOnly},
    {"slideThumb", SliderInteraction::slideThumb},
}};

// The long type pushes the declaration over two lines, but it is still three rows matching the
// declared count.
constexpr std::array<EnumName<NavigationDestinationLabelBehavior>, 3>
    navigationDestinationLabelBehaviorNames = {{
        {"alwaysShow", NavigationDestinationLabelBehavior::alwaysShow},
        {"alwaysHide", NavigationDestinationLabelBehavior::alwaysHide},
        {"onlyShowSelected", NavigationDestinationLabelBehavior::onlyShowSelected},
    }};

constexpr std::array<EnumName<Orientation>, 2> orientationNames = {{
    {"portrait", Orientation::portrait},
    {"landscape", Orientation::landscape},
}};

// "unknown" is an ordinary row here, so that word parses to PointerDeviceKind::unknown rather than
// counting as unmatched.
constexpr std::array<EnumName<PointerDeviceKind>, 6> pointerDeviceKindNames = {{
    {"touch", PointerDeviceKind::touch},
    {"mouse", PointerDeviceKind::mouse},
    {"stylus", PointerDeviceKind::stylus},
    {"invertedStylus", PointerDeviceKind::invertedStylus},
    {"trackpad", PointerDeviceKind::trackpad},
    {"unknown", PointerDeviceKind::unknown},
}};

// parseDatePickerMode passes day, the first row, as its fixed default.
constexpr std::array<EnumName<DatePickerMode>, 2> datePickerModeNames = {{
    {"day", DatePickerMode::day},
    {"year", DatePickerMode::year},
}};

// "calendar" also serves as parseDatePickerEntryMode's fixed default.
constexpr std::array<EnumName<DatePickerEntryMode>, 4> datePickerEntryModeNames = {{
    {"calendar", DatePickerEntryMode::calendar},
    {"input", DatePickerEntryMode::input},
    {"calendarOnly", DatePickerEntryMode::calendarOnly},
    {"inputOnly", DatePickerEntryMode::inputOnly},
}};

// Three-letter orders, read by parseDatePickerDateOrder with no default passed.
constexpr std::array<EnumName<DatePickerDateOrder>, 4> datePickerDateOrderNames = {{
    {"dmy", DatePickerDateOrder::dmy},
    {"mdy", DatePickerDateOrder::mdy},
    {"ymd", DatePickerDateOrder::ymd},
    {"ydm", DatePickerDateOrder::ydm},
}};

// This table shares "input" and "inputOnly" with datePickerEntryModeNames, but each reader
// searches only its own table.
constexpr std::array<EnumName<TimePickerEntryMode>, 4> timePickerEntryModeNames = {{
    {"dial", TimePickerEntryMode::dial},
    {"input", TimePickerEntryMode::input},
    {"dialOnly", TimePickerEntryMode::dialOnly},
    {"inputOnly", TimePickerEntryMode::inputOnly},
}};

// parseCupertinoDatePickerMode falls back to dateAndTime, the third row.
constexpr std::array<EnumName<CupertinoDatePickerMode>, 4> cupertinoDatePickerModeNames = {{
    {"time", CupertinoDatePickerMode::time},
    {"date", CupertinoDatePickerMode::date},
    {"dateAndTime", CupertinoDatePickerMode::dateAndTime},
    {"monthYear", CupertinoDatePickerMode::monthYear},
}};

// parseCupertinoTimerPickerMode falls back to hms, the last row.
constexpr std::array<EnumName<CupertinoTimerPickerMode>, 3> cupertinoTimerPickerModeNames = {{
    {"hm", CupertinoTimerPickerMode::hm},
    {"ms", CupertinoTimerPickerMode::ms},
    {"hms", CupertinoTimerPickerMode::hms},
}};

// parseAssertiveness passes polite as its fixed default.
constexpr std::array<EnumName<Assertiveness>, 2> assertivenessNames = {{
    {"polite", Assertiveness::polite},
    {"assertive", Assertiveness::assertive},
}};

}  // namespace

// Hands the text, the table and the caller's fallback to enumFromName and returns its optional
// unchanged. Callers decide what an empty result means.
std::optional<MainAxisAlignment> parseMainAxisAlignment(const std::optional<QString>& text,
                                                        std::optional<MainAxisAlignment> fallback) {
    return enumFromName<MainAxisAlignment>(text, mainAxisAlignmentNames, fallback);
}

std::optional<CrossAxisAlignment> parseCrossAxisAlignment(
    const std::optional<QString>& text, std::optional<CrossAxisAlignment> fallback) {
    return enumFromName<CrossAxisAlignment>(text, crossAxisAlignmentNames, fallback);
}

// Passing WrapAlignment::start as the fallback lets the result be dereferenced into a plain value.
// The dereference assumes enumFromName yields a value whenever a fallback is given.
WrapAlignment parseWrapAlignment(const std::optional<QString>& text) {
    return *enumFromName<WrapAlignment>(text, wrapAlignmentNames, WrapAlignment::start);
}

std::optional<WrapCrossAlignment> parseWrapCrossAlignment(
    const std::optional<QString>& text, std::optional<WrapCrossAlignment> fallback) {
    return enumFromName<WrapCrossAlignment>(text, wrapCrossAlignmentNames, fallback);
}

std::optional<TabAlignment> parseTabAlignment(const std::optional<QString>& text,
                                              std::optional<TabAlignment> fallback) {
    return enumFromName<TabAlignment>(text, tabAlignmentNames, fallback);
}

// The caller's fallback passes straight through. Without one, the result is whatever enumFromName
// gives for an unmatched word with no default.
std::optional<BlendMode> parseBlendMode(const std::optional<QString>& text,
                                        std::optional<BlendMode> fallback) {
    return enumFromName<BlendMode>(text, blendModeNames, fallback);
}

// No fallback is passed, so this reader returns exactly what enumFromName yields for the text
// alone.
std::optional<BoxFit> parseBoxFit(const std::optional<QString>& text) {
    return enumFromName<BoxFit>(text, boxFitNames);
}

// With noRepeat as the fixed default, an absent or unrecognised word reads as no repetition.
ImageRepeat parseImageRepeat(const std::optional<QString>& text) {
    return *enumFromName<ImageRepeat>(text, imageRepeatNames, ImageRepeat::noRepeat);
}

// The fixed default is medium, not none, the first row.
FilterQuality parseFilterQuality(const std::optional<QString>& text) {
    return *enumFromName<FilterQuality>(text, filterQualityNames, FilterQuality::medium);
}

std::optional<BoxShape> parseBoxShape(const std::optional<QString>& text,
                                      std::optional<BoxShape> fallback) {
    return enumFromName<BoxShape>(text, boxShapeNames, fallback);
}

std::optional<Clip> parseClip(const std::optional<QString>& text, std::optional<Clip> fallback) {
    return enumFromName<Clip>(text, clipNames, fallback);
}

std::optional<Axis> parseAxis(const std::optional<QString>& text, std::optional<Axis> fallback) {
    return enumFromName<Axis>(text, axisNames, fallback);
}

// Loose is the fixed default, and the result is dereferenced into a plain StackFit.
StackFit parseStackFit(const std::optional<QString>& text) {
    return *enumFromName<StackFit>(text, stackFitNames, StackFit::Loose);
}

std::optional<StrokeCap> parseStrokeCap(const std::optional<QString>& text,
                                        std::optional<StrokeCap> fallback) {
    return enumFromName<StrokeCap>(text, strokeCapNames, fallback);
}

// The fixed default is miter.
StrokeJoin parseStrokeJoin(const std::optional<QString>& text) {
    return *enumFromName<StrokeJoin>(text, strokeJoinNames, StrokeJoin::miter);
}

std::optional<TileMode> parseTileMode(const std::optional<QString>& text,
                                      std::optional<TileMode> fallback) {
    return enumFromName<TileMode>(text, tileModeNames, fallback);
}

std::optional<DismissDirection> parseDismissDirection(const std::optional<QString>& text,
                                                      std::optional<DismissDirection> fallback) {
    return enumFromName<DismissDirection>(text, dismissDirectionNames, fallback);
}

// The fixed default is right.
LabelPosition parseLabelPosition(const std::optional<QString>& text) {
    return *enumFromName<LabelPosition>(text, labelPositionNames, LabelPosition::right);
}

// Returns an optional with no default passed, like parseBoxFit.
std::optional<ScrollMode> parseScrollMode(const std::optional<QString>& text) {
    return enumFromName<ScrollMode>(text, scrollModeNames);
}

// The fixed default is elevated.
CardVariant parseCardVariant(const std::optional<QString>& text) {
    return *enumFromName<CardVariant>(text, cardVariantNames, CardVariant::elevated);
}

// The fixed default is platform.
ListTileControlAffinity parseListTileControlAffinity(const std::optional<QString>& text) {
    return *enumFromName<ListTileControlAffinity>(text, listTileControlAffinityNames,
                                                  ListTileControlAffinity::platform);
}

std::optional<ListTileStyle> parseListTileStyle(const std::optional<QString>& text) {
    return enumFromName<ListTileStyle>(text, listTileStyleNames);
}

std::optional<ListTileTitleAlignment> parseListTileTitleAlignment(
    const std::optional<QString>& text) {
    return enumFromName<ListTileTitleAlignment>(text, listTileTitleAlignmentNames);
}

std::optional<PopupMenuPosition> parsePopupMenuPosition(const std::optional<QString>& text) {
    return enumFromName<PopupMenuPosition>(text, popupMenuPositionNames);
}

std::optional<SnackBarBehavior> parseSnackBarBehavior(const std::optional<QString>& text) {
    return enumFromName<SnackBarBehavior>(text, snackBarBehaviorNames);
}

std::optional<SliderInteraction> parseSliderInteraction(const std::optional<QString>& text) {
    return enumFromName<SliderInteraction>(text, sliderInteractionNames);
}

std::optional<NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const std::optional<QString>& text) {
    // The call spans two lines for the long enum name and passes no default.
    return enumFromName<NavigationDestinationLabelBehavior>(
        text, navigationDestinationLabelBehaviorNames);
}

std::optional<Orientation> parseOrientation(const std::optional<QString>& text) {
    return enumFromName<Orientation>(text, orientationNames);
}

std::optional<PointerDeviceKind> parsePointerDeviceKind(const std::optional<QString>& text) {
    return enumFromName<PointerDeviceKind>(text, pointerDeviceKindNames);
}

// The fixed default is day.
DatePickerMode parseDatePickerMode(const std::optional<QString>& text) {
    return *enumFromName<DatePickerMode>(text, datePickerModeNames, DatePickerMode::day);
}

// The fixed default is calendar.
DatePickerEntryMode parseDatePickerEntryMode(const std::optional<QString>& text) {
    return *enumFromName<DatePickerEntryMode>(text, datePickerEntryModeNames,
                                              DatePickerEntryMode::calendar);
}

std::optional<DatePickerDateOrder> parseDatePickerDateOrder(const std::optional<QString>& text) {
    return enumFromName<DatePickerDateOrder>(text, datePickerDateOrderNames);
}

// The fixed default is dial.
TimePickerEntryMode parseTimePickerEntryMode(const std::optional<QString>& text) {
    return *enumFromName<TimePickerEntryMode>(text, timePickerEntryModeNames,
                                              TimePickerEntryMode::dial);
}

// The fixed default is dateAndTime.
CupertinoDatePickerMode parseCupertinoDatePickerMode(const std::optional<QString>& text) {
    return *enumFromName<CupertinoDatePickerMode>(text, cupertinoDatePickerModeNames,
                                                  CupertinoDatePickerMode::dateAndTime);
}

// The fixed default is hms.
CupertinoTimerPickerMode parseCupertinoTimerPickerMode(const std::optional<QString>& text) {
    return *enumFromName<CupertinoTimerPickerMode>(text, cupertinoTimerPickerModeNames,
                                                   CupertinoTimerPickerMode::hms);
}

// The fixed default is polite.
Assertiveness parseAssertiveness(const std::optional<QString>& text) {
    return *enumFromName<Assertiveness>(text, assertivenessNames, Assertiveness::polite);
}

// The two-row table is a function-local static. This reader alone calls enumFromExactName, and the
// word "auto" maps to automatic because auto is a keyword.
std::optional<NotchedShape> parseNotchedShape(const std::optional<QString>& text) {
    static constexpr std::array<EnumName<NotchedShape>, 2> names = {{
        {"circular", NotchedShape::circular},
        {"auto", NotchedShape::automatic},
    }};
    return enumFromExactName<NotchedShape>(text, names);
}
