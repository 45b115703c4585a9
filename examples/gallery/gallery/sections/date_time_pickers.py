"""The Material date and time picker dialogs."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    # The date picker opens with the section, on a fixed month, so the section looks the same
    # every day.
    date = log.watch(Control("datepicker", value="2024-05-14", currentDate="2024-05-01",
                             firstDate="2024-01-01", lastDate="2026-12-31", open=True),
                     "change", "dismiss", "entryModeChange")
    date_input = log.watch(Control("datepicker", value="2024-05-14",
                                   datePickerEntryMode="input"),
                           "change", "dismiss", "entryModeChange")
    time = log.watch(Control("timepicker", value="7:5"), "change", "dismiss", "entryModeChange")
    time_input = log.watch(Control("timepicker", value="18:30", timePickerEntryMode="input"),
                           "change", "dismiss", "entryModeChange")

    def opener(text, picker):
        button = Control("filledtonalbutton", text=text)
        button.on("click", lambda event: picker.set(open=True))
        return button

    return [
        demo("Date pickers",
             Control("row", opener("Pick a date", date), opener("Type a date", date_input),
                     date, date_input, spacing=12),
             note="days, months and years by pointer or arrow keys; Enter confirms, Escape "
                  "cancels; the pencil switches to typing and back"),
        demo("Time pickers",
             Control("row", opener("Pick a time", time), opener("Type a time", time_input),
                     time, time_input, spacing=12),
             note="drag the hand or use the arrow keys; the hour goes back without leading "
                  "zeros (7:5 for 07:05)"),
    ]
