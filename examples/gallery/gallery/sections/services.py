"""Window attributes and the non-visual service controls."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log
    session = gallery.session
    page = session.page
    services = gallery.services

    def window_button(text, **attrs):
        button = Control("outlinedbutton", text=text)

        def apply(event):
            page.set(**attrs)
            log.add(f"page: {attrs}")

        button.on("click", apply)
        return button

    window = Control(
        "row",
        window_button("900 × 600", windowWidth=900, windowHeight=600),
        window_button("1280 × 800", windowWidth=1280, windowHeight=800),
        window_button("Always on top", windowAlwaysOnTop=True),
        window_button("Not on top", windowAlwaysOnTop=False),
        window_button("Title: busy", title="Vanu gallery (busy)"),
        window_button("Title: normal", title="Vanu gallery"),
        spacing=8, wrap=True, runSpacing=8)

    async def vibrate(event):
        result = await session.invoke_method("heavy_impact", control=services.haptic)
        log.add(f"hapticfeedback heavy_impact: {result!r}")

    def pick(event):
        services.picker.set(state="pickFiles", allowMultiple=True, dialogTitle="Pick files")

    async def announce(event):
        await session.invoke_method("announce_message", {"message": "Hello from the gallery"},
                                    control=services.announcer)
        log.add("semanticsservice: announced")

    buttons = Control("row", *[_button(text, handler) for text, handler in [
        ("Haptic feedback", vibrate), ("Pick files…", pick), ("Announce", announce)]],
        spacing=8, wrap=True)

    return [
        demo("Window", window,
             note="page attributes applied to the real window; window events are logged"),
        demo("Services", buttons,
             note="hapticfeedback and semanticsservice answer methods; the file picker "
                  "reports its result"),
    ]


def _button(text, handler):
    button = Control("filledtonalbutton", text=text)
    button.on("click", handler)
    return button
