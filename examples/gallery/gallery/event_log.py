"""The event log panel: the latest events of the session, newest first."""

from vanu_kit import Control

MAX_ENTRIES = 12


class EventLog:
    """Keeps the recent events and the panel that shows them.

    A section view asks for `panel()` each time it is built; only the latest panel is live.
    """

    def __init__(self):
        self._entries = []
        self._column = None

    def record(self, event):
        """A handler for any control event: `control.on("click", log.record)`."""
        data = "" if event.data in (None, "") else f" {event.data}"
        self.add(f"{event.target}: {event.name}{data}")

    def add(self, line):
        self._entries.insert(0, line)
        del self._entries[MAX_ENTRIES:]
        if self._column is not None and self._column.session is not None:
            self._column.replace_children(*self._lines())

    def watch(self, control, *event_names):
        """Logs these events of `control` and returns it, for use inside a tree."""
        for name in event_names:
            control.on(name, self.record)
        return control

    def panel(self):
        self._column = Control("column", *self._lines(), spacing=4)
        return Control(
            "container",
            Control("column",
                    Control("text", value="Event log", theme_style="titleSmall"),
                    Control("divider"),
                    self._column,
                    spacing=8, role="content"),
            width=280, padding=12, bgColor="surfaceVariant",
            borderRadius=12)

    def _lines(self):
        if not self._entries:
            return [Control("text", value="Events appear here.", theme_style="bodySmall",
                            italic=True)]
        return [Control("text", value=line, theme_style="bodySmall") for line in self._entries]
