"""Data tables: sortable headings, selectable rows, cell gestures and a table of 10,000 rows."""

import json

from vanu_kit import Control

from gallery.sections.common import demo

PLANETS = [
    # name, moons, diameter (km), day (hours)
    ("Mercury", 0, 4879, 4222.6),
    ("Venus", 0, 12104, 2802.0),
    ("Earth", 1, 12756, 24.0),
    ("Mars", 2, 6792, 24.7),
    ("Jupiter", 95, 142984, 9.9),
    ("Saturn", 146, 120536, 10.7),
]
HEADINGS = [("Planet", False), ("Moons", True), ("Diameter (km)", True), ("Day (h)", True)]
LONG_ROWS = 10_000


def _cell(value, **attrs):
    return Control("datacell", Control("text", value=value), **attrs)


def planets_table(log):
    """A table the server sorts and selects: the rows keep their places and show the planets
    in the chosen order; each row remembers which planet it shows."""
    selected = {"Earth"}
    order = {"key": 0, "ascending": True}
    texts = []  # per row, the text controls of its cells
    rows = []
    for planet in PLANETS:
        cells = [_cell(str(value), onTap=(index == 0), onDoubleTap=(index == 0))
                 for index, value in enumerate(planet)]
        texts.append([cell.children[0] for cell in cells])
        rows.append(log.watch(Control("datarow", *cells, onSelectChanged=True, onLongPress=True),
                              "long_press"))
        for cell in cells[:1]:
            log.watch(cell, "tap", "double_tap")
    columns = [Control("datacolumn", Control("text", value=title, role="label"),
                       numeric=numeric, onSort=True)
               for title, numeric in HEADINGS]
    table = Control("datatable", *columns, *rows, showCheckboxColumn=True, onSelectAll=True,
                    sortColumnIndex=0, sortAscending=True, columnSpacing=32)
    shown = []

    def show():
        ordered = sorted(PLANETS, key=lambda planet: planet[order["key"]],
                         reverse=not order["ascending"])
        shown[:] = [planet[0] for planet in ordered]
        for row, row_texts, planet in zip(rows, texts, ordered):
            for text, value in zip(row_texts, planet):
                if text.get("value") != str(value):
                    text.set(value=str(value))
            row.set(selected=planet[0] in selected)

    def sort(event):
        request = json.loads(event.data)
        log.record(event)
        order.update(key=request["i"], ascending=request["a"])
        table.set(sortColumnIndex=request["i"], sortAscending=request["a"])
        show()

    def select(event):
        log.record(event)
        planet = shown[[row.id for row in rows].index(event.target)]
        (selected.add if event.data == "true" else selected.discard)(planet)
        show()

    def select_all(event):
        log.record(event)
        selected.clear()
        if event.data == "true":
            selected.update(shown)
        show()

    for column in columns:
        column.on("sort", sort)
    for row in rows:
        row.on("select_changed", select)
    table.on("select_all", select_all)
    for planet in PLANETS:
        shown.append(planet[0])
    for row, planet in zip(rows, PLANETS):
        row.set(selected=planet[0] in selected)
    return table


def long_table(log):
    """10,000 rows in a scrolling column: only the rows that show are built."""
    rows = [Control("datarow", _cell(f"Item {i + 1:,}"), _cell(str((i * 37) % 1000)),
                    _cell(f"{(i * 7919) % 100_000 / 100:.2f}"))
            for i in range(LONG_ROWS)]
    tap_down = _cell("Press here", onTapDown=True)
    log.watch(tap_down, "tap_down")
    rows.insert(0, Control("datarow", tap_down, _cell("—"), _cell("—")))
    table = Control("datatable",
                    Control("datacolumn", Control("text", value="Item", role="label")),
                    Control("datacolumn", Control("text", value="Count", role="label"),
                            numeric=True),
                    Control("datacolumn", Control("text", value="Price", role="label"),
                            numeric=True),
                    *rows, dataRowMinHeight=40, dataRowMaxHeight=40, headingRowHeight=44,
                    verticalLines={"w": 1, "c": "outlineVariant"})
    return Control("column", table, scroll="auto", height=300)


def build(gallery):
    log = gallery.log
    return [
        Control("row",
                demo("Planets", planets_table(log),
                     note="click a heading to sort; rows and the heading checkbox select; "
                          "Tab reaches headings, checkboxes and rows, Space acts"),
                spacing=16, verticalAlignment="start"),
        Control("row",
                demo("10,000 rows", long_table(log),
                     note="rows are built as they scroll in; a press on the first cell "
                          "reports tap_down with the pointer's kind"),
                spacing=16, verticalAlignment="start"),
    ]
