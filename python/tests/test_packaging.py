"""The kit as a library: its wheel builds offline, and the README's quick start, run from that
wheel, serves a page whose text field echoes and whose button clears."""

import asyncio
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

from .shell_client import TIMEOUT, FramedShell
from .test_example import free_port

PYTHON_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
KIT = os.path.join(PYTHON_DIR, "vanu_kit")


def build_wheel(out_dir):
    """Builds the wheel with the installed setuptools (no network), from a copy of the source:
    a build leaves files behind."""
    source = os.path.join(out_dir, "source")
    shutil.copytree(PYTHON_DIR, source, ignore=shutil.ignore_patterns("__pycache__", "tests"))
    script = ("import sys, setuptools.build_meta as backend; "
              "print(backend.build_wheel(sys.argv[1]))")
    done = subprocess.run([sys.executable, "-I", "-c", script, out_dir], cwd=source,
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"building the wheel failed:\n{done.stdout}\n{done.stderr}")
    return os.path.join(out_dir, done.stdout.strip().splitlines()[-1])


def readme_quick_start():
    with open(os.path.join(PYTHON_DIR, "README.md"), encoding="utf-8") as readme:
        return re.search(r"```python\n(.*?)```", readme.read(), re.S).group(1)


class WheelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.wheel = build_wheel(cls.work.name)
        cls.site = os.path.join(cls.work.name, "site")
        with zipfile.ZipFile(cls.wheel) as wheel:
            wheel.extractall(cls.site)
            cls.names = wheel.namelist()

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def metadata(self):
        name = next(n for n in self.names if n.endswith(".dist-info/METADATA"))
        with open(os.path.join(self.site, name), encoding="utf-8") as file:
            return file.read()

    def test_holds_every_module_of_the_kit_and_nothing_else(self):
        modules = sorted(n for n in os.listdir(KIT) if n.endswith(".py"))
        packed = sorted(os.path.basename(n) for n in self.names if n.startswith("vanu_kit/"))
        self.assertEqual(packed, modules)
        self.assertFalse([n for n in self.names if "tests" in n.split("/")[0]])

    def test_metadata_names_the_kit_without_dependencies(self):
        metadata = self.metadata()
        self.assertIn("Name: vanu-kit", metadata)
        self.assertNotIn("Requires-Dist", metadata)
        self.assertIn("Quick start", metadata)  # the README is the long description


class QuickStartTest(unittest.IsolatedAsyncioTestCase):
    """The README's program, importing the kit from the unpacked wheel only."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        with zipfile.ZipFile(build_wheel(cls.work.name)) as wheel:
            wheel.extractall(os.path.join(cls.work.name, "site"))
        with open(os.path.join(cls.work.name, "main.py"), "w", encoding="utf-8") as main:
            main.write(readme_quick_start())

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    async def asyncSetUp(self):
        port = free_port()
        runner = ("import runpy, sys; sys.path.insert(0, sys.argv[1]); "
                  "runpy.run_path('main.py', run_name='__main__')")
        # -I: no PYTHONPATH, no user site; the repository's kit cannot leak in.
        self.process = await asyncio.create_subprocess_exec(
            sys.executable, "-I", "-c", runner, os.path.join(self.work.name, "site"),
            cwd=self.work.name, env={**os.environ, "VANU_SERVER_PORT": str(port)})
        for _ in range(int(TIMEOUT / 0.05)):
            try:
                self.shell = await FramedShell.tcp(port)
                return
            except OSError:
                await asyncio.sleep(0.05)
        self.fail("the quick start did not listen")

    async def asyncTearDown(self):
        if getattr(self, "shell", None) is not None:
            await self.shell.close()
        self.process.terminate()
        await self.process.wait()

    async def expect_values(self, expected):
        """Reads updates until each control id in ``expected`` got its value."""
        seen = {}
        while any(seen.get(i) != v for i, v in expected.items()):
            message = await self.shell.receive()
            self.assertEqual(message["action"], "updateControlProps", message)
            for props in message["payload"]["props"]:
                seen[props["i"]] = props.get("value")

    async def test_the_field_echoes_and_the_button_clears(self):
        controls = (await self.shell.register())["session"]["controls"]
        by_type = {c["t"]: c for c in controls.values()}
        field, button, echo = by_type["textfield"], by_type["elevatedbutton"], by_type["text"]
        self.assertEqual(controls["page"]["title"], "Echo")
        self.assertEqual(field["onchange"], "true")
        self.assertEqual(field["label"], "Your name")
        self.assertEqual(button["text"], "Clear")
        self.assertEqual(echo["value"], "Type something")

        # What a text field does on every edit: the new value, then "change" with it.
        await self.shell.update_props({"i": field["i"], "value": "Ada"})
        await self.shell.event(field["i"], "change", "Ada")
        await self.expect_values({echo["i"]: "Hello, Ada!"})

        await self.shell.event(button["i"], "click")
        await self.expect_values({field["i"]: "", echo["i"]: "Type something"})


if __name__ == "__main__":
    unittest.main()
