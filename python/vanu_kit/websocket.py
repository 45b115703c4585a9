"""The server side of the WebSocket protocol (RFC 6455) over asyncio streams.

Only what the shell needs: the opening handshake on one path, text messages (fragmented or
not), ping and pong, and the closing handshake. No extensions and no subprotocols.
"""

import asyncio
import base64
import hashlib
import struct

_GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
_MAX_REQUEST_HEAD = 16 * 1024

OP_CONTINUATION, OP_TEXT, OP_BINARY = 0x0, 0x1, 0x2
OP_CLOSE, OP_PING, OP_PONG = 0x8, 0x9, 0xA
_CONTROL_OPS = (OP_CLOSE, OP_PING, OP_PONG)
_DATA_OPS = (OP_CONTINUATION, OP_TEXT, OP_BINARY)

CLOSE_NORMAL = 1000
CLOSE_PROTOCOL_ERROR = 1002
CLOSE_UNSUPPORTED_DATA = 1003
CLOSE_NO_STATUS = 1005
CLOSE_INVALID_DATA = 1007
CLOSE_TOO_BIG = 1009


class HandshakeError(Exception):
    """A request that does not open a WebSocket; ``status`` is the HTTP answer to give."""

    def __init__(self, status, reason, headers=()):
        super().__init__(f"{status} {reason}")
        self.status, self.reason, self.headers = status, reason, tuple(headers)


class WebSocketClosed(Exception):
    """The connection ended; ``code`` is the close code sent to the peer."""

    def __init__(self, code, reason=""):
        super().__init__(f"WebSocket closed ({code}) {reason}".rstrip())
        self.code, self.reason = code, reason


def accept_key(key):
    """The "Sec-WebSocket-Accept" value for a "Sec-WebSocket-Key"."""
    return base64.b64encode(hashlib.sha1(key.encode("ascii") + _GUID).digest()).decode("ascii")


def encode_frame(opcode, payload, *, fin=True, mask=None):
    """One frame; servers send unmasked frames, ``mask`` (4 bytes) is for tests acting as client."""
    length = len(payload)
    head = bytes([(0x80 if fin else 0) | opcode])
    mask_bit = 0x80 if mask is not None else 0
    if length < 126:
        head += bytes([mask_bit | length])
    elif length < 1 << 16:
        head += bytes([mask_bit | 126]) + struct.pack(">H", length)
    else:
        head += bytes([mask_bit | 127]) + struct.pack(">Q", length)
    if mask is None:
        return head + payload
    return head + mask + apply_mask(payload, mask)


def apply_mask(data, mask):
    """XOR ``data`` with the 4-byte ``mask`` repeated (masking and unmasking are the same)."""
    if not data:
        return b""
    repeated = (mask * (len(data) // 4 + 1))[: len(data)]
    value = int.from_bytes(data, "big") ^ int.from_bytes(repeated, "big")
    return value.to_bytes(len(data), "big")


async def read_handshake(reader, path, allowed_origins):
    """Read the opening request and return the "Sec-WebSocket-Key"; raise ``HandshakeError``.

    A request that carries an "Origin" header comes from a browser page; it is refused unless
    that origin is listed in ``allowed_origins``, so that no web site can drive the app.
    """
    try:
        head = await reader.readuntil(b"\r\n\r\n")
    except asyncio.LimitOverrunError:
        raise HandshakeError(431, "Request Header Fields Too Large") from None
    if len(head) > _MAX_REQUEST_HEAD:
        raise HandshakeError(431, "Request Header Fields Too Large")
    lines = head.decode("latin-1").split("\r\n")
    parts = lines[0].split(" ")
    if len(parts) != 3 or parts[0] != "GET" or not parts[2].startswith("HTTP/1."):
        raise HandshakeError(400, "Bad Request")
    headers = {}
    for line in lines[1:]:
        if not line:
            continue
        name, sep, value = line.partition(":")
        if not sep:
            raise HandshakeError(400, "Bad Request")
        name = name.strip().lower()
        headers[name] = f"{headers[name]}, {value.strip()}" if name in headers else value.strip()
    if parts[1].split("?", 1)[0] != path:
        raise HandshakeError(404, "Not Found")
    origin = headers.get("origin")
    if origin is not None and origin not in allowed_origins:
        raise HandshakeError(403, "Forbidden")
    if "websocket" not in _tokens(headers.get("upgrade")) or "upgrade" not in _tokens(
            headers.get("connection")):
        raise HandshakeError(400, "Bad Request")
    if headers.get("sec-websocket-version") != "13":
        raise HandshakeError(426, "Upgrade Required", [("Sec-WebSocket-Version", "13")])
    key = headers.get("sec-websocket-key", "")
    try:
        if len(base64.b64decode(key, validate=True)) != 16:
            raise ValueError
    except ValueError:
        raise HandshakeError(400, "Bad Request") from None
    return key


def handshake_response(key):
    """The "101 Switching Protocols" answer for an accepted key."""
    return ("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            f"Sec-WebSocket-Accept: {accept_key(key)}\r\n\r\n").encode("ascii")


def refusal_response(error):
    """The HTTP answer for a refused request."""
    extra = "".join(f"{name}: {value}\r\n" for name, value in error.headers)
    return (f"HTTP/1.1 {error.status} {error.reason}\r\n{extra}"
            "Content-Length: 0\r\nConnection: close\r\n\r\n").encode("ascii")


def _tokens(value):
    return {token.strip().lower() for token in (value or "").split(",")}


class MessageReader:
    """Reads whole text messages from a client, answering pings and the close handshake.

    ``send_raw(bytes)`` writes to the peer. ``read_message()`` returns the next text, or
    raises ``WebSocketClosed`` once the connection is over (after answering the peer's close,
    or after sending a close for a protocol fault).
    """

    def __init__(self, reader, send_raw, max_message):
        self._reader = reader
        self._send_raw = send_raw
        self._max_message = max_message

    async def read_message(self):
        """The next whole text message (fragments joined, control frames answered)."""
        fragments, opcode, size = [], None, 0
        while True:
            fin, frame_op, payload = await self._read_frame()
            if frame_op in _CONTROL_OPS:
                self._answer_control(frame_op, payload)
                continue
            if frame_op == OP_CONTINUATION:
                if opcode is None:
                    self._fail(CLOSE_PROTOCOL_ERROR, "continuation without a message")
            elif opcode is not None:
                self._fail(CLOSE_PROTOCOL_ERROR, "new message inside a fragmented one")
            else:
                opcode = frame_op
            size += len(payload)
            if size > self._max_message:
                self._fail(CLOSE_TOO_BIG, "message too big")
            fragments.append(payload)
            if not fin:
                continue
            if opcode == OP_BINARY:
                self._fail(CLOSE_UNSUPPORTED_DATA, "only text messages are spoken here")
            try:
                return b"".join(fragments).decode("utf-8")
            except UnicodeDecodeError:
                self._fail(CLOSE_INVALID_DATA, "text is not UTF-8")

    async def _read_frame(self):
        try:
            first, second = await self._reader.readexactly(2)
            length = second & 0x7F
            if length == 126:
                (length,) = struct.unpack(">H", await self._reader.readexactly(2))
            elif length == 127:
                (length,) = struct.unpack(">Q", await self._reader.readexactly(8))
            fin, opcode = bool(first & 0x80), first & 0x0F
            if first & 0x70:
                self._fail(CLOSE_PROTOCOL_ERROR, "reserved bits set")
            if opcode not in _CONTROL_OPS and opcode not in _DATA_OPS:
                self._fail(CLOSE_PROTOCOL_ERROR, f"unknown opcode {opcode}")
            if not second & 0x80:
                self._fail(CLOSE_PROTOCOL_ERROR, "client frames must be masked")
            if opcode in _CONTROL_OPS and (not fin or length > 125):
                self._fail(CLOSE_PROTOCOL_ERROR, "bad control frame")
            if length > self._max_message:
                self._fail(CLOSE_TOO_BIG, "message too big")
            mask = await self._reader.readexactly(4)
            payload = apply_mask(await self._reader.readexactly(length), mask)
        except (asyncio.IncompleteReadError, ConnectionError):
            raise WebSocketClosed(CLOSE_NO_STATUS, "stream ended") from None
        return fin, opcode, payload

    def _answer_control(self, opcode, payload):
        if opcode == OP_PING:
            self._send_raw(encode_frame(OP_PONG, payload))
        elif opcode == OP_CLOSE:
            if len(payload) == 1:
                self._fail(CLOSE_PROTOCOL_ERROR, "bad close frame")
            code = struct.unpack(">H", payload[:2])[0] if payload else CLOSE_NORMAL
            if not _sendable_close_code(code):
                self._fail(CLOSE_PROTOCOL_ERROR, f"close code {code} is not allowed")
            self._send_raw(encode_frame(OP_CLOSE, struct.pack(">H", code) if payload else b""))
            raise WebSocketClosed(code, payload[2:].decode("utf-8", "replace"))

    def _fail(self, code, reason):
        self._send_raw(close_frame(code, reason))
        raise WebSocketClosed(code, reason)


def _sendable_close_code(code):
    return 1000 <= code <= 1003 or 1007 <= code <= 1011 or 3000 <= code <= 4999


def close_frame(code, reason=""):
    """A close frame with a status code and a short reason."""
    return encode_frame(OP_CLOSE, struct.pack(">H", code) + reason.encode("utf-8")[:120])
