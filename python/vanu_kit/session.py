"""A session: one shell's view of the app, with its tree, its events and its method calls."""

import asyncio
import itertools
import json
import logging
from dataclasses import dataclass

from . import messages
from .attributes import attr_text
from .events import Event, call_handler
from .page_methods import ClientStorage, MethodError, PageMethods
from .tree import PAGE_ID, ControlTree

log = logging.getLogger("vanu_kit")

INVOKE_METHOD_RESULT = "invoke_method_result"

@dataclass(frozen=True)
class PropsChange:
    """Attribute values that the user changed in the shell (a text field's "value" ...)."""

    session: object
    control: object
    changes: dict


class Session(PageMethods):
    """One shell's session: the control tree under ``page``, events, and method calls.

    A session outlives its connection: when the shell reconnects with the session's id it gets
    the current tree back. Changes made while no shell is connected wait in the tree.
    """

    def __init__(self, session_id):
        self.id = session_id
        self.client = messages.RegisterRequest()
        """What the shell told at its last registration (route, sizes, platform ...)."""
        self.storage = ClientStorage(self)
        """The shell's persistent key-value store."""
        self.closed = False
        self._connection = None
        self._tree = ControlTree(self, self._send_message)
        self._pending = {}
        self._method_ids = itertools.count(1)
        self._tasks = set()
        self._event_handlers = []
        self._props_handlers = []
        self._close_handlers = []
        self._expiry = None

    def __repr__(self):
        return f"Session({self.id!r})"

    @property
    def page(self):
        """The root control (id "page"); add views to it."""
        return self._tree.page

    @property
    def connected(self):
        """Whether a shell is connected and holds the current tree."""
        return self._connection is not None and self._tree.live

    @property
    def route(self):
        """The page's current route: the last one the shell reported or the app set, else
        the route the shell registered with."""
        return self.page.get("route", self.client.page_route)

    def control(self, control_id):
        """The control with this id, or None."""
        return self._tree.get(control_id)

    def batch(self):
        """A context manager: the tree changes made inside go out as one message, applied by
        the shell at once. ``with session.batch(): a.set(...); b.remove()``"""
        return self._tree.batch()

    def go(self, route):
        """Navigate the page to ``route``."""
        self.page.set(route=route)

    # Messages and method calls.

    def send(self, message):
        """Send a message dictionary as it is (see ``vanu_kit.messages``); dropped while no
        shell is connected. Tree changes should go through controls, which keep the tree."""
        self._send_message(message)

    async def flush(self):
        """Wait until what was sent has left the server."""
        if self._connection is not None:
            await self._connection.drain()

    def call_method(self, method_name, arguments=None, *, control=None):
        """Call a method that gives no answer; dropped while no shell is connected."""
        self._send_message(self._method_message(next(self._method_ids), method_name, arguments,
                                                control))

    async def invoke_method(self, method_name, arguments=None, *, control=None, timeout=None):
        """Call a method of the page (or of ``control``) and return its result text (or None).

        Raises ``MethodError`` with the shell's error text, ``ConnectionError`` when no shell
        is connected or it leaves before answering, and ``asyncio.TimeoutError`` after
        ``timeout`` seconds. Arguments are converted to texts like attributes.
        """
        message = self._method_message(next(self._method_ids), method_name, arguments, control)
        if not self.connected:
            raise ConnectionError("no shell is connected")
        method_id = message["payload"]["methodId"]
        future = asyncio.get_running_loop().create_future()
        self._pending[method_id] = future
        try:
            self._send_message(message)
            return await asyncio.wait_for(future, timeout)
        finally:
            self._pending.pop(method_id, None)

    def become_inactive(self, message=""):
        """Tell the shell the app is inactive: it shows its loading page."""
        self._send_message(messages.app_become_inactive(message))

    def become_active(self):
        """Tell the shell the app is active again: it registers again and gets the tree."""
        self._send_message(messages.app_become_active())

    def crash(self, message):
        """Tell the shell the session failed; it shows ``message`` over the page."""
        self._send_message(messages.session_crashed(message))

    # Handlers and tasks.

    def on_event(self, handler):
        """Call ``handler(event)`` for every event of the session, after the control's own."""
        self._event_handlers.append(handler)
        return handler

    def on_props_change(self, handler):
        """Call ``handler(change)`` with a ``PropsChange`` when the user changes attributes."""
        self._props_handlers.append(handler)
        return handler

    def on_close(self, handler):
        """Call ``handler(session)`` when the session ends (its shell stayed away too long)."""
        self._close_handlers.append(handler)
        return handler

    def create_task(self, coroutine):
        """Run ``coroutine`` for as long as the session lives; it is cancelled at the end."""
        task = asyncio.ensure_future(coroutine)
        self._tasks.add(task)
        task.add_done_callback(self._tasks.discard)
        return task

    # Used by the app.

    def _attach(self, connection, request):
        if self._expiry is not None:
            self._expiry.cancel()
            self._expiry = None
        self._tree.live = False
        self._record_registration(request)
        self._connection = connection
        connection.send(messages.encode(messages.register_response(self.id,
                                                                   self._tree.records())))
        self._tree.live = True

    def _record_registration(self, request):
        # Only recorded, not written into the page: the page's "route" and window attributes
        # steer the shell, and a route copied from a registration can be stale by the time the
        # answer arrives (the shell reports later changes itself).
        self.client = request

    def _detach(self, connection, expire_after, on_expired):
        if self._connection is not connection:
            return
        self._connection = None
        self._tree.live = False
        for future in self._pending.values():
            if not future.done():
                future.set_exception(ConnectionError("the shell left before answering"))
        if expire_after is not None:
            self._expiry = asyncio.get_running_loop().call_later(expire_after, on_expired, self)

    def _close(self):
        if self.closed:
            return
        self.closed = True
        if self._expiry is not None:
            self._expiry.cancel()
        for task in list(self._tasks):
            task.cancel()
        for handler in self._close_handlers:
            call_handler(handler, self, self._tasks)

    def _receive(self, message):
        if isinstance(message, messages.PageEvent):
            self._receive_event(message)
        elif isinstance(message, messages.PropsUpdate):
            for control, changes in self._tree.apply_client_props(message.props):
                change = PropsChange(self, control, changes)
                for handler in self._props_handlers:
                    call_handler(handler, change, self._tasks)

    def _receive_event(self, message):
        if message.target == PAGE_ID and message.name == INVOKE_METHOD_RESULT:
            self._receive_method_result(message.data)
            return
        control = self._tree.get(message.target)
        event = Event(self, message.target, message.name, message.data, control)
        for handler in control.handlers(message.name) if control is not None else ():
            call_handler(handler, event, self._tasks)
        for handler in list(self._event_handlers):
            call_handler(handler, event, self._tasks)

    def _receive_method_result(self, data):
        try:
            answer = json.loads(data or "")
            future = self._pending.get(answer.get("method_id"))
        except (ValueError, AttributeError, TypeError):
            log.warning("Dropped a method result that cannot be read: %r", data)
            return
        if future is None or future.done():
            return
        if answer.get("error") is not None:
            future.set_exception(MethodError(answer["error"]))
        else:
            future.set_result(answer.get("result"))

    def _send_message(self, message):
        if self._connection is not None:
            self._connection.send(messages.encode(message))

    def _method_message(self, method_id, method_name, arguments, control):
        if control is not None and control.session is not self:
            raise ValueError(f"{control!r} is not part of this session's tree")
        texts = None
        if arguments is not None:
            texts = {k: attr_text(v) for k, v in arguments.items() if v is not None}
        control_id = "" if control is None else control.id
        return messages.invoke_method(str(method_id), method_name, control_id, texts)
