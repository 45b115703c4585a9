import os
import tempfile
import unittest

from vanu_kit import App, Control
from vanu_kit.address import Address, format_address, parse_address

from .shell_client import FramedShell, WebSocketShell


class AddressTest(unittest.TestCase):
    def test_shell_address_forms(self):
        cases = [
            ("tcp://127.0.0.1:8550", Address("tcp", "127.0.0.1", 8550)),
            ("tcp://[::1]:0", Address("tcp", "::1", 0)),
            ("http://127.0.0.1:8550", Address("websocket", "127.0.0.1", 8550, "/ws")),
            ("http://127.0.0.1:8550/", Address("websocket", "127.0.0.1", 8550, "/ws")),
            ("http://h:1/app/", Address("websocket", "h", 1, "/app/ws")),
            ("http://h:1/a/b", Address("websocket", "h", 1, "/a/b/ws")),
            ("/tmp/app.sock", Address("unix", path="/tmp/app.sock")),
            ("relative.sock", Address("unix", path="relative.sock")),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(parse_address(text), expected)
                self.assertEqual(parse_address(format_address(expected)), expected)

    def test_unserved_forms_are_refused(self):
        for text in ("https://h:1", "tcp://h", "tcp://:5", "http://h:99999", ""):
            with self.subTest(text), self.assertRaises(ValueError):
                parse_address(text)


class StartAtAddressTest(unittest.IsolatedAsyncioTestCase):
    async def test_each_form_serves_its_transport(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        app = App(lambda session: session.page.add(Control("view", id="v")))
        self.addAsyncCleanup(app.close)
        socket_path = os.path.join(folder.name, "s.sock")
        cases = [
            ("tcp://127.0.0.1:0", lambda a: FramedShell.tcp(int(a.rsplit(":", 1)[1]))),
            (socket_path, FramedShell.unix),
            ("http://127.0.0.1:0/app/", lambda a: WebSocketShell.open(
                "ws://" + a[len("http://"):] + "ws")),
        ]
        for address, connect in cases:
            with self.subTest(address):
                served = await app.start(address)
                self.assertNotIn(":0/", served + "/")
                shell = await connect(served)
                payload = await shell.register()
                await shell.close()
                self.assertIn("v", payload["session"]["controls"])


if __name__ == "__main__":
    unittest.main()
