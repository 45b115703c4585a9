"""Events from the shell, and calling their handlers."""

import asyncio
import inspect
import json
import logging
from dataclasses import dataclass

log = logging.getLogger("vanu_kit")


@dataclass(frozen=True)
class Event:
    """One event raised in the shell.

    ``target`` is "page" or a control id; ``control`` the control it names (None when the id
    is unknown); ``name`` the event name ("click", "resized" ...); ``data`` its text or None.
    """

    session: object
    target: str
    name: str
    data: str | None
    control: object = None

    def json(self):
        """The data read as JSON (for events whose data is a JSON text); None without data."""
        return None if self.data in (None, "") else json.loads(self.data)


def call_handler(handler, argument, tasks):
    """Call a plain or coroutine handler. Coroutines run as tasks kept in ``tasks``;
    failures are logged, never raised, so that one handler cannot end a session."""
    try:
        result = handler(argument)
    except Exception:
        log.exception("Handler %r failed", handler)
        return
    if inspect.isawaitable(result):
        task = asyncio.ensure_future(result)
        tasks.add(task)
        task.add_done_callback(lambda done: _finish(done, handler, tasks))


def _finish(task, handler, tasks):
    tasks.discard(task)
    if not task.cancelled() and task.exception() is not None:
        log.error("Handler %r failed", handler, exc_info=task.exception())
