"""Gesture detectors: a drawing pad, a tap and hover area, wheel and pinch, a button inside."""

import json
import math

from vanu_kit import Control

from gallery.sections.common import demo, label

PAD_WIDTH = 420
PAD_HEIGHT = 200


def wave(x):
    return math.sin(x / 40)


def stroke_line(x1, y1, x2, y2):
    return Control("line", x1=x1, y1=y1, x2=x2, y2=y2,
                   paint={"color": "primary", "stroke_width": 3, "style": "stroke",
                          "stroke_cap": "round"})


def drawing_pad(log):
    """Pan across the pad to draw: each reported update adds a line from the last point."""
    canvas = Control("canvas", Control("fill", paint={"color": "surfaceVariant"}),
                     *[stroke_line(x, 100 + 40 * wave(x), x + 10, 100 + 40 * wave(x + 10))
                       for x in range(40, 380, 10)],
                     width=PAD_WIDTH, height=PAD_HEIGHT, role="content")
    pad = log.watch(Control("gesturedetector", canvas, onPanStart=True,
                            onPanUpdate=True, onPanEnd=True, dragInterval=16,
                            mouseCursor="precise"),
                    "pan_start", "pan_end")
    last = {}

    def start(event):
        data = json.loads(event.data)
        last["point"] = (data["lx"], data["ly"])

    def update(event):
        data = json.loads(event.data)
        x0, y0 = last.get("point", (data["lx"] - data["dx"], data["ly"] - data["dy"]))
        canvas.add(stroke_line(x0, y0, data["lx"], data["ly"]))
        last["point"] = (data["lx"], data["ly"])

    def clear(event):
        for shape in canvas.children[1:]:
            shape.remove()

    pad.on("pan_start", start)
    pad.on("pan_update", update)
    clear_button = Control("outlinedbutton", text="Clear", icon="delete_sweep")
    clear_button.on("click", clear)
    return Control("column", pad, clear_button, spacing=8)


def tap_area(log):
    """Taps of every kind are logged; the area lights up while the pointer is over it."""
    area = Control("container",
                   Control("text", value="Tap, double tap, press long or right-click",
                           role="content"),
                   width=260, height=120, padding=12, borderRadius=12,
                   bgColor="secondaryContainer", alignment={"x": 0, "y": 0}, role="content")
    detector = log.watch(Control("gesturedetector", area, onTap=True,
                                 onDoubleTap=True, onLongPressStart=True, onSecondaryTap=True,
                                 onEnter=True, onExit=True, mouseCursor="click"),
                         "tap", "double_tap", "long_press_start", "secondary_tap")
    detector.on("enter", lambda event: area.set(bgColor="tertiaryContainer"))
    detector.on("exit", lambda event: area.set(bgColor="secondaryContainer"))
    return detector


def wheel_and_pinch(log):
    """The wheel and a pinch (two fingers, or a touchpad) change the shown scale."""
    shown = Control("text", value="scale 1.00", theme_style="titleMedium", role="content")
    area = Control("container", shown, width=260, height=120, borderRadius=12,
                   bgColor="primaryContainer", alignment={"x": 0, "y": 0}, role="content")
    detector = log.watch(Control("gesturedetector", area, onScroll=True,
                                 onScaleStart=True, onScaleUpdate=True, onScaleEnd=True,
                                 trackpadScrollCausesScale=True),
                         "scale_start", "scale_end")
    state = {"scale": 1.0, "base": 1.0}

    def show():
        shown.set(value=f"scale {state['scale']:.2f}")

    def scroll(event):
        state["scale"] = max(0.25, min(4.0, state["scale"] * (0.9 if json.loads(
            event.data)["dy"] > 0 else 1.1)))
        show()

    def scale_start(event):
        state["base"] = state["scale"]

    def scale_update(event):
        state["scale"] = max(0.25, min(4.0, state["base"] * json.loads(event.data)["s"]))
        show()

    detector.on("scroll", scroll)
    detector.on("scale_start", scale_start)
    detector.on("scale_update", scale_update)
    return detector


def button_inside(log):
    """The detector reports its tap and the button still gets its click."""
    button = log.watch(Control("filledbutton", text="A button inside a detector",
                               role="content"), "click")
    return log.watch(Control("gesturedetector", button, onTapDown=True), "tap_down")


def build(gallery):
    log = gallery.log
    return [
        demo("Drawing pad", drawing_pad(log),
             note="pan_update draws a line from the last reported point; updates come at "
                  "most every dragInterval (16) ms"),
        Control("row",
                demo("Taps and hover", tap_area(log),
                     note="enter and exit change the color"),
                demo("Wheel and pinch", wheel_and_pinch(log),
                     note="scroll, or pinch with two fingers or a touchpad"),
                spacing=16, verticalAlignment="start"),
        demo("Events pass through", button_inside(log),
             note="tap_down goes to the detector, click to the button"),
    ]
