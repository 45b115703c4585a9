"""The Vanu gallery: every control the shell draws, with its main attributes and events.

Run it from the repository with `./run` (packed with the shell), or serve it yourself and
point a shell at it:

    VANU_SERVER_PORT=8550 /usr/bin/python3 examples/gallery/main.py
    build/vanu tcp://127.0.0.1:8550

`--route /buttons` (or the GALLERY_ROUTE environment variable) opens a section directly;
the snapshot tests use it, and also GALLERY_SEED (the theme's seed color, "indigo" unless
given) and GALLERY_THEME_MODE ("light" unless given, or "dark").
"""

import os
import sys

try:
    import vanu_kit
except ImportError:
    # Run from the repository: the kit lives in python/ (a packed app carries it beside main).
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "python"))
    import vanu_kit

from gallery.app import Gallery


def start_route(argv):
    """The section to open first: `--route R` on the command line, else GALLERY_ROUTE."""
    if "--route" in argv:
        index = argv.index("--route")
        if index + 1 < len(argv):
            return argv[index + 1]
    return os.environ.get("GALLERY_ROUTE", "/")


def main():
    route = start_route(sys.argv[1:])
    seed = os.environ.get("GALLERY_SEED", "indigo")
    dark = os.environ.get("GALLERY_THEME_MODE") == "dark"
    vanu_kit.run(lambda session: Gallery(session, route, seed=seed, dark=dark))


if __name__ == "__main__":
    main()
