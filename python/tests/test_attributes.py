import enum
import unittest

from vanu_kit.attributes import attr_map, attr_name, attr_text


class Color(enum.Enum):
    RED = "red"


class AttributeTextTest(unittest.TestCase):
    def test_values_become_wire_texts(self):
        cases = [
            ("text", "hello", "hello"),
            ("empty text", "", ""),
            ("true", True, "true"),
            ("false", False, "false"),
            ("integer", 42, "42"),
            ("negative", -7, "-7"),
            ("whole real", 640.0, "640.0"),
            ("real", 620.5, "620.5"),
            ("shortest real", 0.1, "0.1"),
            ("infinity", float("inf"), "Infinity"),
            ("minus infinity", float("-inf"), "-Infinity"),
            ("not a number", float("nan"), "NaN"),
            ("enumeration", Color.RED, "red"),
            ("dictionary", {"border_radius": 8, "text": "\u00e9"},
             '{"border_radius":8,"text":"\u00e9"}'),
            ("list", [1, "a", None, True], '[1,"a",null,true]'),
            ("none", None, None),
        ]
        for name, value, text in cases:
            with self.subTest(name):
                self.assertEqual(attr_text(value), text)

    def test_unsendable_values_are_refused(self):
        for value in (object(), {1, 2}, b"bytes", {"x": float("nan")}):
            with self.subTest(repr(value)), self.assertRaises((TypeError, ValueError)):
                attr_text(value)

    def test_names_are_lower_cased_and_record_keys_reserved(self):
        self.assertEqual(attr_name("bgColor"), "bgcolor")
        for name in ("i", "P", "t", "n", "c", ""):
            with self.subTest(name), self.assertRaises(ValueError):
                attr_name(name)

    def test_map_drops_absent_values(self):
        self.assertEqual(attr_map({"Value": 1, "tooltip": None, "visible": False}),
                         {"value": "1", "visible": "false"})


if __name__ == "__main__":
    unittest.main()
