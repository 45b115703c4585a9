"""Gallery: text, rich text with clickable spans, icons and images from every source.

Styled and selectable text, spans that answer clicks and hovering, icons from the Material and
iOS tables, and images from an app asset, a file, Base64 bytes (raster and SVG), inline SVG
and the network, with a broken address that shows its error content, and circle avatars.
"""

import base64
import os
import sys

try:
    import vanu_kit
except ImportError:
    # Run from the repository: the kit lives in python/ (a packed app carries it beside main).
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "python"))
    import vanu_kit

from vanu_kit import Control

HERE = os.path.dirname(os.path.abspath(__file__))
STAR_SVG = open(os.path.join(HERE, "assets", "star.svg"), encoding="utf-8").read()
# A 2 x 2 PNG: red, green, blue and white pixels.
PNG_BASE64 = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAE0lEQVR4nGP4z8DAsACIGf4DAQAclwWcT4AauwAAAABJRU5ErkJggg=="
NETWORK_IMAGE = os.environ.get("GALLERY_IMAGE_URL", "https://picsum.photos/id/10/300/200")


def on_session(session):
    """Builds the page of one shell's session."""
    status = Control("text", value="Click a link or select some text", italic=True)

    def clicked(event):
        status.set(value=f"Clicked span {event.target}")

    def hovered(event):
        status.set(value=f"Pointer {event.name}ed span {event.target}")

    def selected(event):
        status.set(value=f"Selection: {event.data}")

    link = Control("textspan", text="a clickable span", onClick=True, onEnter=True,
                   onExit=True, style='{"color": "primary", "decoration": 1}')
    link.on("click", clicked)
    link.on("enter", hovered)
    link.on("exit", hovered)
    rich = Control("text", Control("textspan", text="bold, ", style='{"weight": "bold"}'),
                   link, Control("textspan", text=", and a web link",
                                 url="https://example.com", style='{"italic": true}'),
                   value="Rich text with ", size=18)
    selectable = Control("text", value="Select me with the mouse or Shift and the arrows",
                         selectable=True, showSelectionCursor=True)
    selectable.on("selection_change", selected)

    texts = Control("column",
                    Control("text", value="Headline", style="headlineLarge"),
                    Control("text", value="Headline at size 30", style="HEADLINELARGE",
                            size=30, color="tertiary"),
                    rich, selectable, status)
    icons = Control("row", *[Control("icon", name=name, size=32, color=color)
                             for name, color in (("favorite", "red"), ("home", "primary"),
                                                 ("cupertino_heart", "pink"),
                                                 ("cupertino_settings", None))])
    broken = Control("image", Control("text", value="(missing image)", role="error_content"),
                     src="http://127.0.0.1:9/missing.png", width=120, height=60)
    images = Control("row",
                     Control("image", src="star.svg", width=48, height=48, color="primary"),
                     Control("image", src=os.path.join(HERE, "assets", "star.svg"), width=48),
                     Control("image", srcBase64=PNG_BASE64, width=48, height=48,
                             filterQuality="none"),
                     Control("image", srcBase64=base64.b64encode(STAR_SVG.encode()).decode(),
                             width=48, color="#ffa000"),
                     Control("image", src=STAR_SVG, width=48),
                     Control("image", src=NETWORK_IMAGE, width=150, height=100, fit="cover",
                             borderRadius=12),
                     broken)
    avatars = Control("row",
                      Control("circleavatar", Control("text", value="AB", role="content")),
                      Control("circleavatar", Control("icon", name="person", role="content"),
                              radius=30, bgColor="amber"),
                      Control("circleavatar", foregroundImageSrc=NETWORK_IMAGE, radius=30))
    session.page.set(title="Gallery")
    session.page.add(Control("view", texts, icons, images, avatars, route="/", padding=16))


if __name__ == "__main__":
    vanu_kit.run(on_session)
