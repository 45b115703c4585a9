"""Text styles, rich text with clickable spans, selectable text."""

from vanu_kit import Control

from gallery.sections.common import demo

THEME_STYLES = ["displaySmall", "headlineMedium", "titleLarge", "bodyLarge", "labelSmall"]


def build(gallery):
    log = gallery.log
    styles = [Control("text", value=f"{name}", theme_style=name) for name in THEME_STYLES]

    attributes = Control(
        "column",
        Control("text", value="Bold, 20, primary", weight="bold", size=20, color="primary"),
        Control("text", value="Italic on a highlight", italic=True, bgcolor="yellow"),
        Control("text", value="Decorated with the style JSON",
                style={"decoration": 1, "decoration_color": "red",
                       "decoration_style": "wavy", "size": 18}),
        Control("text", value="HEADLINELARGE with size 30 keeps the theme's weight",
                theme_style="HEADLINELARGE", size=30),
        Control("text", value="A long line that is cut after one line with an ellipsis, "
                              "because maxLines is 1 and overflow is ellipsis, however wide "
                              "the window is made.", maxLines=1, overflow="ellipsis"),
        spacing=8)

    link = Control("textspan", text="opens the site", url="https://example.com",
                   style={"color": "primary", "decoration": 1})
    clickable = log.watch(
        Control("textspan", text="click this span", onClick=True, onEnter=True, onExit=True,
                style={"color": "tertiary", "weight": "bold"}),
        "click", "enter", "exit")
    rich = Control("text",
                   Control("textspan", text="Rich text: "),
                   clickable,
                   Control("textspan", text=", and this link "),
                   link,
                   Control("textspan", text=" without sending an event."),
                   size=16)

    selectable = log.watch(
        Control("text", value="Select part of this text with the mouse or with Shift and "
                              "the arrow keys; each change is reported.",
                selectable=True, size=16),
        "selection_change")

    aligned = Control("column", *[
        Control("container", Control("text", value=f"textAlign {align}", textAlign=align,
                                      role="content"),
                bgColor="surfaceVariant", padding=6, width=360)
        for align in ("left", "center", "right")], spacing=6)

    return [
        demo("Theme styles", *styles, note="theme_style picks a style of the theme"),
        demo("Style attributes", attributes,
             note="theme style, then the style JSON, then size, weight, italic and color"),
        demo("Rich text", rich, note="spans with their own styles and events"),
        demo("Selectable text", selectable),
        demo("Alignment", aligned),
    ]
