"""Attribute names and values as they travel on the wire.

Every attribute value is a text. Python values are turned into texts here, once, so that the
rest of the kit only ever handles texts.
"""

import enum
import json
import math

# Keys of a control record that are not attributes.
RECORD_KEYS = frozenset(("i", "p", "t", "n", "c"))


def attr_name(name):
    """Return the wire form of an attribute name: lower case ("bgColor" -> "bgcolor")."""
    if not isinstance(name, str) or not name:
        raise ValueError(f"attribute name must be a non-empty text, got {name!r}")
    key = name.lower()
    if key in RECORD_KEYS:
        raise ValueError(f"{name!r} is reserved for the control record")
    return key


def attr_text(value):
    """Return the wire text of an attribute value, or None for "no value".

    - None stays None (the attribute is absent; an update sends it as "" to remove it);
    - Booleans become "true" / "false";
    - integers become decimal text; reals the shortest text that reads back the same,
      with ".0" for whole numbers, and "Infinity", "-Infinity", "NaN" for the special values;
    - enumeration members travel by their value;
    - dictionaries, lists and tuples become compact JSON texts;
    - texts stay as they are.
    """
    if value is None or isinstance(value, str):
        return value
    if isinstance(value, enum.Enum):
        return attr_text(value.value)
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if math.isnan(value):
            return "NaN"
        if math.isinf(value):
            return "Infinity" if value > 0 else "-Infinity"
        return repr(value)
    if isinstance(value, (dict, list, tuple)):
        return to_json(value)
    raise TypeError(f"cannot send a value of type {type(value).__name__} as an attribute")


def attr_map(attrs):
    """Return a dict of wire names to wire texts, dropping attributes whose value is None."""
    texts = {}
    for name, value in attrs.items():
        text = attr_text(value)
        if text is not None:
            texts[attr_name(name)] = text
    return texts


def to_json(value):
    """Write a JSON text the way the kit sends every message: compact, UTF-8 characters kept."""
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False,
                      default=_json_default)


def _json_default(value):
    if isinstance(value, enum.Enum):
        return value.value
    raise TypeError(f"cannot write a value of type {type(value).__name__} as JSON")
