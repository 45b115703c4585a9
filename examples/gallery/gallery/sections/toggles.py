"""Checkboxes, radios and switches, Material and iOS-style."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    def watched(control):
        return log.watch(control, "change", "focus", "blur")

    checkboxes = Control("column",
                         watched(Control("checkbox", label="Checked", value=True)),
                         watched(Control("checkbox", label="Unchecked", value=False)),
                         watched(Control("checkbox", label="Three states (starts unset)",
                                         tristate=True)),
                         watched(Control("checkbox", label="Error", isError=True, value=True)),
                         watched(Control("checkbox", label="Label on the left",
                                         labelPosition="left")),
                         Control("checkbox", label="Disabled", value=True, disabled=True),
                         spacing=0)

    group = log.watch(Control(
        "radiogroup",
        Control("column", *[Control("radio", value=value, label=value.title())
                            for value in ("red", "green", "blue")],
                Control("radio", value="none", label="Disabled", disabled=True),
                spacing=0, role="content"),
        value="green"), "change")

    switches = Control("column",
                       watched(Control("switch", label="On", value=True)),
                       watched(Control("switch", label="Off")),
                       watched(Control("switch", label="With thumb icons", value=True,
                                       thumbIcon={"selected": "check", "default": "close"})),
                       Control("switch", label="Disabled", value=True, disabled=True),
                       watched(Control("switch", label="Stretched to 200 by 56", width=200,
                                       height=56)),
                       spacing=0)

    ios_group = log.watch(Control(
        "radiogroup",
        Control("row", *[Control("cupertinoradio", value=value, label=value.title())
                         for value in ("small", "large")],
                Control("cupertinoradio", value="check", label="Check mark",
                        useCheckmarkStyle=True),
                spacing=8, role="content"),
        value="large"), "change")
    ios = Control("column",
                  Control("row",
                          watched(Control("cupertinocheckbox", label="iOS checkbox", value=True)),
                          watched(Control("cupertinocheckbox", label="Off")),
                          spacing=16),
                  ios_group,
                  Control("row",
                          watched(Control("cupertinoswitch", label="iOS switch", value=True)),
                          watched(Control("cupertinoswitch", label="Off")),
                          Control("cupertinoswitch", label="Disabled", disabled=True, value=True),
                          spacing=16),
                  spacing=4)

    return [
        Control("row",
                demo("Checkboxes", checkboxes,
                     note="change, focus and blur are logged; Tab moves focus, Space toggles"),
                demo("Radio group", group, note="change goes to the group"),
                spacing=16, verticalAlignment="start"),
        Control("row", demo("Switches", switches), demo("iOS-style toggles", ios),
                spacing=16, verticalAlignment="start"),
    ]
