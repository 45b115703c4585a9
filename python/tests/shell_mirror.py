"""How the shell applies the server's tree messages, written out independently for tests.

A test applies every message the kit sends to a mirror and checks that the mirror equals the
kit's own tree, so a wrong message shows up as a difference.
"""

import copy


class ShellMirror:
    def __init__(self, controls):
        self.controls = copy.deepcopy(controls)

    def apply(self, message):
        action, payload = message["action"], message["payload"]
        if action == "pageControlsBatch":
            for item in payload:
                if item["action"] in ("addPageControls", "updateControlProps", "cleanControl",
                                      "removeControl"):
                    self.apply(item)
        elif action == "addPageControls":
            self._add(payload["controls"])
            self._remove(payload["trimIDs"])
        elif action == "replacePageControls":
            (self._remove if payload["remove"] else self._clean)(payload["ids"])
            self._add(payload["controls"])
        elif action == "updateControlProps":
            self._change(payload["props"], append=False)
        elif action == "appendControlProps":
            self._change(payload["props"], append=True)
        elif action == "cleanControl":
            self._clean(payload["ids"])
        elif action == "removeControl":
            self._remove(payload["ids"])
        else:
            raise AssertionError(f"not a tree message: {action}")

    def without(self, attribute):
        """The controls with one attribute dropped everywhere (the "at" of inserts)."""
        return {i: {k: v for k, v in c.items() if k != attribute}
                for i, c in self.controls.items()}

    def _descendants(self, control_id):
        for child in self.controls.get(control_id, {}).get("c", []):
            yield child
            yield from self._descendants(child)

    def _add(self, records):
        if not records:
            return
        anchor = records[0]["p"]
        for record in records:
            old = self.controls.get(record["i"])
            record = dict(record)
            if old is not None:
                record["c"] = list(old["c"])
            self.controls[record["i"]] = record
            if old is None and record["p"] == anchor and anchor in self.controls:
                children = list(self.controls[anchor]["c"])
                if "at" in record:
                    children.insert(int(record["at"]), record["i"])
                else:
                    children.append(record["i"])
                self.controls[anchor] = {**self.controls[anchor], "c": children}

    def _remove(self, ids):
        for control_id in self._dropping_descendants(ids):
            parent = self.controls.pop(control_id)["p"]
            if parent in self.controls:
                children = [c for c in self.controls[parent]["c"] if c != control_id]
                self.controls[parent] = {**self.controls[parent], "c": children}

    def _clean(self, ids):
        for control_id in self._dropping_descendants(ids):
            self.controls[control_id] = {**self.controls[control_id], "c": []}

    def _dropping_descendants(self, ids):
        # Yields each known id after dropping everything below it; unknown ids are skipped.
        for control_id in ids:
            if control_id in self.controls:
                for child in list(self._descendants(control_id)):
                    del self.controls[child]
                yield control_id

    def _change(self, props, append):
        for entry in props:
            control = self.controls.get(entry["i"])
            if control is None:
                continue
            control = dict(control)
            for key, value in entry.items():
                if key == "i":
                    continue
                if append:
                    control[key] = control.get(key, "") + (value or "")
                elif value in (None, ""):
                    control.pop(key, None)
                else:
                    control[key] = value
            self.controls[entry["i"]] = control
