"""A page of 10,000 controls that the server keeps changing."""

import asyncio
import random
import time

from vanu_kit import Control

from gallery.sections.common import demo

ROWS = 1000
CELLS = 4          # each row: the row, a label, and CELLS containers with a text inside
UPDATES_PER_TICK = 50
TICK_SECONDS = 0.1


def build(gallery):
    session = gallery.session
    cells = []
    rows = []
    for r in range(ROWS):
        row_cells = []
        for c in range(CELLS):
            text = Control("text", value=f"{r * CELLS + c}", role="content")
            cells.append(text)
            row_cells.append(Control("container", text, width=90, padding=4,
                                     bgColor="surfaceVariant", borderRadius=4))
        rows.append(Control("row", Control("text", value=f"row {r + 1}", width=70),
                            *row_cells, spacing=6))
    rate = Control("text", value="Starting…", theme_style="titleSmall")
    pause = Control("outlinedbutton", text="Pause updates")
    state = {"paused": False}

    def toggle(event):
        state["paused"] = not state["paused"]
        pause.set(text="Resume updates" if state["paused"] else "Pause updates")

    pause.on("click", toggle)

    async def churn():
        sent = 0
        started = time.monotonic()
        while rate.session is not None:
            await asyncio.sleep(TICK_SECONDS)
            if state["paused"]:
                continue
            with session.batch():
                for text in random.sample(cells, UPDATES_PER_TICK):
                    text.set(value=f"{random.randrange(100000)}")
            sent += UPDATES_PER_TICK
            elapsed = time.monotonic() - started
            if elapsed >= 1:
                rate.set(value=f"{sent / elapsed:,.0f} attribute updates per second")
                sent, started = 0, time.monotonic()

    session.create_task(churn())
    total = ROWS * (2 + 2 * CELLS)
    return [
        demo(f"{total:,} controls", Control("row", rate, pause, spacing=16),
             Control("column", *rows, spacing=4),
             note=f"{ROWS} rows; {UPDATES_PER_TICK} random texts change every "
                  f"{int(TICK_SECONDS * 1000)} ms, each batch applied at once"),
    ]
