"""A server that a test drives through its standard streams.

    /usr/bin/python3 -m vanu_kit.driver ADDRESS [--tree FILE] [--hold]

It serves ADDRESS (any form of ``App.start``; port 0 picks a free port) and writes one JSON
object per line to standard output:

- {"listening": ADDRESS}: ready, with the address a shell should connect to;
- {"connected": PEER} and {"disconnected": PEER}: a shell came or left;
- {"received": MESSAGE}: a message from a shell (a text when it is not JSON).

It reads one JSON object per line from standard input:

- {"send": MESSAGE}: send a message to the shell that registered last;
- {"hold": true} / {"hold": false}: keep new sessions' registration answers back, or
  release them (``--hold`` starts holding);
- {"drop": true}: close every shell connection (the server keeps listening);
- {"stop": true}, or the end of the input: stop and exit.

Each new session shows the tree of ``--tree``: a JSON list of controls under the page, each
an object with "t" (type), optional "i" (id) and "n" (role), "c" (a list of such objects)
and attribute texts. Without it: a view with the text "Hello".
"""

import argparse
import asyncio
import json
import sys

from .app import App
from .control import Control

DEFAULT_TREE = [{"t": "view", "route": "/", "c": [{"t": "text", "value": "Hello"}]}]


def control_from_json(description):
    """A ``Control`` (with its children) from its JSON description."""
    attrs = {k: v for k, v in description.items() if k not in ("t", "i", "n", "c")}
    children = [control_from_json(child) for child in description.get("c", [])]
    return Control(description["t"], *children, id=description.get("i"),
                   role=description.get("n"), attrs=attrs)


class Driver:
    """The app behind the driver: builds every session from the tree, reports the traffic as
    JSON lines and applies the commands read from standard input."""

    def __init__(self, tree, hold):
        self.tree = tree
        self.released = asyncio.Event()
        if not hold:
            self.released.set()
        self.latest = None
        self.app = App(self.on_session, trace=self.trace)

    async def on_session(self, session):
        """Build a session's page; its answer waits while registrations are held."""
        session.page.add(*(control_from_json(c) for c in self.tree))
        await self.released.wait()
        self.latest = session

    def trace(self, direction, text):
        """Report what shells send and when they come and go (see ``App``'s ``trace``)."""
        if direction == "in":
            try:
                message = json.loads(text)
            except ValueError:
                message = text
            self.write({"received": message})
            # A returning shell's session becomes the one commands go to.
            if isinstance(message, dict) and message.get("action") == "registerWebClient":
                sid = (message.get("payload") or {}).get("sessionId")
                self.latest = self.app.sessions.get(sid, self.latest)
        elif direction in ("open", "close"):
            self.write({"connected" if direction == "open" else "disconnected": text})

    @staticmethod
    def write(record):
        """Write one JSON line to standard output."""
        sys.stdout.write(json.dumps(record, ensure_ascii=False, separators=(",", ":")) + "\n")
        sys.stdout.flush()

    def command(self, line):
        """Apply one command line; returns False to stop."""
        try:
            command = json.loads(line)
        except ValueError:
            command = None
        if not isinstance(command, dict):
            self.write({"error": f"not a command: {line.strip()}"})
            return True
        if command.get("stop"):
            return False
        if "send" in command:
            if self.latest is None:
                self.write({"error": "no shell has registered"})
            else:
                self.latest.send(command["send"])
        if "hold" in command:
            (self.released.clear if command["hold"] else self.released.set)()
        if command.get("drop"):
            self.app.drop_connections()
        return True


async def main(arguments):
    """Serve until the input ends or a "stop" command arrives."""
    tree = DEFAULT_TREE
    if arguments.tree:
        with open(arguments.tree, encoding="utf-8") as file:
            tree = json.load(file)
    driver = Driver(tree, arguments.hold)
    address = await driver.app.start(arguments.address)
    driver.write({"listening": address})
    reader = asyncio.StreamReader()
    await asyncio.get_running_loop().connect_read_pipe(
        lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    try:
        while (line := await reader.readline()) and driver.command(line.decode("utf-8")):
            pass
    finally:
        await driver.app.close()


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("address", help="tcp://HOST:PORT, http://HOST:PORT/PATH or a socket path")
    parser.add_argument("--tree", help="JSON file with the controls under the page")
    parser.add_argument("--hold", action="store_true", help="hold registration answers")
    asyncio.run(main(parser.parse_args()))
