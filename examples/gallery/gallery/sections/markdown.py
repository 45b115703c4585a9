"""A README rendered from markdown: headings, lists, a table, quotes, links, an image and code
in three languages, highlighted in the theme picked with the buttons."""

import json

from vanu_kit import Control

from gallery.sections.common import demo

THEMES = ["github", "monokai-sublime", "atom-one-dark", "solarized-light"]

README = """# Vanu gallery

A **desktop shell** for user interfaces written in *Python*. Tap [the project page](https://example.com/vanu)
or any text: both are reported in the event log. Inline code such as `vanu --debug` is not highlighted.

## Features

- Material 3 look, light and ~~only~~ dark
- Our own layout engine
  1. rows and columns
  2. stacks and wraps
- [x] markdown
- [ ] world domination

> Quotes stand apart on their own background.

| Part | Language | Lines |
|------|:--------:|------:|
| shell | C++ | 80,000 |
| kit | Python | 4,000 |

![The logo](logo.svg)

---

## Code

```python
def greet(name: str) -> str:
    \"\"\"Says hello.\"\"\"
    return f"Hello, {name}!"  # a comment
```

```cpp
#include <iostream>

int main() {
\tstd::cout << "tabs become eight spaces" << std::endl;
\treturn 0;
}
```

```javascript
const items = [1, 2, 3].map((n) => n * 2);
console.log(`doubled: ${items}`);
```
"""


SAMPLE = """Fenced code is highlighted on a worker thread; `inline code` is not.

```python
for n in range(3):
	print(f"{n} squared is {n * n}")  # a tab shows as eight spaces
```
"""


def build(gallery):
    log = gallery.log
    # The cards take their content's width: the documents say how wide they wrap.
    documents = [
        log.watch(Control("markdown", value=text, extensionSet="gitHubWeb", selectable=True,
                          codeTheme=json.dumps(THEMES[0]), autoFollowLinks=False, width=width),
                  "tap_text", "tap_link", "selection_change")
        for text, width in ((SAMPLE, 560), (README, 760))]

    def picker(name):
        button = Control("outlinedbutton", text=name)

        def pick(event):
            log.add(f"codeTheme: {name}")
            for document in documents:
                document.set(codeTheme=json.dumps(name))

        button.on("click", pick)
        return button

    switcher = Control("row", *[picker(name) for name in THEMES], spacing=8, wrap=True)
    return [
        demo("Code themes", switcher, documents[0],
             note="codeTheme names one of the highlighter's themes"),
        demo("README", documents[1],
             note="GitHub extensions: tables, strike-through, task lists; selectable"),
    ]
