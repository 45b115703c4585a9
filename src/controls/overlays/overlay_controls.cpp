/*
 * Registers the overlay controls. Each add pairs a lower-case name and a capitalized name with a
 * factory made by makeControl for the control's class. The nine entries cover the Material and
 * Cupertino alert dialogs, the Cupertino dialog action, the Material and Cupertino bottom sheets,
 * the snack bar, the banner, and the date and time pickers.
 */
#include "controls/overlays/overlay_controls.h"

#include "controls/core/control_registry.h"
#include "controls/overlays/alert_dialog_control.h"
#include "controls/overlays/banner_control.h"
#include "controls/overlays/bottom_sheet_control.h"
#include "controls/overlays/cupertino_alert_dialog_control.h"
#include "controls/overlays/cupertino_dialog_action_control.h"
#include "controls/overlays/date_picker_control.h"
#include "controls/overlays/snack_bar_control.h"
#include "controls/overlays/time_picker_control.h"

void registerOverlayControls(ControlRegistry& registry) {
    registry.add("alertdialog", "AlertDialog", &makeControl<AlertDialogControl>);
    registry.add("cupertinoalertdialog", "CupertinoAlertDialog",
                 &makeControl<CupertinoAlertDialogControl>);
    // The Cupertino dialog action is registered as a control of its own, beside the dialog.
    registry.add("cupertinodialogaction", "CupertinoDialogAction",
                 &makeControl<CupertinoDialogActionControl>);
    registry.add("bottomsheet", "BottomSheet", &makeControl<BottomSheetControl>);
    registry.add("cupertinobottomsheet", "CupertinoBottomSheet",
                 &makeControl<CupertinoBottomSheetControl>);
    registry.add("snackbar", "SnackBar", &makeControl<SnackBarControl>);
    registry.add("banner", "Banner", &makeControl<BannerControl>);
    registry.add("datepicker", "DatePicker", &makeControl<DatePickerControl>);
    registry.add("timepicker", "TimePicker", &makeControl<TimePickerControl>);
}
