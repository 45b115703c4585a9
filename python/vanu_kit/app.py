"""The server: listens for shells, registers them into sessions and routes their messages."""

import asyncio
import inspect
import logging
import os
import secrets
import stat

from . import messages
from .address import format_address, parse_address
from .connection import FramedConnection, open_websocket
from .framing import DEFAULT_MAX_FRAME
from .session import Session

log = logging.getLogger("vanu_kit")

DEFAULT_PORT = 8550


class App:
    """A Vanu app server: every shell that registers gets a session built by ``on_session``.

    ``on_session(session)`` (a plain or coroutine function) builds the page of a new session,
    typically by adding a view to ``session.page`` and wiring event handlers; ``session.route``
    and ``session.client`` already tell what the shell registered with. It runs before
    the shell gets its tree, so it must not wait for method calls. When it fails, the shell is
    refused with an error naming the exception's type (the log holds the details).

    A session whose shell stays away longer than ``session_timeout`` seconds ends (None: never).
    ``trace(direction, text)``, when given, sees every message text: direction "in" for what a
    shell sent, "out" for what the server sent, and "open" / "close" with the peer's address
    when a shell connects or leaves (``trace=print`` shows the whole conversation).
    One app can listen on several addresses at once: ``start_tcp``, ``start_unix`` and
    ``start_websocket``.
    """

    def __init__(self, on_session, *, session_timeout=600.0, max_message=DEFAULT_MAX_FRAME,
                 trace=None):
        self.sessions = {}
        """The live sessions by id."""
        self._on_session = on_session
        self._session_timeout = session_timeout
        self._max_message = max_message
        self._trace = trace or _no_trace
        self._servers = []
        self._connections = set()

    async def start(self, address):
        """Listen at an address in the shell's forms; return the address a shell should use.

        "tcp://HOST:PORT" serves TCP, "http://HOST:PORT/PATH" WebSocket at PATH + "ws",
        anything else is a Unix-domain socket path. Port 0 picks a free port, which the
        returned address holds.
        """
        parsed = parse_address(address)
        if parsed.kind == "unix":
            await self.start_unix(parsed.path)
            return parsed.path
        if parsed.kind == "tcp":
            server = await self.start_tcp(parsed.host, parsed.port)
        else:
            server = await self.start_websocket(parsed.host, parsed.port, path=parsed.path)
        return format_address(parsed, server.sockets[0].getsockname()[1])

    async def start_tcp(self, host="127.0.0.1", port=0):
        """Listen for shells on a TCP port (length-prefixed frames); returns the server.

        Port 0 picks a free port: read it from ``server.sockets[0].getsockname()``.
        """
        server = await asyncio.start_server(self._serve_stream, host, port)
        self._servers.append(server)
        return server

    async def start_unix(self, path):
        """Listen for shells on a Unix-domain socket at ``path``; returns the server.

        A stale socket file at ``path`` is replaced; any other file is left alone (error).
        The socket is made accessible to its owner only.
        """
        try:
            if stat.S_ISSOCK(os.lstat(path).st_mode):
                os.unlink(path)
        except FileNotFoundError:
            pass
        old_umask = os.umask(0o177)
        try:
            server = await asyncio.start_unix_server(self._serve_stream, path)
        finally:
            os.umask(old_umask)
        self._servers.append(server)
        return server

    async def start_websocket(self, host="127.0.0.1", port=0, *, path="/ws",
                              allowed_origins=()):
        """Listen for shells over WebSocket at ``ws://host:port`` + ``path``; returns the server.

        Requests from browser pages (with an "Origin" header) are refused unless their origin
        is in ``allowed_origins``.
        """
        origins = frozenset(allowed_origins)

        async def serve(reader, writer):
            connection = await open_websocket(reader, writer, path, origins, self._max_message)
            if connection is not None:
                await self._serve(connection)

        server = await asyncio.start_server(serve, host, port)
        self._servers.append(server)
        return server

    def drop_connections(self):
        """Close every shell connection; the shells reconnect and get their sessions back."""
        for connection in list(self._connections):
            connection.close()

    async def close(self):
        """Stop listening, drop every connection and end every session."""
        for server in self._servers:
            server.close()
        self.drop_connections()
        for server in self._servers:
            await server.wait_closed()
        self._servers.clear()
        for session in list(self.sessions.values()):
            self._end_session(session)

    async def _serve_stream(self, reader, writer):
        await self._serve(FramedConnection(reader, writer, self._max_message))

    async def _serve(self, connection):
        self._connections.add(connection)
        log.info("Shell connected: %s", connection.peer)
        self._trace("open", connection.peer)
        connection.tap = lambda text: self._trace("out", text)
        session = None
        try:
            async for text in connection.messages():
                self._trace("in", text)
                try:
                    message = messages.decode(text)
                except messages.ProtocolError as error:
                    log.warning("Dropped a message from %s: %s", connection.peer, error)
                    continue
                if isinstance(message, messages.RegisterRequest):
                    session = await self._register(connection, message, session)
                elif session is None:
                    log.warning("Dropped a message from %s before registration", connection.peer)
                else:
                    session._receive(message)
        finally:
            self._connections.discard(connection)
            if session is not None:
                session._detach(connection, self._session_timeout, self._end_session)
            connection.close()
            log.info("Shell left: %s", connection.peer)
            self._trace("close", connection.peer)

    async def _register(self, connection, request, current):
        session = self.sessions.get(request.session_id) if request.session_id else None
        if session is None:
            session = Session(secrets.token_hex(16))
            session._record_registration(request)  # the builder may look at the route
            try:
                built = self._on_session(session)
                if inspect.isawaitable(built):
                    await built
            except Exception as error:
                log.exception("Building a session failed")
                session._close()
                # The details go to the log only: an exception's text may hold secrets.
                connection.send(messages.encode(messages.register_response(
                    None, None, error=f"The app could not start a session "
                                      f"({type(error).__name__}); its log has the details.")))
                return current
            self.sessions[session.id] = session
        if current is not None and current is not session:
            current._detach(connection, self._session_timeout, self._end_session)
        if session._connection is not None and session._connection is not connection:
            # The same session opened from a new connection: the old one is stale.
            old = session._connection
            session._detach(old, None, None)
            old.close()
        session._attach(connection, request)
        return session

    def _end_session(self, session):
        self.sessions.pop(session.id, None)
        session._close()


def _no_trace(direction, text):
    pass


def run(on_session, *, host="127.0.0.1", port=None, **options):
    """Serve ``on_session`` on TCP until interrupted: the usual ``main`` of an app.

    The port is ``port``, else the environment's ``VANU_SERVER_PORT`` (set by the shell that
    runs the app), else 8550. Other keyword arguments go to ``App``.
    """
    if port is None:
        port = int(os.environ.get("VANU_SERVER_PORT", DEFAULT_PORT))

    async def main():
        app = App(on_session, **options)
        server = await app.start_tcp(host, port)
        log.info("Serving on %s:%s", host, port)
        try:
            await server.serve_forever()
        finally:
            await app.close()

    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
