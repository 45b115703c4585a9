"""A stand-in for the shell in tests: registers, sends events and reads server messages.

The framed client reads frames with its own code (not the kit's), so that the kit's framing
is checked against an independent reader; the WebSocket client is Debian's websockets.
"""

import asyncio
import json
import struct

import websockets.client

TIMEOUT = 5.0


def register_payload(route="/", session_id="", **overrides):
    payload = {
        "pageName": "", "pageRoute": route, "pageWidth": "800.0", "pageHeight": "600.0",
        "windowWidth": "", "windowHeight": "", "windowTop": "", "windowLeft": "",
        "isPWA": "false", "isWeb": "false", "isDebug": "false", "platform": "linux",
        "platformBrightness": "light",
        "media": '{"padding":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0}}',
        "sessionId": session_id,
    }
    payload.update(overrides)
    return payload


class ShellClient:
    """The messages a shell sends, over any transport."""

    async def send(self, action, payload):
        await self.send_text(json.dumps({"action": action, "payload": payload},
                                        separators=(",", ":"), ensure_ascii=False))

    async def receive(self):
        return json.loads(await asyncio.wait_for(self.receive_text(), TIMEOUT))

    async def register(self, route="/", session_id="", **overrides):
        """Register and return the answer's payload."""
        await self.send("registerWebClient", register_payload(route, session_id, **overrides))
        answer = await self.receive()
        assert answer["action"] == "registerWebClient", answer
        return answer["payload"]

    async def event(self, target, name, data=None):
        await self.send("pageEventFromWeb",
                        {"eventTarget": target, "eventName": name, "eventData": data})

    async def update_props(self, *props):
        await self.send("updateControlProps", {"props": list(props)})

    async def answer_method(self, method_id, result=None, error=None):
        data = json.dumps({"method_id": method_id, "result": result, "error": error},
                          separators=(",", ":"))
        await self.event("page", "invoke_method_result", data)


class FramedShell(ShellClient):
    """Length-prefixed frames over TCP or a Unix-domain socket."""

    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer

    @classmethod
    async def tcp(cls, port, host="127.0.0.1"):
        return cls(*await asyncio.open_connection(host, port))

    @classmethod
    async def unix(cls, path):
        return cls(*await asyncio.open_unix_connection(path))

    async def send_text(self, text):
        await self.send_bytes(struct.pack(">I", len(text.encode())) + text.encode())

    async def send_bytes(self, data):
        self.writer.write(data)
        await self.writer.drain()

    async def receive_text(self):
        (length,) = struct.unpack(">I", await self.reader.readexactly(4))
        return (await self.reader.readexactly(length)).decode("utf-8")

    async def at_end(self):
        """True when the server closed the connection."""
        return await asyncio.wait_for(self.reader.read(1), TIMEOUT) == b""

    async def close(self):
        self.writer.close()
        await self.writer.wait_closed()


class WebSocketShell(ShellClient):
    """Text messages over a WebSocket."""

    def __init__(self, socket):
        self.socket = socket

    @classmethod
    async def open(cls, url):
        return cls(await websockets.client.connect(url))

    async def send_text(self, text):
        await self.socket.send(text)

    async def receive_text(self):
        return await self.socket.recv()

    async def close(self):
        await self.socket.close()
