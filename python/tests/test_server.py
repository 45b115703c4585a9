"""The kit against real sockets: one set of session tests per transport."""

import asyncio
import json
import os
import stat
import struct
import tempfile
import unittest

from vanu_kit import App, Control, MethodError

from .shell_client import TIMEOUT, FramedShell, WebSocketShell


def build_counter_page(session):
    """A view with a greeting, a counter raised by a button and a field echoing its value."""
    count = Control("text", id="count", value=0)
    echo = Control("text", id="echo")
    button = Control("button", id="more", text="More", onclick=True)
    field = Control("textfield", id="field", value="")
    session.page.add(Control("view", Control("text", value="Hello"), count, button, field, echo,
                             route="/", opened_at=session.route))

    def more(event):
        count.set(value=int(count["value"]) + 1)
    button.on("click", more)
    button.on("say", lambda event: echo.set(value=event.data))
    button.on("fail", lambda event: 1 / 0)
    session.on_props_change(lambda change: echo.set(value=f"{change.control.id}:"
                                                          f"{change.changes}"))


class SessionTests:
    """The behaviour every transport must show; subclasses say how to listen and connect."""

    async def asyncSetUp(self):
        self.app = App(build_counter_page)
        await self.listen(self.app)

    async def asyncTearDown(self):
        await self.app.close()

    async def registered(self):
        shell = await self.connect()
        self.addAsyncCleanup(shell.close)
        payload = await shell.register()
        return shell, payload, self.app.sessions[payload["session"]["id"]]

    async def test_registration_answers_with_the_session_and_its_tree(self):
        shell = await self.connect()
        self.addAsyncCleanup(shell.close)
        payload = await shell.register(route="/start", pageWidth="640.0")
        self.assertEqual(list(payload), ["session", "appInactive", "error"])
        self.assertEqual((payload["appInactive"], payload["error"]), (False, None))
        controls = payload["session"]["controls"]
        page = controls["page"]
        self.assertEqual(page, {"i": "page", "p": "", "t": "page", "c": page["c"]})
        session = self.app.sessions[payload["session"]["id"]]
        self.assertEqual((session.route, session.client.page_width), ("/start", "640.0"))
        view = controls[page["c"][0]]
        self.assertEqual(view["opened_at"], "/start")
        self.assertEqual([controls[i]["t"] for i in view["c"]],
                         ["text", "text", "button", "textfield", "text"])
        self.assertEqual(controls["count"]["value"], "0")
        self.assertEqual(controls["more"]["onclick"], "true")

    async def test_events_reach_handlers_and_changes_come_back(self):
        shell, _, _ = await self.registered()
        await shell.event("more", "click")
        await shell.event("more", "click")
        for value in ("1", "2"):
            self.assertEqual(await shell.receive(), {"action": "updateControlProps", "payload": {
                "props": [{"i": "count", "value": value}]}})
        text = "caf\u00e9 \u4e16\u754c \"quoted\""
        await shell.event("more", "say", text)
        answer = await shell.receive()
        self.assertEqual(answer["payload"]["props"], [{"i": "echo", "value": text}])

    async def test_props_from_the_shell_change_the_tree(self):
        shell, _, session = await self.registered()
        await shell.update_props({"i": "field", "value": "typed"}, {"i": "nobody", "value": "x"})
        answer = await shell.receive()
        self.assertEqual(answer["payload"]["props"],
                         [{"i": "echo", "value": "field:{'value': 'typed'}"}])
        self.assertEqual(session.control("field")["value"], "typed")

    async def test_method_calls_return_the_shell_answer(self):
        shell, _, session = await self.registered()
        cases = [
            (session.get_clipboard(), {"result": "copied"}, "copied"),
            (session.storage.get("k"), {"result": '"v \\"1\\""'}, 'v "1"'),
            (session.storage.get("absent"), {"result": None}, None),
            (session.can_launch_url("https://example.org"), {"result": "true"}, True),
            (session.storage.get_keys("a"), {"result": '["a1","a2"]'}, ["a1", "a2"]),
        ]
        for call, answer, expected in cases:
            task = asyncio.ensure_future(call)
            request = await shell.receive()
            self.assertEqual(request["action"], "invokeMethod")
            self.assertEqual(request["payload"]["controlId"], "")
            await shell.answer_method(request["payload"]["methodId"], **answer)
            self.assertEqual(await asyncio.wait_for(task, TIMEOUT), expected)

        task = asyncio.ensure_future(session.get_clipboard())
        request = await shell.receive()
        await shell.answer_method(request["payload"]["methodId"], error="no clipboard")
        with self.assertRaisesRegex(MethodError, "no clipboard"):
            await asyncio.wait_for(task, TIMEOUT)

    async def test_control_methods_name_their_control(self):
        shell, _, session = await self.registered()
        field = session.control("field")
        task = asyncio.ensure_future(session.invoke_method("focus", {"select": True},
                                                           control=field))
        request = (await shell.receive())["payload"]
        self.assertEqual((request["controlId"], request["methodName"], request["arguments"]),
                         ("field", "focus", {"select": "true"}))
        await shell.answer_method(request["methodId"], result="null")
        self.assertEqual(await asyncio.wait_for(task, TIMEOUT), "null")
        with self.assertRaises(ValueError):
            await session.invoke_method("focus", control=Control("textfield"))

    async def test_a_method_call_fails_when_the_shell_leaves(self):
        shell, _, session = await self.registered()
        task = asyncio.ensure_future(session.get_clipboard())
        await shell.receive()
        await shell.close()
        with self.assertRaises(ConnectionError):
            await asyncio.wait_for(task, TIMEOUT)
        with self.assertRaises(ConnectionError):
            await session.get_clipboard()

    async def test_a_returning_shell_gets_its_session_with_changes_made_meanwhile(self):
        shell, payload, session = await self.registered()
        await shell.close()
        await self.until(lambda: not session.connected)
        session.control("count").set(value=41)

        shell = await self.connect()
        self.addAsyncCleanup(shell.close)
        again = await shell.register(route="/back", session_id=session.id)
        self.assertEqual(again["session"]["id"], session.id)
        self.assertEqual(again["session"]["controls"]["count"]["value"], "41")
        self.assertEqual(session.route, "/back")
        await shell.event("more", "click")
        self.assertEqual((await shell.receive())["payload"]["props"][0]["value"], "42")
        await shell.update_props({"i": "page", "route": "/elsewhere"})
        self.assertEqual((await shell.receive())["payload"]["props"][0]["i"], "echo")
        self.assertEqual(session.route, "/elsewhere")

        other = await self.connect()
        self.addAsyncCleanup(other.close)
        fresh = await other.register(session_id="unknown")
        self.assertNotEqual(fresh["session"]["id"], session.id)
        self.assertEqual(fresh["session"]["controls"]["count"]["value"], "0")

    async def test_bad_input_is_dropped_and_the_session_goes_on(self):
        shell = await self.connect()
        self.addAsyncCleanup(shell.close)
        with self.assertLogs("vanu_kit", "WARNING") as logs:
            await self.send_bad_input(shell)
        self.assertGreaterEqual(sum("Dropped" in line for line in logs.output), 7)
        self.assertTrue(any("Handler" in line and "failed" in line for line in logs.output))

    async def send_bad_input(self, shell):
        await shell.send_text("{not json")
        await shell.send_text("[1, 2]")
        await shell.send("dance", {})
        await shell.event("more", "click")  # before registration
        await shell.send("registerWebClient", {"pageWidth": 5})
        payload = await shell.register()
        await shell.event("nobody", "click")
        await shell.event("more", "fail")
        await shell.send("pageEventFromWeb", {"eventTarget": "more"})
        await shell.answer_method("999", result="stray")
        await shell.send_text('{"action":"pageEventFromWeb","payload":{"eventTarget":"page",'
                              '"eventName":"invoke_method_result","eventData":"[1]"}}')
        await shell.event("more", "click")
        self.assertEqual(await shell.receive(), {"action": "updateControlProps", "payload": {
            "props": [{"i": "count", "value": "1"}]}})
        self.assertIn(payload["session"]["id"], self.app.sessions)

    async def test_a_failing_page_builder_refuses_the_shell(self):
        def broken(session):
            raise RuntimeError("no database")
        app = App(broken)
        self.addAsyncCleanup(app.close)
        await self.listen(app)
        shell = await self.connect()
        self.addAsyncCleanup(shell.close)
        with self.assertLogs("vanu_kit", "ERROR"):
            payload = await shell.register()
        self.assertIsNone(payload["session"])
        self.assertIn("RuntimeError", payload["error"])
        self.assertNotIn("no database", payload["error"])
        self.assertEqual(app.sessions, {})

    async def test_server_messages_without_a_tree_change(self):
        shell, _, session = await self.registered()
        session.become_inactive("updating")
        session.crash("boom")
        session.become_active()
        self.assertEqual([await shell.receive() for _ in range(3)], [
            {"action": "appBecomeInactive", "payload": {"message": "updating"}},
            {"action": "sessionCrashed", "payload": {"message": "boom"}},
            {"action": "appBecomeActive", "payload": {}}])
        again = await shell.register(session_id=session.id)  # as the shell does when active
        self.assertEqual(again["session"]["id"], session.id)

    async def until(self, condition):
        for _ in range(int(TIMEOUT / 0.01)):
            if condition():
                return
            await asyncio.sleep(0.01)
        self.fail("condition not reached")


class TcpSessionTest(SessionTests, unittest.IsolatedAsyncioTestCase):
    async def listen(self, app):
        server = await app.start_tcp("127.0.0.1", 0)
        self.port = server.sockets[0].getsockname()[1]

    async def connect(self):
        return await FramedShell.tcp(self.port)

    async def test_frames_split_anywhere_are_read(self):
        shell = await self.connect()
        self.addAsyncCleanup(shell.close)
        text = json.dumps({"action": "registerWebClient", "payload": {"pageRoute": "/\u00e9"}})
        body = text.encode()
        data = struct.pack(">I", 0) + struct.pack(">I", len(body)) + body
        for i in range(len(data)):
            await shell.send_bytes(data[i:i + 1])
        answer = await shell.receive()
        self.assertEqual(self.app.sessions[answer["payload"]["session"]["id"]].route, "/\u00e9")

    async def test_a_session_whose_shell_stays_away_ends(self):
        app = App(build_counter_page, session_timeout=0.05)
        self.addAsyncCleanup(app.close)
        server = await app.start_tcp("127.0.0.1", 0)
        port = server.sockets[0].getsockname()[1]
        shell = await FramedShell.tcp(port)
        session = app.sessions[(await shell.register())["session"]["id"]]
        ended = asyncio.Event()
        session.on_close(lambda s: ended.set())
        ticking = session.create_task(asyncio.sleep(3600))
        await shell.close()
        await asyncio.wait_for(ended.wait(), TIMEOUT)
        await asyncio.sleep(0)
        self.assertTrue(ticking.cancelled())
        self.assertNotIn(session.id, app.sessions)
        shell = await FramedShell.tcp(port)
        self.addAsyncCleanup(shell.close)
        self.assertNotEqual((await shell.register(session_id=session.id))["session"]["id"],
                            session.id)

    async def test_an_oversized_frame_ends_the_connection(self):
        app = App(build_counter_page, max_message=1000)
        self.addAsyncCleanup(app.close)
        server = await app.start_tcp("127.0.0.1", 0)
        shell = await FramedShell.tcp(server.sockets[0].getsockname()[1])
        self.addAsyncCleanup(shell.close)
        await shell.send_bytes(struct.pack(">I", 1001))
        self.assertTrue(await shell.at_end())


class UnixSessionTest(SessionTests, unittest.IsolatedAsyncioTestCase):
    async def listen(self, app):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.path = os.path.join(folder.name, "app.sock")
        await app.start_unix(self.path)

    async def connect(self):
        return await FramedShell.unix(self.path)

    async def test_socket_is_private_and_a_stale_one_is_replaced(self):
        self.assertEqual(stat.S_IMODE(os.stat(self.path).st_mode), 0o600)
        await self.app.close()  # leaves the socket file behind
        self.app = App(build_counter_page)
        await self.app.start_unix(self.path)
        shell, _, _ = await self.registered()

    async def test_a_file_in_the_way_is_not_deleted(self):
        with tempfile.NamedTemporaryFile() as plain:
            with self.assertRaises(OSError):
                await App(build_counter_page).start_unix(plain.name)
            self.assertTrue(os.path.exists(plain.name))


class WebSocketSessionTest(SessionTests, unittest.IsolatedAsyncioTestCase):
    async def listen(self, app):
        server = await app.start_websocket("127.0.0.1", 0)
        self.url = f"ws://127.0.0.1:{server.sockets[0].getsockname()[1]}/ws"

    async def connect(self):
        return await WebSocketShell.open(self.url)


if __name__ == "__main__":
    unittest.main()
