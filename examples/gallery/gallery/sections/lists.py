"""Long lists that build their rows only as they scroll into view."""

import json

from vanu_kit import Control

from gallery.sections.common import demo, label, swatch

ROWS = 100_000


def build(gallery):
    log = gallery.log
    long_list = Control("listview",
                        *[Control("text", value=f"Row {i + 1:,}") for i in range(ROWS)],
                        width=520, height=360, padding=8, scroll="always", onScroll=True,
                        onScrollInterval=1000)
    log.watch(long_list, "onScroll")
    # Each request carries its own number, so that the same button scrolls every time.
    counter = {"n": 0}

    def jump(**args):
        def send(event):
            counter["n"] += 1
            long_list.set(method=json.dumps({"n": "scroll_to", "i": counter["n"], "p": args}))
        return send

    jumps = []
    for text, args in [("To the end", {"offset": -1}), ("To the start", {"offset": 0}),
                       ("Down 1,000 px", {"delta": 1000, "duration": 400})]:
        button = Control("outlinedbutton", text=text)
        button.on("click", jump(**args))
        jumps.append(button)
    spaced = Control("listview",
                     *[Control("text", value=f"Message {i + 1}") for i in range(60)],
                     width=360, height=220, spacing=9, dividerThickness=1, padding=8)
    chat = Control("listview",
                   *[Control("text", value=f"Newest first: {60 - i}") for i in range(60)],
                   width=360, height=160, reverse=True, padding=8)
    strip = Control("listview",
                    *[swatch("primary" if i % 2 else "tertiary", f"Tile {i + 1}", width=96)
                      for i in range(200)],
                    width=600, height=56, horizontal=True, spacing=8)
    grow = Control("outlinedbutton", text="Add a message at the end")

    def add(event):
        spaced.add(Control("text", value=f"Message {len(spaced.children) + 1}"))

    grow.on("click", add)
    log.watch(grow, "click")
    return [
        demo(f"{ROWS:,} rows", long_list, Control("row", *jumps, spacing=8),
             note="only the rows that show exist as items; wheel, bar or keys scroll it; "
                  "onScroll is logged once a second"),
        demo("Spacing with divider lines", spaced, grow),
        demo("Reversed, from the bottom", chat),
        demo("Horizontal", strip, label("the wheel scrolls it sideways")),
    ]
