"""vanu_kit: a small asyncio server kit for Vanu shell apps, standard library only.

An app describes its user interface as a tree of ``Control`` objects under ``session.page``
and changes it while it runs; the kit keeps the tree, sends every change to the shell and
hands the shell's events to handlers::

    from vanu_kit import Control, run

    def on_session(session):
        label = Control("text", value="Hello")
        session.page.add(Control("view", label, route="/"))
        session.page.on("resized", lambda event: label.set(value=event.data))

    run(on_session)

Shells connect over TCP or Unix-domain sockets (length-prefixed frames) or WebSocket.
"""

from .app import App, run
from .attributes import attr_text
from .control import Control
from .events import Event
from .page_methods import ClientStorage, MethodError
from .session import PropsChange, Session

__all__ = ["App", "ClientStorage", "Control", "Event", "MethodError", "PropsChange", "Session",
           "attr_text", "run"]
