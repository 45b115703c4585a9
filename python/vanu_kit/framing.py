"""Length-prefixed frames, the message framing over TCP and Unix-domain sockets.

A frame is a 4-byte unsigned big-endian length N followed by N bytes: one message as UTF-8.
"""

import struct

_HEADER = struct.Struct(">I")
HEADER_SIZE = _HEADER.size

# Frames of 2**31 bytes and more are never legitimate; a smaller cap guards the server's memory.
DEFAULT_MAX_FRAME = 256 * 1024 * 1024


class FrameError(ValueError):
    """The peer sent a frame the server will not read; the connection should end."""


def encode_frame(text):
    """One frame holding ``text`` encoded as UTF-8."""
    body = text.encode("utf-8")
    return _HEADER.pack(len(body)) + body


class FrameReader:
    """Cuts a byte stream into frame bodies, whatever the chunks the stream arrives in.

    ``feed(chunk)`` returns the bodies (bytes) completed by the chunk, in order. Empty frames
    yield nothing. A frame longer than ``max_frame`` raises ``FrameError``.
    """

    def __init__(self, max_frame=DEFAULT_MAX_FRAME):
        self._max_frame = max_frame
        self._buffer = bytearray()
        self._expected = None  # None while reading a header

    @property
    def idle(self):
        """True when no partial frame is buffered."""
        return self._expected is None and not self._buffer

    def feed(self, chunk):
        """Take the next bytes of the stream; return the frame bodies they complete."""
        bodies = []
        view = memoryview(chunk)
        while view:
            if self._expected is None:
                taken = min(HEADER_SIZE - len(self._buffer), len(view))
                self._buffer += view[:taken]
                view = view[taken:]
                if len(self._buffer) < HEADER_SIZE:
                    break
                (length,) = _HEADER.unpack(self._buffer)
                self._buffer.clear()
                if length > self._max_frame:
                    raise FrameError(f"frame of {length} bytes exceeds {self._max_frame}")
                if length == 0:
                    continue
                self._expected = length
            taken = min(self._expected - len(self._buffer), len(view))
            self._buffer += view[:taken]
            view = view[taken:]
            if len(self._buffer) == self._expected:
                bodies.append(bytes(self._buffer))
                self._buffer.clear()
                self._expected = None
        return bodies
