"""Long lists that build their rows only as they scroll into view."""

from vanu_kit import Control

from gallery.sections.common import demo, label, swatch

ROWS = 100_000


def build(gallery):
    log = gallery.log
    long_list = Control("listview",
                        *[Control("text", value=f"Row {i + 1:,}") for i in range(ROWS)],
                        width=520, height=360, padding=8)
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
        demo(f"{ROWS:,} rows", long_list,
             note="only the rows that show (and a margin) exist as items; "
                  "wheel, or click and use the arrow keys, Page Up/Down, Home and End"),
        demo("Spacing with divider lines", spaced, grow),
        demo("Reversed, from the bottom", chat),
        demo("Horizontal", strip, label("the wheel scrolls it sideways")),
    ]
