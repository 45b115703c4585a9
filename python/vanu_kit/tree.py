"""The server's copy of one session's control tree, and the messages that change it."""

import contextlib

from . import messages
from .control import Control

PAGE_ID = "page"


class ControlTree:
    """Keeps the controls of one session by id and turns every change into messages.

    The tree changes at once; the messages go to ``send`` (one message dictionary at a time)
    while the tree is live, that is while the shell holds the same tree. Before the shell has
    registered, changes only build the tree, which then travels whole in the registration
    answer.
    """

    def __init__(self, session, send):
        self.session = session
        self.live = False
        self._send = send
        self._controls = {}
        self._next_id = 1
        self._batch = None
        self._capture = None
        self.page = Control("page", id=PAGE_ID)
        self._register(self.page)

    def __contains__(self, control_id):
        return control_id in self._controls

    def get(self, control_id):
        """The control with this id, or None."""
        return self._controls.get(control_id)

    def records(self):
        """Every control's wire record by id, parents before children (the registration tree)."""
        return {c.id: c.record() for c in (self.page, *self.page.descendants())}

    # Changes made by the application.

    def add(self, parent, controls, at):
        """Link ``controls`` under ``parent`` (at the end, or from ``at`` on), give them ids
        and send them; on an error nothing is added."""
        self._require_own(parent)
        if at is not None and (not isinstance(at, int) or isinstance(at, bool)):
            raise TypeError(f"position must be an integer, got {at!r}")
        position = len(parent._children) if at is None else min(max(at, 0), len(parent._children))
        linked = []
        try:
            for offset, control in enumerate(controls):
                parent._link_child(control, position + offset)
                linked.append(control)
            for control in linked:
                self._register_subtree(control)
        except Exception:
            for control in linked:
                self._unregister_subtree(control)
                parent._children.remove(control)
                control._parent = None
            raise
        records = []
        for offset, control in enumerate(linked):
            top = control.record()
            if at is not None:
                top["at"] = str(position + offset)
            records.append(top)
            records.extend(c.record() for c in control.descendants())
        if records:
            self._emit(messages.add_page_controls(records))

    def update(self, control, changes):
        """Change attributes (None or an empty text removes one); only real changes are
        sent."""
        self._require_own(control)
        changed = {k: v for k, v in changes.items() if control._attrs.get(k) != (v or None)}
        if not changed:
            return
        control._apply(changed)
        self._emit(messages.update_control_props(
            [{"i": control.id, **{k: v or "" for k, v in changed.items()}}]))

    def append(self, control, tails):
        """Append texts to attribute values and send the tails (whole values inside a
        batch)."""
        self._require_own(control)
        tails = {k: v for k, v in tails.items() if v}
        if not tails:
            return
        control._apply({k: control._attrs.get(k, "") + v for k, v in tails.items()})
        if self._batch is not None:
            # A batch carries no appends: send the whole new value instead.
            self._emit(messages.update_control_props(
                [{"i": control.id, **{k: control._attrs[k] for k in tails}}]))
        else:
            self._emit(messages.append_control_props([{"i": control.id, **tails}]))

    def remove(self, control):
        """Remove a control and everything below it; the page cannot be removed."""
        self._require_own(control)
        if control is self.page:
            raise ValueError("the page cannot be removed")
        self._unregister_subtree(control)
        control._parent._children.remove(control)
        control._parent = None
        self._emit(messages.remove_control([control.id]))

    def clean(self, control):
        """Remove every child of a control."""
        self._require_own(control)
        self._drop_children(control)
        self._emit(messages.clean_control([control.id]))

    def replace_children(self, parent, controls):
        """Replace a control's children, sent as one message."""
        self._require_own(parent)
        if not controls:
            self.clean(parent)
            return
        previous = list(parent._children)
        with self._quiet() as captured:
            self._drop_children(parent)
            try:
                self.add(parent, controls, None)
            except Exception:
                for child in previous:  # Nothing was sent: put the old children back.
                    parent._link_child(child, len(parent._children))
                    self._register_subtree(child)
                raise
        if self._batch is not None:
            self._emit(messages.clean_control([parent.id]))
            self._emit(captured[0])
        else:
            self._emit(messages.replace_page_controls(
                [parent.id], captured[0]["payload"]["controls"], remove=False))

    @contextlib.contextmanager
    def batch(self):
        """Collect the changes made inside into one "pageControlsBatch" message."""
        if self._batch is not None:
            yield  # Nested batches join the outer one.
            return
        self._batch = []
        try:
            yield
        finally:
            collected, self._batch = self._batch, None
            if len(collected) == 1:
                self._send_if_live(collected[0])
            elif collected:
                self._send_if_live(messages.page_controls_batch(collected))

    # Changes made by the shell: attribute values that the user changed.

    def apply_client_props(self, props):
        """Apply "updateControlProps" maps from the shell; return (control, changes) pairs."""
        applied = []
        for entry in props:
            control = self._controls.get(entry.get("i"))
            if control is None:
                continue
            changes = {k.lower(): v for k, v in entry.items() if k != "i"}
            control._apply(changes)
            applied.append((control, changes))
        return applied

    # Internals.

    def _emit(self, message):
        if self._capture is not None:
            self._capture.append(message)
        elif self._batch is not None:
            self._batch.append(message)
        else:
            self._send_if_live(message)

    def _send_if_live(self, message):
        if self.live:
            self._send(message)

    @contextlib.contextmanager
    def _quiet(self):
        # Runs changes without sending them, handing their messages to the caller.
        saved, self._capture = self._capture, []
        try:
            yield self._capture
        finally:
            self._capture = saved

    def _require_own(self, control):
        if control._tree is not self:
            raise ValueError(f"{control!r} is not part of this session's tree")

    def _drop_children(self, control):
        for child in control._children:
            self._unregister_subtree(child)
            child._parent = None
        control._children.clear()

    def _register(self, control):
        if control._id is None:
            while f"_{self._next_id}" in self._controls:
                self._next_id += 1
            control._id = f"_{self._next_id}"
            self._next_id += 1
        elif control._id in self._controls:
            raise ValueError(f"a control with the id {control._id!r} is already in the tree")
        self._controls[control._id] = control
        control._tree = self

    def _register_subtree(self, control):
        for node in (control, *control.descendants()):
            self._register(node)

    def _unregister_subtree(self, control):
        for node in (control, *control.descendants()):
            if node._tree is self:
                del self._controls[node._id]
                node._tree = None
