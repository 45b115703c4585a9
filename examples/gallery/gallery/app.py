"""The gallery's page: a home view listing the sections, and one section view on top."""

from types import SimpleNamespace

from vanu_kit import Control

from gallery.event_log import EventLog
from gallery.sections import SECTIONS
from gallery.sections.common import tip


class Gallery:
    """One per shell session: keeps the route, the theme mode and the event log."""

    def __init__(self, session, route="/", seed="indigo", dark=False):
        self.session = session
        self.log = EventLog()
        self.dark = dark
        self.theme_buttons = []
        self.section_view = None
        # What follows the section in the route ("/overlays/alert" gives "alert").
        self.route_detail = ""
        self._overlays = {}
        page = session.page
        page.set(title="Vanu gallery", themeMode="dark" if dark else "light",
                 theme={"color_scheme_seed": seed},
                 darkTheme={"color_scheme_seed": seed})
        page.on("route_change", lambda event: self.show(event.data or "/"))
        page.on("view_pop", lambda event: self.show("/"))
        page.on("window_event", self._window_event)
        # The service controls draw nothing; they live in the page's offstage list for the
        # whole session while the section views come and go.
        self.services = SimpleNamespace(
            haptic=Control("hapticfeedback"),
            picker=self.log.watch(Control("filepicker"), "result", "upload"),
            announcer=Control("semanticsservice"))
        self.offstage = Control("offstage", self.services.haptic, self.services.picker,
                                self.services.announcer)
        page.add(self.offstage, self._home())
        self.show(route)

    def show(self, route):
        """Puts the section of `route` on top of the home view ("/" shows the home view)."""
        key, _, detail = route.strip("/").partition("/")
        section = SECTIONS.get(key)
        route = "/" + route.strip("/") if section is not None else "/"
        self.route_detail = detail if section is not None else ""
        with self.session.batch():
            if self.section_view is not None and self.section_view["route"] != route:
                self.section_view.remove()
                self.section_view = None
            if section is not None and self.section_view is None:
                self.section_view = self._section_view(route, section)
                self.session.page.add(self.section_view)
            if self.session.page.get("route") != route:
                self.session.page.set(route=route)

    def set_overlays(self, key, *controls):
        """Puts a section's dialogs, sheets and messages in the page's offstage list, in
        place of the ones the section put there before."""
        for control in self._overlays.pop(key, []):
            if control.session is not None:
                control.remove()
        self._overlays[key] = list(controls)
        self.offstage.add(*controls)

    def _window_event(self, event):
        # Focus comes and goes with every click elsewhere: only the window's own changes are
        # worth a line.
        if event.data not in ("focus", "blur"):
            self.log.record(event)

    def toggle_theme(self, event=None):
        self.dark = not self.dark
        with self.session.batch():
            self.session.page.set(themeMode="dark" if self.dark else "light")
            for button in self.theme_buttons:
                if button.session is not None:
                    button.set(icon=self._theme_icon())
        self.log.add(f"theme: {'dark' if self.dark else 'light'}")

    def _theme_icon(self):
        return "light_mode" if self.dark else "dark_mode"

    def _app_bar(self, title):
        button = Control("iconbutton", role="action", icon=self._theme_icon(),
                         tooltip=tip("Switch light and dark"))
        button.on("click", self.toggle_theme)
        self.theme_buttons = [b for b in self.theme_buttons if b.session is not None]
        self.theme_buttons.append(button)
        return Control("appbar", Control("text", value=title, role="title"), button,
                       role="appbar")

    def _home(self):
        tiles = []
        for key, section in SECTIONS.items():
            tile = Control(
                "container",
                Control("column",
                        Control("icon", name=section.icon, size=32, color="primary"),
                        Control("text", value=section.title, theme_style="titleMedium"),
                        Control("text", value=section.summary, theme_style="bodySmall"),
                        spacing=6, role="content"),
                col={"xs": 12, "sm": 6, "md": 4}, padding=16, borderRadius=16,
                bgColor="surfaceVariant", ink=True, onclick=True)
            tile.on("click", lambda event, key=key: self.show("/" + key))
            tiles.append(tile)
        intro = Control("text", value="Every control the shell draws, grouped by family. "
                                      "Open a section, use its controls, and watch the event "
                                      "log: it shows what reaches the Python server.",
                        theme_style="bodyLarge")
        return Control("view", self._app_bar("Vanu gallery"), intro,
                       Control("responsiverow", *tiles, spacing=12, runSpacing=12),
                       route="/", padding=24, spacing=16, scroll="auto")

    def _section_view(self, route, section):
        content = Control("column", *section.build(self), spacing=20, expand=True)
        parts, attrs = section.view_parts(self) if section.view_parts else ([], {})
        return Control("view", self._app_bar(section.title),
                       Control("row", content, self.log.panel(), spacing=16,
                               verticalAlignment="start"),
                       *parts, route=route, padding=24, scroll="auto", **attrs)
