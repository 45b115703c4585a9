"""Pieces every section uses."""

import json

from vanu_kit import Control


def demo(title, *controls, note=None):
    """A card with a heading, an optional note and the demonstrated controls."""
    heading = [Control("text", value=title, theme_style="titleMedium")]
    if note:
        heading.append(Control("text", value=note, theme_style="bodySmall"))
    return Control("card",
                   Control("container", Control("column", *heading, *controls, spacing=12,
                                                 role="content"),
                           padding=16, role="content"),
                   variant="outlined")


def label(text):
    return Control("text", value=text, theme_style="labelMedium")


def swatch(color, text, **attrs):
    """A small colored box with a caption, for layout demonstrations."""
    return Control("container", Control("text", value=text, color="onPrimary", role="content"),
                   bgColor=color, padding=8, borderRadius=6, **attrs)


def tip(text):
    """A tooltip value: tooltips travel as JSON texts, so a plain message is a JSON string."""
    return json.dumps(text)
