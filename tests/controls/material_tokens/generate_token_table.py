"""Writes the Material 3 component defaults of the pinned design tokens as one JSON table.

    generate_token_table.py TOKENS_DIR OUTPUT_JSON

TOKENS_DIR holds the generated Sass token files (`_md-comp-*.scss`, `_md-sys-*.scss`,
`_md-ref-*.scss`). Each component becomes an object of its tokens, with references to the
system tokens resolved:

    {"filled-button": {"container-color": {"color": "primary"}, "container-height": 40, ...}}

A color is {"color": ROLE}, the role as the token names it ("on-primary"); sizes are numbers in
logical pixels (rem counts 16); opacities, weights and elevations (in dp) are numbers. Composite
values (a whole font, a corner per side) are left out: their parts have tokens of their own.

Standard library only: it runs under the system Python at test time.
"""

import json
import os
import re
import sys

REM = 16.0


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"^\s*//.*$", "", text, flags=re.M)


def split_top(text, separator=","):
    """Splits at `separator` outside parentheses and quotes."""
    parts, depth, quote, start = [], 0, None, 0
    for i, char in enumerate(text):
        if quote:
            if char == quote:
                quote = None
        elif char in "'\"":
            quote = char
        elif char == "(":
            depth += 1
        elif char == ")":
            depth -= 1
        elif char == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [part.strip() for part in parts if part.strip()]


def returned_map(text):
    """The entries of the map that `values()` returns, as (name, expression) pairs."""
    text = strip_comments(text)
    match = re.search(r"@return\s*\(", text)
    if not match:
        raise ValueError("no @return map")
    depth, end = 1, match.end()
    while depth:
        if end >= len(text):
            raise ValueError("unbalanced @return map")
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        end += 1
    entries = []
    for entry in split_top(text[match.end():end - 1]):
        name, _, expression = entry.partition(":")
        entries.append((name.strip().strip("'\""), expression.strip()))
    return entries


class Tokens:
    """The token files of one folder, read on demand; system values resolved and cached."""

    def __init__(self, folder):
        self.folder = folder
        self.systems = {}

    def file_entries(self, stem):
        with open(os.path.join(self.folder, "_" + stem + ".scss"), encoding="utf-8") as file:
            return returned_map(file.read())

    def system(self, name):
        if name not in self.systems:
            self.systems[name] = {}  # a reference cycle resolves to nothing
            entries = self.file_entries(name)
            self.systems[name] = {key: self.value(name, expr) for key, expr in entries}
        return self.systems[name]

    def value(self, owner, expression):
        """The expression's value: a number, {"color": role}, a text, or None."""
        expression = expression.strip()
        hardcoded = re.fullmatch(r"if\(\s*\$exclude-hardcoded-values\s*,\s*null\s*,(.*)\)",
                                 expression, flags=re.S)
        if hardcoded:
            return self.value(owner, hardcoded.group(1))
        reference = re.fullmatch(
            r"map\.get\(\s*\$deps\s*,\s*'([a-z0-9-]+)'\s*,\s*'([a-z0-9-]+)'\s*\)", expression)
        if reference:
            system, key = reference.groups()
            if system == "md-sys-color":
                return {"color": key}
            return self.system(system).get(key)
        number = re.fullmatch(r"(-?[0-9.]+)(px|rem|dp)?", expression)
        if number:
            value = float(number.group(1)) * (REM if number.group(2) == "rem" else 1)
            return int(value) if value.is_integer() else value
        text = re.fullmatch(r"'([^']*)'|\"([^\"]*)\"", expression)
        if text:
            return text.group(1) if text.group(1) is not None else text.group(2)
        return None  # a composite value


def component_table(folder):
    tokens = Tokens(folder)
    table = {}
    for name in sorted(os.listdir(folder)):
        match = re.fullmatch(r"_md-comp-(.+)\.scss", name)
        if not match or match.group(1).endswith("-meta"):
            continue
        component = match.group(1)
        values = {}
        for key, expression in tokens.file_entries("md-comp-" + component):
            value = tokens.value(component, expression)
            if value is not None:
                values[key] = value
        table[component] = values
    return table


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    table = component_table(argv[1])
    if not table:
        sys.stderr.write("no component token files in " + argv[1] + "\n")
        return 1
    with open(argv[2], "w", encoding="utf-8") as file:
        json.dump(table, file, indent=1, sort_keys=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
