"""Scrolling rows and columns: the scroll modes, requests from the server, scroll events."""

import json

from vanu_kit import Control

from gallery.sections.common import demo, label

MODES = ["none", "auto", "adaptive", "always", "hidden"]
OUTLINE = {side: {"w": 1, "c": "outline"} for side in ("l", "t", "r", "b")}


def _items(count, prefix="Item", key=None):
    """Numbered rows of alternating colors; with `key`, each keyed "<key>-<n>"."""
    items = []
    for i in range(count):
        attrs = {"key": f"{key}-{i}"} if key else {}
        items.append(Control("container", Control("text", value=f"{prefix} {i}", role="content"),
                             bgColor="secondaryContainer" if i % 2 else "surfaceVariant",
                             padding=8, **attrs))
    return items


def build(gallery):
    log = gallery.log

    modes = Control("row", *[
        Control("column", label(mode),
                Control("container",
                        Control("column", *_items(12), scroll=mode, spacing=0,
                                horizontalAlignment="stretch", role="content"),
                        width=120, height=160, bgColor="surface", border=OUTLINE,
                        clipBehavior="hardEdge"),
                spacing=4)
        for mode in MODES], spacing=12, wrap=True, runSpacing=12, verticalAlignment="start")

    target = log.watch(
        Control("column", *_items(40, key="row"), scroll="always", spacing=0, width=320,
                height=220, horizontalAlignment="stretch", onScroll=True, onScrollInterval=100),
        "onScroll")

    # Each request carries its own number: the shell carries out a text only once, and the
    # same button pressed twice must scroll twice.
    counter = {"n": 0}

    def request(**args):
        def send(event):
            counter["n"] += 1
            target.set(method=json.dumps({"n": "scroll_to", "i": counter["n"], "p": args}))
        return send

    buttons = []
    for text, args in [("To the end", {"offset": -1, "duration": 600}),
                       ("To the start", {"offset": 0, "duration": 300, "curve": "easeOut"}),
                       ("Down 100", {"delta": 100}),
                       ("Up 100", {"delta": -100}),
                       ("Row 25", {"key": "row-25", "duration": 400})]:
        button = Control("outlinedbutton", text=text)
        button.on("click", request(**args))
        buttons.append(button)

    follower_items = Control("column", *_items(3, prefix="Line"), spacing=0, scroll="auto",
                             autoScroll=True, width=320, height=120,
                             horizontalAlignment="stretch")
    lines = {"n": 3}

    def add_line(event):
        lines["n"] += 1
        follower_items.add(*_items(1, prefix=f"Line {lines['n']} /"))

    add = Control("filledtonalbutton", text="Add a line")
    add.on("click", add_line)

    return [
        demo("Scroll modes", modes,
             note="none does not scroll; auto shows the bar while scrolling; adaptive and "
                  "always keep it on desktops; hidden scrolls without a bar"),
        demo("Scroll requests and events", Control("row", *buttons, spacing=8, wrap=True),
             target,
             note="scroll_to with offset (-1 is the end), delta and key; onScroll events, "
                  "at most one of each kind per 100 ms, go to the event log"),
        demo("Following the end", follower_items, add,
             note="autoScroll: new lines at the end are followed within a second"),
    ]
