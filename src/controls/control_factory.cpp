/*
 * Maps control type names to their constructors. kDispatch lists every type the dispatch knows,
 * each with a maker or nullptr, and makers() builds a hash from it once, on first use.
 * createWidget, isDispatchedType and isBuiltType lower-case the type before looking it up, and
 * every literal in the table is lower case, so lookups ignore case. A type listed with nullptr
 * counts as dispatched but not built, and createWidget gives it the same error control as an
 * unknown type.
 */
#include "controls/control_factory.h"

#include <QHash>
#include <string_view>

#include "controls/buttons/chip_control.h"
#include "controls/buttons/cupertino_button_control.h"
#include "controls/buttons/cupertino_segmented_control.h"
#include "controls/buttons/floating_action_button_control.h"
#include "controls/buttons/icon_button_control.h"
#include "controls/buttons/labeled_button_control.h"
#include "controls/buttons/segmented_button_control.h"
#include "controls/card_control.h"
#include "controls/circle_avatar_control.h"
#include "controls/column_control.h"
#include "controls/container_control.h"
#include "controls/cupertino_activity_indicator_control.h"
#include "controls/cupertino_text_field_control.h"
#include "controls/divider_control.h"
#include "controls/error_control.h"
#include "controls/icon_control.h"
#include "controls/image_control.h"
#include "controls/page/page_control.h"
#include "controls/placeholder_control.h"
#include "controls/progress_bar_control.h"
#include "controls/progress_ring_control.h"
#include "controls/responsive_row_control.h"
#include "controls/row_control.h"
#include "controls/safe_area_control.h"
#include "controls/services/file_picker_control.h"
#include "controls/services/haptic_feedback_control.h"
#include "controls/services/semantics_service_control.h"
#include "controls/services/shake_detector_control.h"
#include "controls/stack_control.h"
#include "controls/text_control.h"
#include "controls/text_field_control.h"
#include "controls/transparent_pointer_control.h"
#include "controls/vanu_app_control.h"
#include "controls/vertical_divider_control.h"

namespace {

using Maker = std::unique_ptr<ControlWidget> (*)();

// One instantiation per control class gives a plain function pointer, which lets the table be
// constexpr. Several types share a class, such as elevatedbutton, filledbutton and
// filledtonalbutton.
template <typename Widget>
std::unique_ptr<ControlWidget> make() {
    return std::make_unique<Widget>();
}

// One row of the dispatch table: a lower-case type literal and its maker.
struct Entry {
    std::string_view type;
    // None until the shell builds the type.
    Maker make;
};

// Every type literal of the dispatch, in its order.
constexpr Entry kDispatch[] = {
    {"page", &make<PageControl>},
    {"text", &make<TextControl>},
    {"icon", &make<IconControl>},
    {"filepicker", &make<FilePickerControl>},
    {"markdown", nullptr},
    {"vanuapp", &make<VanuAppControl>},
    {"image", &make<ImageControl>},
    {"divider", &make<DividerControl>},
    {"selectionarea", nullptr},
    {"hapticfeedback", &make<HapticFeedbackControl>},
    {"shakedetector", &make<ShakeDetectorControl>},
    {"verticaldivider", &make<VerticalDividerControl>},
    {"circleavatar", &make<CircleAvatarControl>},
    {"chip", &make<ChipControl>},
    {"pagelet", nullptr},
    {"progressring", &make<ProgressRingControl>},
    {"progressbar", &make<ProgressBarControl>},
    {"elevatedbutton", &make<ElevatedButtonControl>},
    {"filledbutton", &make<ElevatedButtonControl>},
    {"filledtonalbutton", &make<ElevatedButtonControl>},
    {"cupertinobutton", &make<CupertinoButtonControl>},
    {"outlinedbutton", &make<OutlinedButtonControl>},
    {"textbutton", &make<TextButtonControl>},
    {"cupertinodialogaction", nullptr},
    {"iconbutton", &make<IconButtonControl>},
    {"floatingactionbutton", &make<FloatingActionButtonControl>},
    {"popupmenubutton", nullptr},
    {"column", &make<ColumnControl>},
    {"row", &make<RowControl>},
    {"responsiverow", &make<ResponsiveRowControl>},
    {"menubar", nullptr},
    {"submenubutton", nullptr},
    {"menuitembutton", nullptr},
    {"placeholder", &make<PlaceholderControl>},
    {"cupertinoslidingsegmentedbutton", &make<CupertinoSlidingSegmentedButtonControl>},
    {"segmentedbutton", &make<SegmentedButtonControl>},
    {"cupertinosegmentedbutton", &make<CupertinoSegmentedButtonControl>},
    {"expansionpanellist", nullptr},
    {"stack", &make<StackControl>},
    {"container", &make<ContainerControl>},
    {"datepicker", nullptr},
    {"cupertinodatepicker", nullptr},
    {"timepicker", nullptr},
    {"cupertinotimerpicker", nullptr},
    {"cupertinopicker", nullptr},
    {"cupertinobottomsheet", nullptr},
    {"draggable", nullptr},
    {"dragtarget", nullptr},
    {"card", &make<CardControl>},
    {"safearea", &make<SafeAreaControl>},
    {"datatable", nullptr},
    {"transparentpointer", &make<TransparentPointerControl>},
    {"gesturedetector", nullptr},
    {"semantics", nullptr},
    {"mergesemantics", nullptr},
    {"semanticsservice", &make<SemanticsServiceControl>},
    {"shadermask", nullptr},
    {"animatedswitcher", nullptr},
    {"listtile", nullptr},
    {"interactiveviewer", nullptr},
    {"cupertinolisttile", nullptr},
    {"cupertinoactionsheet", nullptr},
    {"cupertinoactionsheetaction", nullptr},
    {"expansiontile", nullptr},
    {"listview", nullptr},
    {"reorderablelistview", nullptr},
    {"reorderabledraggable", nullptr},
    {"gridview", nullptr},
    {"autocomplete", nullptr},
    {"textfield", &make<TextFieldControl>},
    {"cupertinotextfield", &make<CupertinoTextFieldControl>},
    {"searchbar", nullptr},
    {"checkbox", nullptr},
    {"cupertinocheckbox", nullptr},
    {"switch", nullptr},
    {"cupertinoswitch", nullptr},
    {"slider", nullptr},
    {"cupertinoslider", nullptr},
    {"rangeslider", nullptr},
    {"radiogroup", nullptr},
    {"radio", nullptr},
    {"autofillgroup", nullptr},
    {"cupertinoradio", nullptr},
    {"dropdown", nullptr},
    {"dropdownm2", nullptr},
    {"snackbar", nullptr},
    {"dismissible", nullptr},
    {"cupertinoactivityindicator", &make<CupertinoActivityIndicatorControl>},
    {"alertdialog", nullptr},
    {"cupertinocontextmenu", nullptr},
    {"cupertinocontextmenuaction", nullptr},
    {"cupertinoalertdialog", nullptr},
    {"bottomsheet", nullptr},
    {"banner", nullptr},
    {"tabs", nullptr},
    {"navigationrail", nullptr},
    {"navigationbar", nullptr},
    {"cupertinonavigationbar", nullptr},
    {"bottomappbar", nullptr},
    {"linechart", nullptr},
    {"barchart", nullptr},
    {"piechart", nullptr},
    {"canvas", nullptr},
};

// The lambda runs once, on the first call. The language initialises a function-local static only
// once, even if first calls overlap.
const QHash<QString, Maker>& makers() {
    static const QHash<QString, Maker> table = [] {
        QHash<QString, Maker> table;
        for (const Entry& entry : kDispatch) {
            table.insert(QString::fromLatin1(entry.type.data(), entry.type.size()), entry.make);
        }
        return table;
    }();
    return table;
}

}  // namespace

// Example: "Container" is lowered to "container" and built. "Markdown" finds a null maker and
// becomes an ErrorControl with the text "Unknown control: markdown".
std::unique_ptr<ControlWidget> createWidget(const QString& type) {
    const QString lowered = type.toLower();
    if (const Maker maker = makers().value(lowered)) {
        return maker();
    }
    return std::make_unique<ErrorControl>(QStringLiteral("Unknown control: ") + lowered);
}

// True for every listed type, even one with no maker yet.
bool isDispatchedType(const QString& type) {
    return makers().contains(type.toLower());
}

// value() gives a null Maker for an absent key as well, so unknown and unbuilt types both return
// false.
bool isBuiltType(const QString& type) {
    return makers().value(type.toLower()) != nullptr;
}

// Walks kDispatch rather than the hash, so the result keeps the table's order.
std::vector<QString> builtTypes() {
    std::vector<QString> types;
    for (const Entry& entry : kDispatch) {
        if (entry.make != nullptr) {
            types.push_back(QString::fromLatin1(entry.type.data(), qsizetype(entry.type.size())));
        }
    }
    return types;
}
