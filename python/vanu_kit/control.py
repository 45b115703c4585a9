"""Controls: the nodes of the tree that a session shows in the shell."""

from types import MappingProxyType

from .attributes import attr_map, attr_name, attr_text


class Control:
    """One node of the control tree: a type, attributes, child controls and event handlers.

    ``Control("text", value="Hello", size=20)`` describes a text; children come as positional
    arguments: ``Control("view", Control("text", value="Hi"), route="/")``.

    - ``type`` is the control type ("view", "text", "button" ...), sent lower-cased;
    - ``id`` is optional: a control gets a session-unique id ("_1", "_2" ...) when it is added
      to a session's tree; "page" is the root's id;
    - ``role`` is the control's role inside its parent ("content", "title", "actions" ...);
    - attributes come as keyword arguments or as the ``attrs`` mapping (for names that are not
      Python identifiers); values are converted to wire texts (see ``attr_text``) and names are
      lower-cased. A value of None means "no such attribute".

    A control that is part of a live session's tree sends every change to the shell; a control
    that is not yet added only changes itself.
    """

    def __init__(self, type, *children, id=None, role=None, attrs=None, **more_attrs):
        if not isinstance(type, str) or not type:
            raise ValueError(f"control type must be a non-empty text, got {type!r}")
        if id is not None and (not isinstance(id, str) or not id):
            raise ValueError(f"control id must be a non-empty text, got {id!r}")
        self._type = type.lower()
        self._id = id
        self._role = role
        self._attrs = attr_map({**(attrs or {}), **more_attrs})
        self._children = []
        self._parent = None
        self._tree = None
        self._handlers = {}
        for child in children:
            self._link_child(child, len(self._children))

    def __repr__(self):
        return f"Control({self._type!r}, id={self._id!r})"

    # Reading.

    @property
    def type(self):
        """The control type, lower-cased."""
        return self._type

    @property
    def id(self):
        """The control id, or None while the control is not in a session's tree."""
        return self._id

    @property
    def role(self):
        """The control's role inside its parent (the wire's "n"), or None."""
        return self._role

    @property
    def parent(self):
        """The parent control, or None."""
        return self._parent

    @property
    def children(self):
        """The child controls, in display order (a copy)."""
        return tuple(self._children)

    @property
    def attrs(self):
        """A read-only view of the attributes: lower-case names to texts."""
        return MappingProxyType(self._attrs)

    @property
    def session(self):
        """The session whose tree holds this control, or None."""
        return self._tree.session if self._tree is not None else None

    def __getitem__(self, name):
        """The text of an attribute (any letter case); KeyError when absent."""
        return self._attrs[attr_name(name)]

    def get(self, name, default=None):
        """The text of an attribute (any letter case), or ``default`` when absent."""
        return self._attrs.get(attr_name(name), default)

    def descendants(self):
        """All controls below this one, depth first, parents before their children."""
        stack = list(reversed(self._children))  # no recursion: trees may be deep
        while stack:
            control = stack.pop()
            yield control
            stack.extend(reversed(control._children))

    # Changing. In a live tree every change is also sent to the shell.

    def set(self, attrs=None, **more_attrs):
        """Change attributes; a value of None removes the attribute."""
        changes = _wire_texts(attrs, more_attrs)
        if self._tree is not None:
            self._tree.update(self, changes)
        else:
            self._apply(changes)

    def append_text(self, attrs=None, **more_attrs):
        """Append texts to attribute values (streaming text); an absent attribute counts as ""."""
        tails = {k: v or "" for k, v in _wire_texts(attrs, more_attrs).items()}
        if self._tree is not None:
            self._tree.append(self, tails)
        else:
            self._apply({k: self._attrs.get(k, "") + v for k, v in tails.items()})

    def add(self, *controls, at=None):
        """Add child controls at the end, or from position ``at`` on."""
        if self._tree is not None:
            self._tree.add(self, controls, at)
        else:
            position = len(self._children) if at is None else at
            for offset, control in enumerate(controls):
                self._link_child(control, position + offset)

    def remove(self):
        """Remove this control, with everything below it, from its parent."""
        if self._tree is not None:
            self._tree.remove(self)
        elif self._parent is not None:
            self._parent._children.remove(self)
            self._parent = None

    def clean(self):
        """Remove all children of this control."""
        if self._tree is not None:
            self._tree.clean(self)
        else:
            for child in self._children:
                child._parent = None
            self._children.clear()

    def replace_children(self, *controls):
        """Replace all children of this control by ``controls``."""
        if self._tree is not None:
            self._tree.replace_children(self, controls)
        else:
            self.clean()
            self.add(*controls)

    # Events.

    def on(self, event_name, handler):
        """Call ``handler(event)`` for every event of this name raised by this control.

        The handler may be a plain function or a coroutine function. Many controls send an
        event only when it is switched on by an attribute ("onclick"): set that too.
        """
        self._handlers.setdefault(event_name, []).append(handler)
        return handler

    def off(self, event_name, handler=None):
        """Stop calling ``handler`` (or every handler) for the event."""
        handlers = self._handlers.get(event_name, [])
        if handler is None:
            handlers.clear()
        elif handler in handlers:
            handlers.remove(handler)

    def handlers(self, event_name):
        """The handlers registered for an event, in registration order (a copy)."""
        return tuple(self._handlers.get(event_name, ()))

    # Wire form.

    def record(self):
        """The control's wire record: "i", "p", "t", optional "n", "c", then the attributes."""
        record = {"i": self._id, "p": self._parent._id if self._parent is not None else "",
                  "t": self._type}
        if self._role is not None:
            record["n"] = self._role
        record["c"] = [child._id for child in self._children]
        record.update(self._attrs)
        return record

    # Used by the tree; not part of the public interface.

    def _apply(self, changes):
        for name, text in changes.items():
            if text is None or text == "":
                self._attrs.pop(name, None)
            else:
                self._attrs[name] = text

    def _link_child(self, control, position):
        if not isinstance(control, Control):
            raise TypeError(f"a child must be a Control, got {type(control).__name__}")
        if control._parent is not None or control._tree is not None:
            raise ValueError(f"{control!r} already has a parent; remove it first")
        if control is self or any(control is c for c in self._ancestors()):
            raise ValueError("a control cannot be its own descendant")
        self._children.insert(min(max(position, 0), len(self._children)), control)
        control._parent = self

    def _ancestors(self):
        node = self._parent
        while node is not None:
            yield node
            node = node._parent


def _wire_texts(attrs, more_attrs):
    # Wire names to wire texts, None kept (it means "remove").
    return {attr_name(k): attr_text(v) for k, v in {**(attrs or {}), **more_attrs}.items()}
