"""The hello example, run as a program: from the repository and laid out as a packed app."""

import asyncio
import os
import py_compile
import shutil
import socket
import sys
import tempfile
import unittest

from .shell_client import TIMEOUT, FramedShell

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HELLO = os.path.join(REPOSITORY, "examples", "hello", "main.py")
KIT = os.path.join(REPOSITORY, "python", "vanu_kit")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class HelloExampleTest(unittest.IsolatedAsyncioTestCase):
    async def start(self, arguments, cwd):
        port = free_port()
        env = {**os.environ, "VANU_SERVER_PORT": str(port)}
        env.pop("PYTHONPATH", None)
        process = await asyncio.create_subprocess_exec(sys.executable, "-I", *arguments,
                                                       cwd=cwd, env=env)
        self.addAsyncCleanup(self.stop, process)
        for _ in range(int(TIMEOUT / 0.05)):
            try:
                shell = await FramedShell.tcp(port)
                self.addAsyncCleanup(shell.close)
                return shell
            except OSError:
                await asyncio.sleep(0.05)
        self.fail("the example did not listen")

    @staticmethod
    async def stop(process):
        if process.returncode is None:
            process.terminate()
        await process.wait()

    async def check_hello(self, shell):
        payload = await shell.register()
        controls = payload["session"]["controls"]
        texts = [c["value"] for c in controls.values() if c["t"] == "text"]
        self.assertEqual(texts[0], "Hello from Python!")
        self.assertIn("Resized 0 times", texts)
        counter = next(i for i, c in controls.items() if c.get("value") == "Resized 0 times")
        await shell.event("page", "resized", '{"width":640.0,"height":480.5}')
        while True:  # the clock may tick in between
            update = (await shell.receive())["payload"]["props"][0]
            if update["i"] == counter:
                break
        self.assertEqual(update["value"], "Resized 1 times, now 640 x 480.5")

    async def test_run_from_the_repository(self):
        shell = await self.start([HELLO], cwd=tempfile.gettempdir())
        await self.check_hello(shell)

    async def test_run_as_a_packed_app_with_the_kit_beside_main(self):
        app = tempfile.TemporaryDirectory()
        self.addCleanup(app.cleanup)
        py_compile.compile(HELLO, cfile=os.path.join(app.name, "main.pyc"), doraise=True)
        shutil.copytree(KIT, os.path.join(app.name, "vanu_kit"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        # As the shell's host does: the app folder first on the path, then run module "main".
        runner = ("import runpy, sys; sys.path.insert(0, '.'); "
                  "runpy.run_module('main', run_name='__main__')")
        shell = await self.start(["-c", runner], cwd=app.name)
        await self.check_hello(shell)


if __name__ == "__main__":
    unittest.main()
