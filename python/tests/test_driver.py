"""The driver program, run the way a C++ test runs it: commands in, records out."""

import asyncio
import json
import os
import sys
import tempfile
import unittest

from .shell_client import TIMEOUT, FramedShell

PYTHON_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


class DriverTest(unittest.IsolatedAsyncioTestCase):
    async def start(self, *arguments):
        self.process = await asyncio.create_subprocess_exec(
            sys.executable, "-m", "vanu_kit.driver", *arguments, cwd=PYTHON_DIR,
            stdin=asyncio.subprocess.PIPE, stdout=asyncio.subprocess.PIPE)
        self.addAsyncCleanup(self.stop)
        listening = await self.record()
        return listening["listening"]

    async def stop(self):
        if self.process.returncode is None:
            self.process.stdin.close()
            await asyncio.wait_for(self.process.wait(), TIMEOUT)

    async def record(self):
        line = await asyncio.wait_for(self.process.stdout.readline(), TIMEOUT)
        self.assertTrue(line, "the driver ended")
        return json.loads(line)

    async def command(self, **command):
        self.process.stdin.write(json.dumps(command).encode() + b"\n")
        await self.process.stdin.drain()

    async def test_records_messages_and_sends_commands(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        tree_file = os.path.join(folder.name, "tree.json")
        with open(tree_file, "w") as file:
            json.dump([{"t": "view", "i": "v",
                        "c": [{"t": "text", "n": "title", "value": "\u00e9"}]}], file)
        address = await self.start("tcp://127.0.0.1:0", "--tree", tree_file, "--hold")
        shell = await FramedShell.tcp(int(address.rsplit(":", 1)[1]))
        self.addAsyncCleanup(shell.close)
        self.assertIn("connected", await self.record())

        register = asyncio.ensure_future(shell.register(route="/deep"))
        received = (await self.record())["received"]
        self.assertEqual((received["action"], received["payload"]["pageRoute"]),
                         ("registerWebClient", "/deep"))
        await asyncio.sleep(0.1)
        self.assertFalse(register.done(), "the answer is held")
        await self.command(hold=False)
        controls = (await register)["session"]["controls"]
        self.assertEqual(controls["v"]["c"], [controls["v"]["c"][0]])
        self.assertEqual(controls[controls["v"]["c"][0]]["value"], "\u00e9")

        await shell.event("page", "route_change", "/next")
        self.assertEqual((await self.record())["received"]["payload"]["eventData"], "/next")
        await self.command(send={"action": "sessionCrashed", "payload": {"message": "x"}})
        self.assertEqual(await shell.receive(),
                         {"action": "sessionCrashed", "payload": {"message": "x"}})

        await self.command(drop=True)
        self.assertIn("disconnected", await self.record())
        await self.command(stop=True)
        self.assertEqual(await asyncio.wait_for(self.process.wait(), TIMEOUT), 0)


if __name__ == "__main__":
    unittest.main()
