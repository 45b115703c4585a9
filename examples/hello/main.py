"""Hello: the first example app, served by vanu_kit on the port the shell chose.

It shows a greeting, a clock of the seconds the session has been open, and a counter of the
window's resizes with its latest size (a page event; clicks come with buttons).
"""

import asyncio
import os
import sys

try:
    import vanu_kit
except ImportError:
    # Run from the repository: the kit lives in python/ (a packed app carries it beside main).
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "python"))
    import vanu_kit

from vanu_kit import Control


def on_session(session):
    """Builds the page of one shell's session."""
    uptime = Control("text", value="Open for 0 s")
    resizes = Control("text", value="Resized 0 times")
    session.page.set(title="Hello")
    session.page.add(Control("view", Control("text", value="Hello from Python!", size=24),
                             uptime, resizes, route="/"))

    count = 0

    def resized(event):
        nonlocal count
        count += 1
        size = event.json()
        resizes.set(value=f"Resized {count} times, now {size['width']:g} x {size['height']:g}")

    session.page.on("resized", resized)

    async def tick():
        seconds = 0
        while True:
            await asyncio.sleep(1)
            seconds += 1
            uptime.set(value=f"Open for {seconds} s")

    session.create_task(tick())


if __name__ == "__main__":
    vanu_kit.run(on_session)
