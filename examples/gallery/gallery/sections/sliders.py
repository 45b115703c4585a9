"""Sliders: continuous and stepped, range, iOS-style."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    def watched(control):
        return log.watch(control, "change", "change_start", "change_end", "focus", "blur")

    material = Control("column",
                       watched(Control("slider", width=360, value=0.4)),
                       watched(Control("slider", width=360, min=0, max=100, value=30, divisions=10,
                                       label="{value}%")),
                       watched(Control("slider", width=360, value=0.3, secondaryTrackValue=0.7,
                                       label="Value: {value}", round=2)),
                       watched(Control("slider", width=360, value=0.6, activeColor="tertiary",
                                       interaction="slideThumb")),
                       Control("slider", width=360, value=0.5, divisions=4, disabled=True),
                       spacing=0)

    ranges = Control("column",
                     watched(Control("rangeslider", width=360, startValue=20, endValue=60, min=0, max=100,
                                     divisions=20, label="{value}")),
                     watched(Control("rangeslider", width=360, startValue=0.1, endValue=0.9)),
                     Control("rangeslider", width=360, startValue=0.3, endValue=0.7, disabled=True),
                     spacing=0)

    ios = Control("column",
                  watched(Control("cupertinoslider", width=360, value=0.5)),
                  watched(Control("cupertinoslider", width=360, value=2, min=0, max=5, divisions=5,
                                  activeColor="green")),
                  Control("cupertinoslider", width=360, value=0.7, disabled=True),
                  spacing=0)

    return [
        demo("Sliders", material,
             note="change waits until the value rests; arrows, Page Up/Down, Home and End "
                  "step the focused slider"),
        demo("Range sliders", ranges, note="Tab moves from the start thumb to the end thumb"),
        demo("iOS-style sliders", ios),
    ]
