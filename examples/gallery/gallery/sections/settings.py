"""Settings rows: list tiles that toggle the switch, checkbox or radio inside them, an
expansion tile and an expansion panel list.

The section is a list of demo cards (`build` returns them in order): another card is one more
entry of the list.
"""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    def tile(*children, **attrs):
        return log.watch(Control("listtile", *children, **attrs),
                         "click", "long_press", "focus", "blur")

    def parts(icon, title, subtitle=None):
        found = [Control("icon", name=icon, role="leading"),
                 Control("text", value=title, role="title")]
        if subtitle:
            found.append(Control("text", value=subtitle, role="subtitle"))
        return found

    # Each card's rows are one width: a tile takes the width it is offered.
    width = 328

    tiles = Control(
        "column",
        tile(*parts("wifi", "Wi-Fi", "A click on the row flips the switch"),
             log.watch(Control("switch", value=True, role="trailing"), "change"),
             toggleInputs=True),
        tile(*parts("bluetooth", "Bluetooth"),
             log.watch(Control("switch", disabled=True, role="trailing"), "change"),
             toggleInputs=True),
        tile(*parts("notifications", "Notifications"),
             log.watch(Control("checkbox", value=True, role="trailing"), "change"),
             toggleInputs=True, onclick=True),
        tile(*parts("info", "About"), onclick=True, onLongPress=True),
        tile(*parts("star", "Selected row"), selected=True, onclick=True),
        tile(*parts("lock", "Disabled row"), disabled=True, onclick=True),
        tile(*parts("visibility", "Not clickable, still focusable")),
        spacing=0, width=width)

    theme = log.watch(Control(
        "radiogroup",
        Control("row",
                *[tile(Control("radio", value=value, role="leading"),
                       Control("text", value=value.title(), role="title"), toggleInputs=True,
                       expand=True)
                  for value in ("light", "dark")],
                spacing=0, width=width, role="content"),
        value="dark"), "change")

    expansion = Control(
        "column",
        log.watch(Control("expansiontile",
                          Control("icon", name="tune", role="leading"),
                          Control("text", value="Advanced", role="title"),
                          Control("text", value="Opens in 200 ms", role="subtitle"),
                          tile(Control("text", value="Developer options", role="title"),
                               log.watch(Control("switch", role="trailing"), "change"),
                               toggleInputs=True, role="controls"),
                          onchange=True, initiallyExpanded=True), "change"),
        log.watch(Control("expansiontile",
                          Control("text", value="Icon on the leading side", role="title"),
                          Control("text", value="Hidden until expanded", role="controls"),
                          affinity="leading", onchange=True), "change"),
        spacing=0, width=width)

    def panel(title, body, **attrs):
        return Control("expansionpanel",
                       Control("listtile", Control("text", value=title, role="title"),
                               role="header"),
                       Control("container", Control("text", value=body, role="content"),
                               padding=16, role="content"),
                       role="expansionpanel", **attrs)

    panels = log.watch(Control(
        "expansionpanellist",
        panel("Storage", "12.4 GB of 64 GB used.", expanded=True),
        panel("Battery", "Optimised charging is on.", canTapHeader=True),
        panel("Privacy", "Location is used by 3 apps."),
        Control("expansionpanel", role="expansionpanel"),
        width=width), "change")

    return [
        Control("row",
                Control("column",
                        demo("List tiles", tiles,
                             note="The Bluetooth switch is disabled: its row flips it"),
                        demo("Radio tiles", theme),
                        spacing=16),
                Control("column",
                        demo("Expansion tiles", expansion),
                        demo("Expansion panel list", panels,
                             note="Battery opens from its whole header"),
                        spacing=16),
                spacing=16, verticalAlignment="start"),
    ]
