"""Gesture detectors: a drawing pad, a tap and hover area, wheel and pinch, a button inside; a
drag-and-drop board, a swipe-to-dismiss list and a zoomable image."""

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


def card_chip(text, group, color):
    """A draggable card of the board: dragged, it leaves a faint outline in its place."""
    face = Control("container", Control("text", value=text, color="onPrimary", role="content"),
                   width=120, padding=10, borderRadius=8, bgColor=color, role="content")
    outline = Control("container", width=120, height=38, borderRadius=8,
                      border={"width": 1, "color": "outline"}, role="content_when_dragging")
    return Control("draggable", face, outline, group=group)


def drop_board(log):
    """Cards move between the columns of a group; the grey card belongs to no column."""
    columns = {}

    def column(title):
        cards = Control("column", Control("text", value=title, theme_style="labelLarge"),
                        spacing=8)
        well = Control("container", cards, width=150, height=190, padding=10, borderRadius=12,
                       bgColor="surfaceVariant", role="content")
        target = log.watch(Control("dragtarget", well, group="task"),
                           "will_accept", "accept", "leave")
        columns[target] = cards
        return target

    todo = column("To do")
    done = column("Done")
    columns[todo].add(*[card_chip(text, "task", "primary") for text in ("Write", "Review")])
    stray = card_chip("Elsewhere", "note", "outline")

    def accept(event, target):
        dragged = json.loads(event.data)["src_id"]
        for cards in columns.values():
            for card in cards.children[1:]:
                if card.id == dragged:
                    card.remove()
                    columns[target].add(card)
                    return

    for target in columns:
        target.on("accept", lambda event, target=target: accept(event, target))
    for card in [*columns[todo].children[1:], stray]:
        log.watch(card, "dragStart", "dragComplete")
    return Control("row", todo, done, stray, spacing=16, verticalAlignment="start")


def swipe_list(log):
    """Swipe a row away either way: the server is asked, and keeps the row marked as pinned."""
    rows = Control("column", spacing=4)

    def background(color, icon, alignment, role):
        return Control("container", Control("icon", name=icon, color="onPrimary",
                                            role="content"),
                       bgColor=color, padding={"left": 16, "right": 16},
                       alignment=alignment, role=role)

    def row(text, pinned=False):
        tile = Control("container", Control("text", value=text, role="content"),
                       width=300, padding=14, bgColor="surfaceContainerHighest", role="content")
        back = background("error", "delete", {"x": -1, "y": 0}, "background")
        second = background("tertiary", "archive", {"x": 1, "y": 0}, "secondaryBackground")
        item = log.watch(Control("dismissible", tile, back, second, onDismiss=True,
                                 onConfirmDismiss=True,
                                 dismissThresholds={"startToEnd, endToStart": 0.3}),
                         "dismiss", "confirm_dismiss")

        def confirm(event):
            item.session.call_method("confirm_dismiss", {"dismiss": not pinned}, control=item)

        item.on("confirm_dismiss", confirm)
        item.on("dismiss", lambda event: item.remove())
        return item

    rows.add(row("Swipe me either way"), row("Pinned: I slide back", pinned=True),
             row("One more row"))
    return rows


def zoomable_image(log):
    """Drag to pan, roll the wheel to zoom; the buttons call the viewer's methods."""
    picture = Control("image", src="landscape.png", fit="cover")
    viewer = log.watch(Control("interactiveviewer", picture, width=320, height=200,
                               minScale=0.5, maxScale=4, boundaryMargin=40,
                               interactionUpdateInterval=500),
                       "interaction_start", "interaction_end")

    def call(method, **arguments):
        def handler(event):
            viewer.session.call_method(method, arguments, control=viewer)
        return handler

    buttons = [("Zoom in", "zoom_in", call("zoom", factor=1.25)),
               ("Save", "bookmark", call("save_state")),
               ("Restore", "restore", call("restore_state")),
               ("Reset", "center_focus_strong", call("reset", duration=300))]
    row = Control("row", spacing=8)
    for text, icon, handler in buttons:
        button = Control("outlinedbutton", text=text, icon=icon)
        button.on("click", handler)
        row.add(button)
    return Control("column", viewer, row, spacing=8)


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
        demo("Drag and drop", drop_board(log),
             note="cards move between the columns of their group; the grey one is refused"),
        Control("row",
                demo("Swipe to dismiss", swipe_list(log),
                     note="past 30% of the width; the server answers confirm_dismiss"),
                demo("Zoomable image", zoomable_image(log),
                     note="interaction events and the viewer's methods"),
                spacing=16, verticalAlignment="start"),
    ]
