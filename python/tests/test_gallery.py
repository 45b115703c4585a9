"""The gallery example against a stand-in shell: every section opens, events reach the log."""

import asyncio
import json
import os
import sys
import unittest

from vanu_kit import App

from .shell_client import TIMEOUT, FramedShell
from .shell_mirror import ShellMirror

GALLERY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "examples",
                                       "gallery"))
sys.path.insert(0, GALLERY)

from gallery.app import Gallery  # noqa: E402
from gallery.sections import SECTIONS  # noqa: E402


class GalleryTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        self.app = App(lambda session: Gallery(session, "/"))
        server = await self.app.start_tcp("127.0.0.1", 0)
        self.addAsyncCleanup(self.app.close)
        port = server.sockets[0].getsockname()[1]
        self.shell = await FramedShell.tcp(port)
        self.addAsyncCleanup(self.shell.close)
        payload = await self.shell.register()
        self.mirror = ShellMirror(payload["session"]["controls"])

    async def settle(self):
        """Applies what the server sends: the answer to the last event, then whatever follows
        until a quiet moment (or a few seconds, as the scale section never stops changing)."""
        wait = TIMEOUT
        loop = asyncio.get_running_loop()
        deadline = loop.time() + 3
        while loop.time() < deadline:
            try:
                message = await asyncio.wait_for(self.shell.receive_text(), wait)
            except asyncio.TimeoutError:
                return
            self.mirror.apply(json.loads(message))
            wait = 0.3

    async def settle_until(self, done, seconds=30):
        """Settles again while `done()` is false: a loaded machine may pause between the
        messages of a large section."""
        loop = asyncio.get_running_loop()
        deadline = loop.time() + seconds
        await self.settle()
        while not done() and loop.time() < deadline:
            await self.settle()

    def views(self):
        page = self.mirror.controls["page"]
        return [self.mirror.controls[i] for i in page["c"]
                if self.mirror.controls[i]["t"] == "view"]

    def types_under(self, control_id):
        found = set()
        stack = [control_id]
        while stack:
            record = self.mirror.controls[stack.pop()]
            found.add(record["t"])
            stack.extend(record.get("c", []))
        return found

    async def test_every_section_opens_on_top_of_the_home_view(self):
        expected = {"layout": {"container", "row", "stack", "responsiverow", "card", "divider"},
                    "lists": {"listview", "gridview", "reorderablelistview", "text",
                              "outlinedbutton"},
                    "scrolling": {"column", "outlinedbutton", "filledtonalbutton"},
                    "text": {"text", "textspan"},
                    "canvas": {"canvas", "line", "circle", "path", "text"},
                    "toggles": {"checkbox", "radiogroup", "radio", "switch", "cupertinoswitch"},
                    "sliders": {"slider", "rangeslider", "cupertinoslider"},
                    "charts": {"linechart", "barchart", "piechart"},
                    "pickers": {"cupertinopicker", "cupertinotimerpicker",
                                "cupertinodatepicker"},
                    "pickerdialogs": {"datepicker", "timepicker"},
                    "tables": {"datatable", "datacolumn", "datarow", "datacell"},
                    "settings": {"listtile", "switch", "checkbox", "radio", "expansiontile",
                                 "expansionpanellist", "expansionpanel"},
                    "display": {"icon", "image", "circleavatar"},
                    "buttons": {"elevatedbutton", "iconbutton", "chip", "segmentedbutton",
                                "cupertinoslidingsegmentedbutton"},
                    "inputs": {"textfield", "cupertinotextfield"},
                    "overlays": {"filledtonalbutton"},
                    "progress": {"progressbar", "progressring", "cupertinoactivityindicator"},
                    "gestures": {"gesturedetector", "canvas", "filledbutton", "draggable",
                                 "dragtarget", "dismissible", "interactiveviewer"},
                    "services": {"outlinedbutton"},
                    "markdown": {"markdown", "outlinedbutton"},
                    "navigation": {"navigationbar", "navigationbardestination",
                                   "cupertinonavigationbar", "navigationrail",
                                   "navigationraildestination", "tabs", "tab",
                                   "bottomappbar", "floatingactionbutton"},
                    "menus": {"menubar", "submenubutton", "menuitembutton", "popupmenubutton",
                              "cupertinoactionsheet", "cupertinocontextmenu"},
                    "scale": {"text"}}
        self.assertEqual(set(expected), set(SECTIONS))
        for key, types in expected.items():
            with self.subTest(section=key):
                await self.shell.event("page", "route_change", "/" + key)
                await self.settle()
                views = self.views()
                self.assertEqual([v.get("route") for v in views], ["/", "/" + key])
                view_id = next(i for i in self.mirror.controls["page"]["c"]
                               if self.mirror.controls[i].get("route") == "/" + key)
                self.assertLessEqual(types, self.types_under(view_id))
        await self.shell.event("page", "view_pop", "/scale")
        await self.settle()
        self.assertEqual([v.get("route") for v in self.views()], ["/"])

    async def test_the_gestures_board_and_swipe_list_follow_the_shells_events(self):
        await self.shell.event("page", "route_change", "/gestures")
        await self.settle()
        controls = self.mirror.controls
        targets = [i for i, record in controls.items() if record["t"] == "dragtarget"]
        todo, done = targets

        def cards_in(target):
            column = controls[controls[target]["c"][0]]["c"][0]
            return [i for i in controls[column]["c"] if controls[i]["t"] == "draggable"]

        card = cards_in(todo)[0]
        await self.shell.event(done, "accept", json.dumps({"src_id": card, "x": 1, "y": 2}))
        await self.settle()
        self.assertEqual(len(cards_in(todo)), 1)
        self.assertEqual(len(cards_in(done)), 1)

        # A swipe asks the server, which answers through the dismissible's method; a pinned row
        # is kept, another one goes once it is dismissed.
        rows = [i for i, record in controls.items() if record["t"] == "dismissible"]
        answers = []
        for row in rows[:2]:
            await self.shell.event(row, "confirm_dismiss", "endToStart")
            while True:
                message = json.loads(await asyncio.wait_for(self.shell.receive_text(), TIMEOUT))
                if message["action"] == "invokeMethod":
                    payload = message["payload"]
                    self.assertEqual((payload["methodName"], payload["controlId"]),
                                     ("confirm_dismiss", row))
                    answers.append(payload["arguments"]["dismiss"])
                    break
                self.mirror.apply(message)
        self.assertEqual(answers, ["true", "false"])
        await self.shell.event(rows[0], "dismiss", "endToStart")
        await self.settle()
        self.assertNotIn(rows[0], controls)

    async def test_the_reorderable_list_follows_the_shells_reorder_events(self):
        await self.shell.event("page", "route_change", "/lists")
        await self.settle()
        controls = self.mirror.controls
        list_id = next(i for i, record in controls.items()
                       if record["t"] == "reorderablelistview")

        def titles():
            # The items' texts, between the header and the footer.
            texts = []
            for child in controls[list_id]["c"]:
                record = controls[child]
                if record.get("n") not in ("header", "footer"):
                    texts.append(controls[record["c"][0]]["value"])
            return texts

        before = titles()
        await self.shell.event(list_id, "reorder", '{"old":0,"new":2}')
        await self.settle()
        self.assertEqual(titles(), before[1:3] + before[:1] + before[3:])
        roles = [controls[c].get("n") for c in controls[list_id]["c"]]
        self.assertEqual((roles[0], roles[-1]), ("header", "footer"))
        await self.shell.event("page", "view_pop", "/lists")
        await self.settle()

    async def test_the_large_sections_hold_what_they_say(self):
        for route, least in [("/scale", 10_000), ("/lists", 100_000)]:
            with self.subTest(route=route):
                await self.shell.event("page", "route_change", route)

                def count():
                    found = 0
                    stack = [self.mirror.controls["page"]["c"][-1]]
                    while stack:
                        found += 1
                        stack.extend(self.mirror.controls[stack.pop()].get("c", []))
                    return found

                await self.settle_until(lambda: count() >= least)
                self.assertGreaterEqual(count(), least)
                await self.shell.event("page", "view_pop", route)
                await self.settle()

    async def test_events_reach_the_log_and_the_theme_switches(self):
        await self.shell.event("page", "route_change", "/layout")
        await self.settle()
        clickable = next(i for i, c in self.mirror.controls.items()
                         if c["t"] == "container" and c.get("onlongpress") == "true")
        await self.shell.event(clickable, "click")
        await self.settle()
        log_texts = [c.get("value", "") for c in self.mirror.controls.values()
                     if c["t"] == "text"]
        self.assertIn(f"{clickable}: click", log_texts)

        theme_button = next(i for i, c in self.mirror.controls.items()
                            if c["t"] == "iconbutton" and c.get("icon") == "dark_mode")
        await self.shell.event(theme_button, "click")
        await self.settle()
        self.assertEqual(self.mirror.controls["page"]["thememode"], "dark")
        self.assertEqual(self.mirror.controls[theme_button]["icon"], "light_mode")


if __name__ == "__main__":
    unittest.main()
