"""The kit app that scripts/soak serves to the shell, one process per server life.

It prints one JSON line on standard output for every registration it sees: the session id
that the shell sent ("requested") and the one the server answered with ("given"), then
"ready" once the shell has answered a method call sent after it (so it holds the tree and
the id: a server killed before that moment may leave the shell with its previous id). With
--stream N it then waits for a line "go" on standard input, sends N attribute updates in
"updateControlProps" messages of --batch updates each, waits for the shell to answer a
method call (so every update has been applied) and prints a line "streamed".
"""

import argparse
import asyncio
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "python"))

from vanu_kit import App, Control  # noqa: E402
from vanu_kit import messages  # noqa: E402

TARGETS = 4  # updates are spread over this many text controls
ROUND_TRIP_EVERY = 50  # messages between two method calls that keep the shell in step


def report(**fields):
    print(json.dumps(fields), flush=True)


def registration_tracer():
    """Logs the session id of every registration request and answer, from the wire itself."""

    def trace(direction, text):
        if direction not in ("in", "out") or messages.REGISTER_WEB_CLIENT not in text[:64]:
            return
        payload = json.loads(text)["payload"]
        if direction == "in":
            report(event="request", requested=payload.get("sessionId", ""))
        else:
            report(event="answer", given=(payload.get("session") or {}).get("id"))

    return trace


async def stream(session, targets, count, batch):
    sent = 0
    started = time.monotonic()
    while sent < count:
        size = min(batch, count - sent)
        props = [{"i": targets[(sent + k) % len(targets)].id, "value": f"update {sent + k}"}
                 for k in range(size)]
        session.send(messages.update_control_props(props))
        sent += size
        await session.flush()
        if (sent // batch) % ROUND_TRIP_EVERY == 0:
            await session.get_clipboard()
    await session.get_clipboard()
    report(event="streamed", count=sent, seconds=round(time.monotonic() - started, 1))


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("--stream", type=int, default=0)
    parser.add_argument("--batch", type=int, default=1000)
    options = parser.parse_args()
    loop = asyncio.get_running_loop()

    async def wait_and_stream(session, targets):
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if line.strip() == "go":
            await stream(session, targets, options.stream, options.batch)

    async def confirm(session):
        await asyncio.wait_for(session.get_clipboard(), 30)
        report(event="ready")

    def on_session(session):
        session.create_task(confirm(session))  # runs once the answer has gone out
        targets = [Control("text", value=f"target {k}") for k in range(TARGETS)]
        button = Control("elevatedbutton", text="Press", onclick=True)
        field = Control("textfield", label="Name", value="", onchange=True)
        session.page.add(Control("view", Control("text", value="Soak", size=20), *targets,
                                 field, button, route="/"))
        if options.stream:
            session.create_task(wait_and_stream(session, targets))

    app = App(on_session, trace=registration_tracer())
    server = await app.start_tcp("127.0.0.1", options.port)
    report(event="listening", port=options.port)
    await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main())
