"""The sections of the gallery, in the order of the home view."""

from dataclasses import dataclass
from typing import Callable, Optional

from gallery.sections import (buttons, canvas, charts, date_time_pickers, display, gestures,
                              inputs, layout, lists, markdown, menus, navigation, overlays,
                              pickers, progress, scale, scrolling, services, settings, sliders,
                              tables, text, toggles)


@dataclass(frozen=True)
class Section:
    title: str
    icon: str
    summary: str
    build: Callable  # build(gallery) -> list of controls
    # view_parts(gallery) -> (controls, attributes) the section's view holds besides its
    # content: bars and buttons that frame the whole view.
    view_parts: Optional[Callable] = None


SECTIONS = {
    "layout": Section("Layout", "dashboard", "Containers, rows, columns, stacks, cards, "
                      "responsive rows and dividers.", layout.build),
    "lists": Section("Lists", "list", "100,000 rows built as they scroll in, a grid of "
                     "pictures, a list sorted by dragging.", lists.build),
    "scrolling": Section("Scrolling", "swap_vert", "Scroll modes and bars, scroll requests "
                         "from the server, scroll events.", scrolling.build),
    "text": Section("Text", "text_fields", "Text styles, rich text with clickable spans, "
                    "selectable text.", text.build),
    "display": Section("Icons and images", "image", "Icons from both tables, images from "
                       "every source, avatars.", display.build),
    "buttons": Section("Buttons", "smart_button", "Every button kind, chips and segmented "
                       "buttons.", buttons.build),
    "toggles": Section("Toggles", "toggle_on", "Checkboxes, radio groups and switches, "
                       "Material and iOS-style.", toggles.build),
    "sliders": Section("Sliders", "linear_scale", "Sliders continuous and stepped, range sliders, "
                       "iOS-style sliders.", sliders.build),
    "pickers": Section("Wheel pickers", "event", "iOS wheels for items, durations, dates "
                       "and times.", pickers.build),
    "pickerdialogs": Section("Date and time pickers", "calendar_month", "The Material date "
                             "and time picker dialogs.", date_time_pickers.build),
    "settings": Section("Settings", "tune", "List tiles that toggle their switches, "
                        "expansion tiles and panels.", settings.build),
    "tables": Section("Tables", "table_chart", "A data table to sort and select, and one of "
                      "10,000 rows built as they scroll in.", tables.build),
    "overlays": Section("Dialogs and messages", "chat_bubble", "Alert dialogs, bottom sheets, "
                        "snack bars and banners, Material and iOS-style.", overlays.build),
    "menus": Section("Menus", "menu", "A menu bar with cascading menus, a popup menu, the "
                     "iOS-style action sheet and context menu.", menus.build),
    "inputs": Section("Text fields", "keyboard", "Material and iOS-style text fields, "
                      "filters, passwords.", inputs.build),
    "progress": Section("Progress", "hourglass_empty", "Progress bars, rings and activity "
                        "indicators, animations.", progress.build),
    "navigation": Section("Navigation", "explore", "Navigation bars, the iOS tab bar, "
                          "navigation rails, tabs and the bottom app bar.", navigation.build,
                          navigation.view_parts),
    "canvas": Section("Canvas", "brush", "Shapes, paints, gradients, dashes and text drawn "
                      "on a canvas.", canvas.build),
    "charts": Section("Charts", "show_chart", "Line, bar and pie charts: axes, grid, "
                      "tooltips, a live feed from the server, chart events.", charts.build),
    "gestures": Section("Gestures", "touch_app", "A drawing pad, taps and hover, wheel and "
                        "pinch, events that pass through.", gestures.build),
    "markdown": Section("Markdown", "article", "A README with headings, lists, a table, "
                        "an image and code in three languages in a chosen theme.",
                        markdown.build),
    "services": Section("Window and services", "settings", "Window attributes, haptics, "
                        "file picking, announcements.", services.build),
    "scale": Section("Scale", "speed", "10,000 controls with live updates.", scale.build),
}
