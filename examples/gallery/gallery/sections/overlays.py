"""Dialogs, sheets, snack bars and banners: surfaces over the page."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    def watched(control):
        return log.watch(control, "dismiss", "visible", "action")

    def closing(text, dialog, kind="textbutton"):
        button = log.watch(Control(kind, text=text, role="action"), "click")
        button.on("click", lambda event: dialog.set(open=False))
        return button

    alert = watched(Control("alertdialog", Control("icon", name="delete", role="icon"),
                            title="Delete this file?"))
    alert.add(Control("text", value="The file goes for good: it cannot be brought back.",
                      role="content"),
              closing("Cancel", alert), closing("Delete", alert))

    modal = watched(Control("alertdialog", title="Unsaved changes", modal=True))
    modal.add(Control("text", value="A modal dialog stays until one of its actions is "
                                    "chosen: a click outside does nothing.", role="content"),
              closing("Keep editing", modal), closing("Discard", modal, "filledbutton"))

    ios = watched(Control("cupertinoalertdialog",
                          Control("text", value="Allow notifications?", role="title"),
                          Control("text", value="Alerts, sounds and badges.", role="content")))
    ios.add(closing("Don't allow", ios, "cupertinodialogaction"),
            closing("Allow", ios, "cupertinodialogaction"))
    ios.children[-1].set(isDefaultAction=True)

    sheet = watched(Control("bottomsheet",
                            Control("container",
                                    Control("column",
                                            Control("text", value="Share",
                                                    theme_style="titleLarge"),
                                            Control("text", value="Drag the sheet down, click "
                                                                  "outside it or press Escape "
                                                                  "to close it."),
                                            spacing=12, role="content"),
                                    padding=24, height=180, role="content"),
                            showDragHandle=True, enableDrag=True))

    ios_sheet = watched(Control("cupertinobottomsheet",
                                log.watch(Control("cupertinodatepicker", role="content",
                                                  datePickerMode="date",
                                                  value="2024-05-05T00:00:00.000"),
                                          "change")))

    snack = watched(Control("snackbar", Control("text", value="Message archived",
                                                role="content"),
                            action="Undo", duration=4000))
    floating = watched(Control("snackbar", Control("text", value="Floating, with a close "
                                                                 "button", role="content"),
                               behavior="floating", width=420, showCloseIcon=True,
                               dismissDirection="horizontal"))

    banner = watched(Control("banner", Control("icon", name="wifi_off", role="leading"),
                             Control("text", value="You are offline. Changes are kept and sent "
                                                   "when the connection is back.",
                                     role="content")))
    banner.add(closing("Dismiss", banner), closing("Retry", banner))

    gallery.set_overlays("overlays", alert, modal, ios, sheet, ios_sheet, snack, floating,
                         banner)

    def opener(text, control, kind="filledtonalbutton"):
        button = Control(kind, text=text)
        button.on("click", lambda event: control.set(open=True))
        return button

    # "/overlays/<name>" opens one surface with the section (the gallery's pictures use it).
    shown = {"alert": alert, "sheet": sheet, "ios": ios, "snackbar": snack, "banner": banner}
    if gallery.route_detail in shown:
        shown[gallery.route_detail].set(open=True)

    def row(*buttons):
        return Control("row", *buttons, spacing=8, wrap=True, runSpacing=8)

    return [
        demo("Dialogs",
             row(opener("Alert dialog", alert), opener("Modal dialog", modal),
                 opener("iOS alert", ios)),
             note="Tab stays inside an open dialog; Escape closes it unless it is modal"),
        demo("Sheets", row(opener("Bottom sheet", sheet), opener("iOS date sheet", ios_sheet))),
        demo("Snack bars and banners",
             row(opener("Snack bar", snack), opener("Floating snack bar", floating),
                 opener("Banner", banner)),
             note="a snack bar's open goes back to false at once; it leaves after its "
                  "duration without a word"),
    ]
