"""Every public module, class, function and method of the kit says what it is for."""

import ast
import os
import unittest

KIT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "vanu_kit"))


def undocumented(path):
    with open(path, encoding="utf-8") as source:
        module = ast.parse(source.read())
    missing = [] if ast.get_docstring(module) else ["(module)"]
    pending = [(module, "")]
    while pending:
        node, prefix = pending.pop()
        for child in node.body:
            if not isinstance(child, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
                continue
            if child.name.startswith("_"):
                continue  # private, and dunder methods documented by their class
            if not ast.get_docstring(child):
                missing.append(prefix + child.name)
            if isinstance(child, ast.ClassDef):
                pending.append((child, f"{prefix}{child.name}."))
    return missing


class DocstringTest(unittest.TestCase):
    def test_public_api_is_documented(self):
        for name in sorted(os.listdir(KIT)):
            if name.endswith(".py"):
                with self.subTest(module=name):
                    self.assertEqual(undocumented(os.path.join(KIT, name)), [])


if __name__ == "__main__":
    unittest.main()
