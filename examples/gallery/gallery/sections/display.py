"""Icons from both tables, images from every source, circle avatars."""

import base64
import os

from vanu_kit import Control

from gallery.sections.common import demo, label, tip

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

MATERIAL_ICONS = ["home", "favorite", "settings", "search", "delete_outlined",
                  "star_rounded", "cloud_sharp", "zoom_in_map"]
IOS_ICONS = ["cupertino_heart", "cupertino_share", "cupertino_left_chevron",
             "cupertino_bell", "cupertino_gear"]


def _svg_base64():
    with open(os.path.join(ASSETS, "logo.svg"), "rb") as svg:
        return base64.b64encode(svg.read()).decode("ascii")


def build(gallery):
    log = gallery.log
    material = Control("row", *[Control("icon", name=name, size=32, color="primary",
                                        tooltip=tip(name)) for name in MATERIAL_ICONS],
                       spacing=12, wrap=True)
    ios = Control("row", *[Control("icon", name=name, size=32, color="tertiary",
                                   tooltip=tip(name)) for name in IOS_ICONS],
                  spacing=12, wrap=True)

    broken = log.watch(
        Control("image", Control("text", value="This image failed to load", color="error",
                                 role="error_content"),
                src="https://127.0.0.1:9/missing.png", width=160, height=100),
        "imageError")
    images = Control(
        "row",
        Control("column", Control("image", src="landscape.png", width=160, height=100,
                                  fit="cover", borderRadius=12), label("asset PNG, cover")),
        Control("column", Control("image", src="logo.svg", width=100, height=100),
                label("asset SVG")),
        Control("column", Control("image", src="logo.svg", width=100, height=100,
                                  color="pink"), label("SVG tinted")),
        Control("column", Control("image", srcBase64=_svg_base64(), width=100, height=100),
                label("Base64 SVG")),
        Control("column", Control("image", src="landscape.png", width=160, height=100,
                                  repeat="repeat", fit="none"), label("repeat")),
        Control("column", broken, label("broken source: error content")),
        spacing=16, wrap=True, runSpacing=16)

    avatars = Control(
        "row",
        Control("circleavatar", Control("text", value="AB", role="content"), radius=28),
        Control("circleavatar", Control("icon", name="person", role="content"),
                bgColor="tertiaryContainer", color="onTertiaryContainer", radius=28),
        log.watch(Control("circleavatar", foregroundImageSrc="landscape.png", radius=28),
                  "imageError"),
        Control("circleavatar", Control("text", value="min", role="content"), minRadius=14,
                maxRadius=18),
        spacing=16)

    return [
        demo("Material icons", material, note="names with _outlined, _rounded, _sharp styles"),
        demo("iOS icons", ios, note="names that start with cupertino_"),
        demo("Images", images,
             note="assets, SVG (tinted), Base64, repeat, and an error_content child"),
        demo("Circle avatars", avatars, note="initials, icons, images, radius limits"),
    ]
