"""Server addresses in the forms the shell connects to.

"tcp://HOST:PORT" is a TCP port with length-prefixed frames, "http://HOST:PORT/PATH" a
WebSocket at PATH + "ws" (so "http://127.0.0.1:8550" is ws://127.0.0.1:8550/ws), and any
other address the path of a Unix-domain socket.
"""

from dataclasses import dataclass
from urllib.parse import urlsplit


@dataclass(frozen=True)
class Address:
    """A parsed address: ``kind`` is "tcp", "websocket" or "unix"."""

    kind: str
    host: str = ""
    port: int = 0
    path: str = ""  # the socket path, or the WebSocket endpoint path


def parse_address(address):
    """Read an address; raises ValueError for a form the kit does not serve."""
    if address.startswith(("tcp://", "http://")):
        parts = urlsplit(address)
        try:
            port = parts.port
        except ValueError:
            raise ValueError(f"bad port in {address!r}") from None
        if not parts.hostname or port is None:
            raise ValueError(f"{address!r} needs a host and a port")
        if parts.scheme == "tcp":
            return Address("tcp", parts.hostname, port)
        return Address("websocket", parts.hostname, port, websocket_path(parts.path))
    if address.startswith("https://"):
        raise ValueError("the kit serves no TLS: put a TLS proxy in front of a WebSocket")
    if not address:
        raise ValueError("an empty address")
    return Address("unix", path=address)


def websocket_path(page_path):
    """The WebSocket endpoint of a page path: "" -> "/ws", "/app/" -> "/app/ws"."""
    path = page_path[1:] if page_path.startswith("/") else page_path
    path = path[:-1] if path.endswith("/") else path
    return "/" + (path + "/" if path else "") + "ws"


def format_address(parsed, port=None):
    """The text a shell connects to, with ``port`` in place of the parsed one (for port 0)."""
    port = parsed.port if port is None else port
    host = f"[{parsed.host}]" if ":" in parsed.host else parsed.host
    if parsed.kind == "tcp":
        return f"tcp://{host}:{port}"
    if parsed.kind == "websocket":
        return f"http://{host}:{port}{parsed.path[:-2]}"
    return parsed.path
