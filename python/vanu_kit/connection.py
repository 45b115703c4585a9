"""Connections to one shell: message texts in and out, whatever carries them."""

import asyncio
import logging

from . import websocket
from .framing import FrameError, FrameReader, encode_frame

log = logging.getLogger("vanu_kit")

_READ_CHUNK = 64 * 1024
_LINGER_SECONDS = 1.0
_HANDSHAKE_SECONDS = 10.0  # a client that opens a socket and says nothing is let go


class Connection:
    """One connected shell. ``send`` queues a message text; ``messages()`` yields the texts
    the shell sends until the connection ends. ``close()`` ends it from this side."""

    def __init__(self, writer):
        self._writer = writer
        self._ending = False  # set once nothing more may be written
        self.tap = None  # called with every text sent, when set
        peer = writer.get_extra_info("peername")
        self.peer = f"{peer[0]}:{peer[1]}" if isinstance(peer, tuple) else (peer or "unix socket")

    @property
    def closed(self):
        """Whether nothing more can be sent (closed by either side)."""
        return self._ending or self._writer.is_closing()

    def send(self, text):
        """Queue one message text; dropped when the connection is closed."""
        if self.tap is not None and not self.closed:
            self.tap(text)
        self._write_raw(self._frame(text))

    def _write_raw(self, data):
        if not self.closed:
            self._writer.write(data)

    async def drain(self):
        """Wait until the queued data has gone out (or the connection broke)."""
        try:
            await self._writer.drain()
        except ConnectionError:
            pass

    def close(self):
        """End the connection from this side; what is queued still goes out first."""
        self._writer.close()

    def _frame(self, text):
        raise NotImplementedError

    async def messages(self):
        """Yield the message texts the shell sends, until the connection ends."""
        raise NotImplementedError
        yield  # pragma: no cover


class FramedConnection(Connection):
    """Length-prefixed frames over a TCP or Unix-domain stream."""

    def __init__(self, reader, writer, max_message):
        super().__init__(writer)
        self._reader = reader
        self._frames = FrameReader(max_message)

    def _frame(self, text):
        return encode_frame(text)

    async def messages(self):
        """Yield each frame's text; a frame over the size limit ends the connection, a body
        that is not UTF-8 is dropped."""
        while True:
            try:
                chunk = await self._reader.read(_READ_CHUNK)
            except ConnectionError as error:
                log.info("Connection %s failed: %s", self.peer, error)
                return
            if not chunk:
                return
            try:
                bodies = self._frames.feed(chunk)
            except FrameError as error:
                log.warning("Closing %s: %s", self.peer, error)
                self.close()
                return
            for body in bodies:
                try:
                    yield body.decode("utf-8")
                except UnicodeDecodeError:
                    log.warning("Dropped a message from %s that is not UTF-8", self.peer)


class WebSocketConnection(Connection):
    """Text messages over a WebSocket whose handshake is done."""

    def __init__(self, reader, writer, max_message):
        super().__init__(writer)
        self._reader = reader
        self._messages = websocket.MessageReader(reader, self._write_raw, max_message)

    def _frame(self, text):
        return websocket.encode_frame(websocket.OP_TEXT, text.encode("utf-8"))

    def close(self):
        """Send a normal close frame, then end the connection."""
        self._write_raw(websocket.close_frame(websocket.CLOSE_NORMAL))
        super().close()

    async def messages(self):
        """Yield each text message until the close handshake (or a protocol fault) ends it."""
        while True:
            try:
                yield await self._messages.read_message()
            except websocket.WebSocketClosed as closed:
                log.info("WebSocket %s closed: %s", self.peer, closed)
                self._ending = True  # the close frame went out
                await self._linger()
                super().close()
                return

    async def _linger(self):
        # Closing with unread data makes the system reset the connection, which can destroy
        # the close frame just sent: end our side, then read what is left for a moment.
        try:
            if self._writer.can_write_eof() and not self._writer.is_closing():
                self._writer.write_eof()
            await asyncio.wait_for(self._discard(), _LINGER_SECONDS)
        except (asyncio.TimeoutError, ConnectionError, OSError):
            pass

    async def _discard(self):
        while await self._reader.read(_READ_CHUNK):
            pass


async def open_websocket(reader, writer, path, allowed_origins, max_message):
    """Run the opening handshake; return a ``WebSocketConnection`` or None when refused."""
    try:
        key = await asyncio.wait_for(websocket.read_handshake(reader, path, allowed_origins),
                                     _HANDSHAKE_SECONDS)
    except websocket.HandshakeError as error:
        log.warning("Refused a WebSocket request: %s", error)
        writer.write(websocket.refusal_response(error))
        await _close_quietly(writer)
        return None
    except (asyncio.IncompleteReadError, asyncio.TimeoutError, ConnectionError):
        await _close_quietly(writer)
        return None
    writer.write(websocket.handshake_response(key))
    return WebSocketConnection(reader, writer, max_message)


async def _close_quietly(writer):
    writer.close()
    try:
        await writer.wait_closed()
    except ConnectionError:
        pass
