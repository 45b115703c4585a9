"""The WebSocket server side at the protocol level, with a raw socket as the client."""

import asyncio
import base64
import json
import os
import struct
import unittest

from vanu_kit import App, Control
from vanu_kit import websocket as ws

from .shell_client import TIMEOUT, register_payload

KEY = base64.b64encode(b"0123456789abcdef").decode()
MASK = b"\x01\x02\x03\x04"


def request(path="/ws", key=KEY, extra=(), version="13"):
    lines = [f"GET {path} HTTP/1.1", "Host: 127.0.0.1", "Upgrade: websocket",
             "Connection: keep-alive, Upgrade", f"Sec-WebSocket-Key: {key}",
             f"Sec-WebSocket-Version: {version}", *extra]
    return ("\r\n".join(lines) + "\r\n\r\n").encode()


def text_frame(text, **options):
    return ws.encode_frame(ws.OP_TEXT, text.encode(), mask=MASK, **options)


class WebSocketProtocolTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        self.app = App(lambda session: session.page.add(Control("view", id="v")))
        server = await self.app.start_websocket("127.0.0.1", 0, path="/app/ws",
                                                allowed_origins=["app://local"])
        self.port = server.sockets[0].getsockname()[1]

    async def asyncTearDown(self):
        await self.app.close()

    async def open(self, handshake):
        reader, writer = await asyncio.open_connection("127.0.0.1", self.port)
        self.addCleanup(writer.close)
        writer.write(handshake)
        head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), TIMEOUT)
        return reader, writer, head.decode()

    async def opened(self, **options):
        reader, writer, head = await self.open(request("/app/ws", **options))
        self.assertTrue(head.startswith("HTTP/1.1 101 "), head)
        return reader, writer

    async def read_frame(self, reader):
        first, second = await asyncio.wait_for(reader.readexactly(2), TIMEOUT)
        self.assertFalse(second & 0x80, "server frames are not masked")
        length = second & 0x7F
        if length == 126:
            (length,) = struct.unpack(">H", await reader.readexactly(2))
        elif length == 127:
            (length,) = struct.unpack(">Q", await reader.readexactly(8))
        return first & 0x0F, await reader.readexactly(length)

    async def register(self, reader, writer):
        writer.write(text_frame(json.dumps({"action": "registerWebClient",
                                            "payload": register_payload()})))
        opcode, payload = await self.read_frame(reader)
        self.assertEqual(opcode, ws.OP_TEXT)
        return json.loads(payload)

    async def test_handshake_answers_with_the_accept_key(self):
        _, _, head = await self.open(request("/app/ws?x=1", extra=["Origin: app://local"]))
        # The example key of RFC 6455 gives its example answer.
        self.assertEqual(ws.accept_key("dGhlIHNhbXBsZSBub25jZQ=="),
                         "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=")
        self.assertIn(f"Sec-WebSocket-Accept: {ws.accept_key(KEY)}\r\n", head)

    async def test_requests_that_open_no_websocket_are_refused(self):
        cases = {
            "other path": (request("/ws"), "404"),
            "foreign origin": (request("/app/ws", extra=["Origin: https://evil.example"]), "403"),
            "old version": (request("/app/ws", version="8"), "426"),
            "key of wrong size": (request("/app/ws", key=base64.b64encode(b"short").decode()),
                                  "400"),
            "not a GET": (request("/app/ws").replace(b"GET", b"PUT", 1), "400"),
            "no upgrade": (request("/app/ws").replace(b"Upgrade: websocket", b"X: y"), "400"),
        }
        for name, (handshake, status) in cases.items():
            with self.subTest(name):
                with self.assertLogs("vanu_kit", "WARNING"):
                    reader, _, head = await self.open(handshake)
                self.assertTrue(head.startswith(f"HTTP/1.1 {status} "), head)
                self.assertEqual(await asyncio.wait_for(reader.read(), TIMEOUT), b"")

    async def test_fragmented_and_large_messages_with_pings_between(self):
        reader, writer = await self.opened()
        text = json.dumps({"action": "registerWebClient",
                           "payload": register_payload(route="/" + "\u00e9" * 40000)})
        data = text.encode()
        third = len(data) // 3
        writer.write(ws.encode_frame(ws.OP_TEXT, data[:third], fin=False, mask=MASK))
        writer.write(ws.encode_frame(ws.OP_PING, b"are you there", mask=MASK))
        writer.write(ws.encode_frame(ws.OP_CONTINUATION, data[third:2 * third], fin=False,
                                     mask=MASK))
        writer.write(ws.encode_frame(ws.OP_CONTINUATION, data[2 * third:], mask=MASK))
        self.assertEqual(await self.read_frame(reader), (ws.OP_PONG, b"are you there"))
        opcode, payload = await self.read_frame(reader)
        answer = json.loads(payload)
        session = self.app.sessions[answer["payload"]["session"]["id"]]
        self.assertEqual(session.client.page_route, "/" + "\u00e9" * 40000)

    async def test_close_handshake_is_answered(self):
        reader, writer = await self.opened()
        await self.register(reader, writer)
        writer.write(ws.encode_frame(ws.OP_CLOSE, struct.pack(">H", 1001) + b"bye", mask=MASK))
        self.assertEqual(await self.read_frame(reader), (ws.OP_CLOSE, struct.pack(">H", 1001)))
        self.assertEqual(await asyncio.wait_for(reader.read(), TIMEOUT), b"")

    async def test_protocol_faults_close_with_their_code(self):
        cases = {
            "unmasked frame": (ws.encode_frame(ws.OP_TEXT, b"{}"), ws.CLOSE_PROTOCOL_ERROR),
            "binary message": (ws.encode_frame(ws.OP_BINARY, b"{}", mask=MASK),
                               ws.CLOSE_UNSUPPORTED_DATA),
            "text not UTF-8": (ws.encode_frame(ws.OP_TEXT, b"\xff\xfe", mask=MASK),
                               ws.CLOSE_INVALID_DATA),
            "continuation first": (ws.encode_frame(ws.OP_CONTINUATION, b"x", mask=MASK),
                                   ws.CLOSE_PROTOCOL_ERROR),
            "reserved bit": (bytes([0xC1]) + text_frame("{}")[1:], ws.CLOSE_PROTOCOL_ERROR),
            "fragmented ping": (ws.encode_frame(ws.OP_PING, b"", fin=False, mask=MASK),
                                ws.CLOSE_PROTOCOL_ERROR),
            "message inside a message": (text_frame("a", fin=False) + text_frame("b"),
                                         ws.CLOSE_PROTOCOL_ERROR),
            "too big": (text_frame("x" * 70000), ws.CLOSE_TOO_BIG),
            "close code never sent": (ws.encode_frame(ws.OP_CLOSE, struct.pack(">H", 1005),
                                                      mask=MASK), ws.CLOSE_PROTOCOL_ERROR),
            "one-byte close": (ws.encode_frame(ws.OP_CLOSE, b"\x03", mask=MASK),
                               ws.CLOSE_PROTOCOL_ERROR),
        }
        app = App(lambda session: None, max_message=65536)
        self.addAsyncCleanup(app.close)
        server = await app.start_websocket("127.0.0.1", 0, path="/app/ws")
        self.port = server.sockets[0].getsockname()[1]
        for name, (frame, code) in cases.items():
            with self.subTest(name):
                reader, writer = await self.opened()
                writer.write(frame)
                opcode, payload = await self.read_frame(reader)
                self.assertEqual((opcode, struct.unpack(">H", payload[:2])[0]),
                                 (ws.OP_CLOSE, code))
                self.assertEqual(await asyncio.wait_for(reader.read(), TIMEOUT), b"")

    def test_masking_round_trips(self):
        for size in (0, 1, 3, 4, 5, 1000):
            data = os.urandom(size)
            with self.subTest(size=size):
                self.assertEqual(ws.apply_mask(ws.apply_mask(data, MASK), MASK), data)
        self.assertEqual(ws.apply_mask(b"\x00\x00\x00\x00\x00", MASK), MASK + b"\x01")


if __name__ == "__main__":
    unittest.main()
