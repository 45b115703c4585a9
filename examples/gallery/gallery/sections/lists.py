"""Long lists that build their rows only as they scroll into view."""

import json

from vanu_kit import Control

from gallery.sections.common import demo, label, swatch, tip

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
        demo("Horizontal", strip, label("Shift and the wheel scroll it sideways")),
        demo("Grid of images", photo_grid(log),
             note="cells of at most 120 px across, as many as fit; 2,000 pictures"),
        demo("Reorderable", reorderable(log),
             note="drag a row by its handle; the list moves it at once and the server follows"),
    ]


def photo_grid(log):
    pictures = ["landscape.png", "logo.svg", "star.svg"]
    cells = [Control("container",
                     Control("image", src=pictures[i % 3], fit="cover", role="content"),
                     bgColor="surfaceContainerHighest", borderRadius=8, clipBehavior="antiAlias",
                     tooltip=tip(f"Picture {i + 1}"))
             for i in range(2_000)]
    grid = Control("gridview", *cells, width=600, height=300, maxExtent=120, spacing=8,
                   runSpacing=8, childAspectRatio=1.5, padding=8, scroll="auto",
                   onScroll=True, onScrollInterval=1000)
    return log.watch(grid, "onScroll")


def reorderable(log):
    rows = [Control("container", Control("text", value=f"Task {i + 1}", role="content"),
                    padding=12, bgColor="surfaceContainerLow") for i in range(30)]
    header = Control("text", value="Today", theme_style="titleSmall", role="header")
    footer = Control("text", value="Drag the handles to sort", theme_style="labelSmall",
                     role="footer")
    tasks = Control("reorderablelistview", header, *rows, footer, width=360, height=300)

    def moved(event):
        # The server applies the same move to its own children, as the list expects.
        data = json.loads(event.data)
        items = [c for c in tasks.children if c.role not in ("header", "footer")]
        items.insert(data["new"], items.pop(data["old"]))
        tasks.replace_children(header, *items, footer)

    log.watch(tasks, "reorder_start", "reorder_end", "reorder")
    tasks.on("reorder", moved)
    return tasks
