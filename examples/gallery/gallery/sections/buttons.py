"""Every button kind, chips and segmented buttons."""

from vanu_kit import Control

from gallery.sections.common import demo, tip


def build(gallery):
    log = gallery.log

    def watched(control):
        return log.watch(control, "click", "long_press", "hover", "focus", "blur")

    material = Control("row", *[
        watched(Control(kind, text=text, icon=icon, onLongPress=True))
        for kind, text, icon in [
            ("elevatedbutton", "Elevated", None),
            ("filledbutton", "Filled", "send"),
            ("filledtonalbutton", "Tonal", None),
            ("outlinedbutton", "Outlined", "add"),
            ("textbutton", "Text", None),
        ]], spacing=12, wrap=True, runSpacing=12)

    disabled = Control("row",
                       Control("elevatedbutton", text="Disabled", disabled=True),
                       Control("outlinedbutton", text="Disabled", disabled=True),
                       spacing=12)

    styled = watched(Control("filledbutton", text="Styled per state",
                             style={"bgcolor": {"hovered": "green", "default": "teal"},
                                    "shape": {"default": {"type": "roundedRectangle",
                                                          "radius": 4}},
                                    "padding": 20}))

    link = watched(Control("outlinedbutton", text="Opens example.com first",
                           url="https://example.com", icon="open_in_new"))

    icons = Control("row",
                    watched(Control("iconbutton", icon="favorite", tooltip=tip("Like"))),
                    watched(Control("iconbutton", icon="delete", iconColor="error")),
                    watched(Control("floatingactionbutton", icon="add")),
                    watched(Control("floatingactionbutton", icon="edit", text="Extended")),
                    spacing=12)

    ios = Control("row",
                  watched(Control("cupertinobutton", text="iOS button")),
                  watched(Control("cupertinobutton", text="Filled", bgcolor="activeBlue")),
                  spacing=12)

    chip = log.watch(Control("chip", Control("text", value="Selectable chip", role="label"),
                             onSelect=True, onDelete=True, onclick=False),
                     "select", "delete")

    def chip_selected(event):
        chip.set(selected=event.data == "true")

    chip.on("select", chip_selected)

    segments = log.watch(Control(
        "segmentedbutton",
        *[Control("segment", Control("text", value=name.title(), role="label"),
                  value=name, role="segment") for name in ("day", "week", "month")],
        selected=["week"]), "change")

    sliding = log.watch(Control(
        "cupertinoslidingsegmentedbutton",
        *[Control("text", value=name) for name in ("One", "Two", "Three")],
        selectedIndex=0), "change")
    ios_segments = log.watch(Control(
        "cupertinosegmentedbutton",
        *[Control("text", value=name) for name in ("Map", "Transit", "Satellite")],
        selectedIndex=1), "change")

    return [
        demo("Material buttons", material,
             note="click, long press, hover, focus and blur are logged; Tab moves focus"),
        demo("Disabled", disabled),
        demo("Per-state style", styled, note="style JSON: a color per interaction state"),
        demo("URL", link, note="the address opens before click is sent"),
        demo("Icon and floating buttons", icons),
        demo("iOS-style buttons", ios),
        demo("Chip", chip, note="select and delete events"),
        demo("Segmented buttons", segments, ios_segments, sliding),
    ]
