import random
import unittest

from vanu_kit import Control
from vanu_kit.tree import ControlTree

from .shell_mirror import ShellMirror


def live_tree():
    sent = []
    tree = ControlTree(None, sent.append)
    tree.live = True
    return tree, sent


class TreeMessageTest(unittest.TestCase):
    def test_add_sends_the_subtree_with_ids_and_position(self):
        tree, sent = live_tree()
        view = Control("View", Control("text", value="a", role="title"), route="/")
        tree.page.add(view)
        tree.page.add(Control("view", id="second"), at=0)
        text = view.children[0]
        self.assertEqual([c.id for c in tree.page.children], ["second", view.id])
        self.assertEqual(sent[0]["payload"]["controls"], [
            {"i": view.id, "p": "page", "t": "view", "c": [text.id], "route": "/"},
            {"i": text.id, "p": view.id, "t": "text", "n": "title", "c": [], "value": "a"}])
        self.assertEqual(sent[1]["payload"]["controls"][0]["at"], "0")
        self.assertIs(tree.get(text.id), text)

    def test_update_sends_only_changed_values_and_removals(self):
        tree, sent = live_tree()
        text = Control("text", value="a", size=10)
        tree.page.add(text)
        sent.clear()
        text.set(value="a", size=None, bgColor="red", visible=False)
        text.set(value="a")
        self.assertEqual(sent, [{"action": "updateControlProps", "payload": {"props": [
            {"i": text.id, "size": "", "bgcolor": "red", "visible": "false"}]}}])
        self.assertEqual(dict(text.attrs), {"value": "a", "bgcolor": "red", "visible": "false"})

    def test_batch_gathers_changes_and_turns_append_and_replace_into_batchable_ones(self):
        tree, sent = live_tree()
        column = Control("column", Control("text", value="old"))
        log = Control("text", value="hel")
        tree.page.add(column, log)
        sent.clear()
        with tree.batch():
            log.append_text(value="lo")
            with tree.batch():
                column.replace_children(Control("text", value="new"))
        self.assertEqual(len(sent), 1)
        self.assertEqual([m["action"] for m in sent[0]["payload"]],
                         ["updateControlProps", "cleanControl", "addPageControls"])
        self.assertEqual(sent[0]["payload"][0]["payload"]["props"], [{"i": log.id,
                                                                      "value": "hello"}])
        log.append_text(value="!")
        column.replace_children(Control("text"))
        self.assertEqual([m["action"] for m in sent[1:]],
                         ["appendControlProps", "replacePageControls"])

    def test_nothing_is_sent_before_the_tree_is_live(self):
        sent = []
        tree = ControlTree(None, sent.append)
        text = Control("text")
        tree.page.add(Control("view", text))
        text.set(value="x")
        self.assertEqual(sent, [])
        self.assertEqual(tree.records()[text.id]["value"], "x")

    def test_refused_changes_leave_the_tree_as_it_was(self):
        tree, sent = live_tree()
        first = Control("text", id="dup")
        row = Control("row", Control("text"))
        tree.page.add(first, row)
        records, sent_before = tree.records(), list(sent)
        foreign = Control("row", Control("text"))
        cases = {
            "duplicate id": lambda: tree.page.add(Control("text", id="dup")),
            "duplicate inside a subtree": lambda: tree.page.add(
                Control("row", Control("text"), Control("text", id="dup"))),
            "same control twice": lambda: tree.page.add(*(lambda c: (c, c))(Control("text"))),
            "child of another": lambda: tree.page.add(foreign.children[0]),
            "replace with a duplicate": lambda: row.replace_children(
                Control("text", id="dup")),
            "position not an integer": lambda: tree.page.add(Control("text"), at="0"),
            "removing the page": lambda: tree.page.remove(),
            "control of no tree": lambda: tree.update(Control("text"), {"value": "x"}),
        }
        for name, change in cases.items():
            with self.subTest(name):
                with self.assertRaises((ValueError, TypeError)):
                    change()
                self.assertEqual(tree.records(), records)
                self.assertEqual(sent, sent_before)
        self.assertIs(tree.get("dup"), first)

    def test_removed_controls_leave_the_id_index(self):
        tree, sent = live_tree()
        inner = Control("text")
        row = Control("row", inner)
        tree.page.add(row)
        row.remove()
        self.assertIsNone(tree.get(row.id))
        self.assertIsNone(tree.get(inner.id))
        self.assertIsNone(row.session)
        self.assertEqual(sent[-1], {"action": "removeControl", "payload": {"ids": [row.id]}})

    def test_client_props_change_the_tree(self):
        tree, _ = live_tree()
        field = Control("textfield", value="a", hint="h")
        tree.page.add(field)
        applied = tree.apply_client_props([{"i": field.id, "Value": "b", "hint": ""},
                                           {"i": "_unknown", "value": "x"}])
        self.assertEqual(applied, [(field, {"value": "b", "hint": ""})])
        self.assertEqual(dict(field.attrs), {"value": "b"})


class ShellAgreesWithTreeTest(unittest.TestCase):
    """Random changes: the shell's copy, built from the messages only, equals the tree."""

    def test_random_changes(self):
        for seed in range(40):
            with self.subTest(seed=seed):
                self.run_changes(random.Random(seed))

    def run_changes(self, rng):
        tree, sent = live_tree()
        shell = ShellMirror(tree.records())

        def pick():
            return rng.choice([tree.page, *tree.page.descendants()])

        def new_subtree(depth=0):
            children = [new_subtree(depth + 1) for _ in range(rng.randint(0, 2 - depth))]
            return Control(rng.choice(["row", "text", "column"]), *children,
                           value=rng.choice(["a", "b", None]))

        def change():
            control = pick()
            kind = rng.randrange(6)
            if kind == 0:
                count = len(control.children)
                control.add(*(new_subtree() for _ in range(rng.randint(1, 2))),
                            at=rng.choice([None, 0, count // 2, count + 3]))
            elif kind == 1:
                control.set(value=rng.choice(["x", "", None, "y"]), other=rng.choice([1, None]))
            elif kind == 2:
                control.append_text(value=rng.choice(["!", "ab"]))
            elif kind == 3 and control is not tree.page:
                control.remove()
            elif kind == 4:
                control.clean()
            elif kind == 5:
                control.replace_children(*(new_subtree() for _ in range(rng.randint(0, 2))))

        for _ in range(30):
            if rng.random() < 0.3:
                with tree.batch():
                    for _ in range(rng.randint(1, 4)):
                        change()
            else:
                change()
            while sent:
                shell.apply(sent.pop(0))
            self.assertEqual(shell.without("at"), tree.records())


if __name__ == "__main__":
    unittest.main()
