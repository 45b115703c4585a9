"""Progress bars, rings, the iOS-style activity indicator, and animated wrappers."""

import asyncio

from vanu_kit import Control

from gallery.sections.common import demo, label


def build(gallery):
    log = gallery.log
    bar = Control("progressbar", value=0.0, width=360)
    ring = Control("progressring", value=0.0, strokeWidth=6, width=48, height=48)
    percent = Control("text", value="0 %")

    async def advance():
        value = 0
        while bar.session is not None:
            value = (value + 5) % 105
            with gallery.session.batch():
                bar.set(value=value / 100)
                ring.set(value=value / 100)
                percent.set(value=f"{value} %")
            await asyncio.sleep(0.5)

    gallery.session.create_task(advance())

    spinner = Control("container", width=60, height=60, bgColor="primary", borderRadius=8,
                      animateRotation=600, rotate=0, onAnimationEnd=True)
    log.watch(spinner, "animation_end")
    fader = Control("container", width=60, height=60, bgColor="tertiary", borderRadius=30,
                    animateOpacity=600, opacity=1, onAnimationEnd=True)
    log.watch(fader, "animation_end")

    def turn(event):
        spinner.set(rotate=float(spinner["rotate"] or 0) + 0.25)
        fader.set(opacity=0.2 if fader["opacity"] == "1" else 1)

    turn_button = Control("filledbutton", text="Rotate and fade")
    turn_button.on("click", turn)

    return [
        demo("Determinate", Control("row", bar, percent, spacing=12), ring,
             note="the server moves the value every half second"),
        demo("Indeterminate", Control("row",
                                      Control("progressbar", width=200),
                                      Control("progressring"),
                                      Control("cupertinoactivityindicator", radius=14),
                                      spacing=24)),
        demo("Animated wrappers", Control("row", spinner, fader, turn_button, spacing=24),
             label("animateRotation and animateOpacity; animation_end is logged")),
    ]
