"""Containers, rows, columns, stacks, cards, responsive rows and dividers."""

from vanu_kit import Control

from gallery.sections.common import demo, label, swatch

ALIGNMENTS = ["start", "center", "end", "spaceBetween", "spaceAround", "spaceEvenly"]


def build(gallery):
    log = gallery.log
    clickable = log.watch(
        Control("container", Control("text", value="Click, hover, long-press me", role="content"),
                padding=20, borderRadius=12, bgColor="primaryContainer", ink=True,
                onclick=True, onHover=True, onLongPress=True, onTapDown=True),
        "click", "hover", "long_press", "tap_down")

    grows = Control("container", width=80, height=40, bgColor="tertiary", borderRadius=8,
                    animate=400, onAnimationEnd=True)
    log.watch(grows, "animation_end")

    def resize(event):
        wide = grows["width"] == "80"
        grows.set(width=240 if wide else 80, bgColor="secondary" if wide else "tertiary")

    grow_button = Control("filledtonalbutton", text="Animate the box")
    grow_button.on("click", resize)

    decorated = Control(
        "row",
        Control("container", width=100, height=70, borderRadius=16,
                gradient={"type": "linear", "colors": ["indigo", "pink"]}),
        Control("container", width=100, height=70, borderRadius={"tl": 30, "br": 30},
                bgColor="surface",
                border={"t": {"w": 3, "c": "primary"}, "b": {"w": 3, "c": "primary"}}),
        Control("container", width=100, height=70, bgColor="surface", borderRadius=12,
                shadow={"blur_radius": 12, "offset": {"x": 0, "y": 4},
                        "color": "#55000000"}),
        Control("container", width=70, height=70, shape="circle",
                gradient={"type": "radial", "colors": ["amber", "deepOrange"]}),
        spacing=16, wrap=True, runSpacing=16)

    alignments = [Control("column", label(name),
                          Control("container",
                                  Control("row", *[swatch("primary", str(i)) for i in range(3)],
                                          alignment=name, role="content"),
                                  bgColor="surfaceVariant", padding=4, borderRadius=6),
                          spacing=4)
                  for name in ALIGNMENTS]

    expand = Control("row",
                     swatch("primary", "expand 1", expand=1),
                     swatch("secondary", "expand 2", expand=2),
                     swatch("tertiary", "fixed", width=90),
                     spacing=8)

    stack = Control("stack",
                    Control("container", width=260, height=140, bgColor="secondaryContainer",
                            borderRadius=12),
                    swatch("primary", "top left", left=8, top=8),
                    swatch("tertiary", "bottom right", right=8, bottom=8),
                    Control("container", Control("text", value="centred", role="content"), left=90, top=55),
                    width=260, height=140)

    # A frosted pane: what lies behind the container is blurred, its own content stays sharp.
    frosted = Control("stack",
                      Control("image", src="landscape.png", width=260, height=140, fit="cover"),
                      Control("container", Control("text", value="blur 6", role="content"),
                              left=40, top=30, width=180, height=80, blur=6, borderRadius=16,
                              bgColor="#55ffffff", alignment={"x": 0, "y": 0}),
                      width=260, height=140)

    responsive = Control("responsiverow",
                         *[swatch("primary" if i % 2 else "secondary", f"col {i + 1}",
                                  col={"xs": 12, "sm": 6, "md": 3})
                           for i in range(4)],
                         spacing=8, runSpacing=8)

    card_row = Control("row", *[
        Control("card", Control("container", Control("text", value=variant, role="content"),
                                padding=24, role="content"),
                variant=variant)
        for variant in ("elevated", "filled", "outlined")], spacing=12, wrap=True)

    return [
        demo("Container events", clickable,
             note="ink, onclick, onHover, onLongPress and onTapDown on one container"),
        demo("Implicit animation", grows, grow_button,
             note="animate: width and color change over 400 ms; animation_end is logged"),
        demo("Decorations", decorated,
             note="gradients, per-corner radii, per-side borders, shadows, circles"),
        demo("Row alignments", *alignments),
        demo("Flex factors", expand, note="expand 1 and 2 share the free width 1:2"),
        demo("Stack", stack, note="positioned children: left/top and right/bottom"),
        demo("Backdrop blur", frosted,
             note="blur (sigma 6) with borderRadius over an image; the text is not blurred"),
        demo("Responsive row", responsive, note="12 columns; each box takes 3 on wide pages"),
        demo("Cards", card_row),
        demo("Dividers", Control("divider", thickness=2, color="primary"),
             Control("row", label("left"), Control("verticaldivider", width=20),
                     label("right"), height=30)),
    ]
