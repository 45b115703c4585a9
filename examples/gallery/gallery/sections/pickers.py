"""The iOS wheel pickers: items, durations, dates and times."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    fruit = ["Apple", "Banana", "Cherry", "Date", "Elderberry", "Fig", "Grape", "Kiwi"]
    wheel = log.watch(Control("cupertinopicker",
                              *[Control("text", value=name) for name in fruit],
                              selectedIndex=2, looping=True, height=180, width=220), "change")
    timer = log.watch(Control("cupertinotimerpicker", value=3723, height=180, width=320),
                      "change")
    date = log.watch(Control("cupertinodatepicker", value="2024-05-05T13:45:00",
                             height=180, width=360), "change")
    month = log.watch(Control("cupertinodatepicker", value="2024-05-05T13:45:00",
                              datePickerMode="monthYear", height=180, width=240), "change")
    pickers = Control("column",
                      Control("row", wheel, timer, spacing=24, verticalAlignment="start"),
                      Control("row", date, month, spacing=24, verticalAlignment="start"),
                      spacing=16)

    return [
        demo("iOS wheel pickers", pickers,
             note="drag, scroll, click a row or use the arrow keys; every row passed sends "
                  "change"),
    ]
