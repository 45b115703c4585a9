"""The wire messages: builders for what the server sends, readers for what the shell sends.

Every message is a JSON object with the keys "action" and "payload". The builders return
message dictionaries with their keys in wire order; ``encode`` writes one as JSON text.
"""

import json
from dataclasses import dataclass, field

from .attributes import to_json

REGISTER_WEB_CLIENT = "registerWebClient"
PAGE_EVENT_FROM_WEB = "pageEventFromWeb"
UPDATE_CONTROL_PROPS = "updateControlProps"
APP_BECOME_ACTIVE = "appBecomeActive"
APP_BECOME_INACTIVE = "appBecomeInactive"
SESSION_CRASHED = "sessionCrashed"
INVOKE_METHOD = "invokeMethod"
ADD_PAGE_CONTROLS = "addPageControls"
REPLACE_PAGE_CONTROLS = "replacePageControls"
PAGE_CONTROLS_BATCH = "pageControlsBatch"
APPEND_CONTROL_PROPS = "appendControlProps"
CLEAN_CONTROL = "cleanControl"
REMOVE_CONTROL = "removeControl"

# The only messages that take effect inside a "pageControlsBatch".
BATCHABLE = frozenset((ADD_PAGE_CONTROLS, UPDATE_CONTROL_PROPS, CLEAN_CONTROL, REMOVE_CONTROL))


class ProtocolError(ValueError):
    """A message from the shell that cannot be read."""


def message(action, payload):
    """A message dictionary: "action", then "payload"."""
    return {"action": action, "payload": payload}


def encode(msg):
    """The JSON text of a message dictionary."""
    return to_json(msg)


# Server to shell.

def register_response(session_id, controls, *, app_inactive=False, error=None):
    """Answer a registration: the session id and the whole tree (records by id).

    With an ``error`` the session is refused: pass ``session_id=None``.
    """
    session = None if session_id is None else {"id": session_id, "controls": controls}
    return message(REGISTER_WEB_CLIENT,
                   {"session": session, "appInactive": bool(app_inactive), "error": error})


def update_control_props(props):
    """Replace attribute values; each map holds "i" (the id) and texts ("" removes)."""
    return message(UPDATE_CONTROL_PROPS, {"props": list(props)})


def append_control_props(props):
    """Append texts to attribute values; each map holds "i" (the id) and texts."""
    return message(APPEND_CONTROL_PROPS, {"props": list(props)})


def app_become_active():
    """Tell the shell that the app is active again (it registers again)."""
    return message(APP_BECOME_ACTIVE, {})


def app_become_inactive(text):
    """Tell the shell that the app became inactive (it shows the loading page)."""
    return message(APP_BECOME_INACTIVE, {"message": text})


def session_crashed(text):
    """Tell the shell that the session ended with an error, shown to the user."""
    return message(SESSION_CRASHED, {"message": text})


def invoke_method(method_id, method_name, control_id="", arguments=None):
    """Call a method of the page (``control_id`` "") or of a control."""
    return message(INVOKE_METHOD, {"methodId": method_id, "methodName": method_name,
                                   "controlId": control_id,
                                   "arguments": None if arguments is None else dict(arguments)})


def add_page_controls(controls, trim_ids=()):
    """Add or replace controls (records), then remove the controls ``trim_ids``."""
    return message(ADD_PAGE_CONTROLS, {"controls": list(controls), "trimIDs": list(trim_ids)})


def replace_page_controls(ids, controls, remove):
    """Remove (``remove`` true) or clean the controls ``ids``, then add ``controls``."""
    return message(REPLACE_PAGE_CONTROLS,
                   {"ids": list(ids), "controls": list(controls), "remove": bool(remove)})


def page_controls_batch(messages):
    """Several control messages applied together; only the batchable kinds are allowed."""
    messages = list(messages)
    for item in messages:
        if item.get("action") not in BATCHABLE:
            raise ValueError(f"{item.get('action')!r} has no effect inside a batch")
    return message(PAGE_CONTROLS_BATCH, messages)


def clean_control(ids):
    """Remove every descendant of the controls ``ids``."""
    return message(CLEAN_CONTROL, {"ids": list(ids)})


def remove_control(ids):
    """Remove the controls ``ids`` with all their descendants."""
    return message(REMOVE_CONTROL, {"ids": list(ids)})


# Shell to server.

@dataclass(frozen=True)
class RegisterRequest:
    """What the shell tells about itself when it registers. All values are texts."""

    page_name: str = ""
    page_route: str = ""
    page_width: str = ""
    page_height: str = ""
    window_width: str = ""
    window_height: str = ""
    window_top: str = ""
    window_left: str = ""
    is_pwa: str = "false"
    is_web: str = "false"
    is_debug: str = "false"
    platform: str = ""
    platform_brightness: str = ""
    media: str = ""
    session_id: str = ""


_REGISTER_KEYS = {
    "pageName": "page_name", "pageRoute": "page_route", "pageWidth": "page_width",
    "pageHeight": "page_height", "windowWidth": "window_width",
    "windowHeight": "window_height", "windowTop": "window_top", "windowLeft": "window_left",
    "isPWA": "is_pwa", "isWeb": "is_web", "isDebug": "is_debug", "platform": "platform",
    "platformBrightness": "platform_brightness", "media": "media", "sessionId": "session_id",
}


@dataclass(frozen=True)
class PageEvent:
    """An event from the shell: the target ("page" or a control id), the name and the data."""

    target: str
    name: str
    data: str | None = None


@dataclass(frozen=True)
class PropsUpdate:
    """Attribute values changed in the shell: maps of "i" and lower-case names to texts."""

    props: list = field(default_factory=list)


def decode(text):
    """Read one message text from the shell.

    Returns a ``RegisterRequest``, ``PageEvent`` or ``PropsUpdate``; raises ``ProtocolError``
    for anything else (bad JSON, an unknown or server-only action, keys of the wrong type).
    """
    try:
        msg = json.loads(text)
    except ValueError as error:
        raise ProtocolError(f"not JSON: {error}") from None
    if not isinstance(msg, dict) or not isinstance(msg.get("action"), str):
        raise ProtocolError("a message must be an object with an \"action\" text")
    action, payload = msg["action"], msg.get("payload")
    if not isinstance(payload, dict):
        raise ProtocolError(f"{action!r}: the payload must be an object")
    if action == REGISTER_WEB_CLIENT:
        return _decode_register(payload)
    if action == PAGE_EVENT_FROM_WEB:
        return _decode_page_event(payload)
    if action == UPDATE_CONTROL_PROPS:
        return _decode_props(payload)
    raise ProtocolError(f"{action!r} is not a message the shell sends")


def _decode_register(payload):
    values = {}
    for key, attribute in _REGISTER_KEYS.items():
        value = payload.get(key)
        if value is None:
            continue
        if not isinstance(value, str):
            raise ProtocolError(f"registerWebClient: {key!r} must be a text")
        values[attribute] = value
    return RegisterRequest(**values)


def _decode_page_event(payload):
    target, name, data = payload.get("eventTarget"), payload.get("eventName"), payload.get(
        "eventData")
    if not isinstance(target, str) or not isinstance(name, str):
        raise ProtocolError("pageEventFromWeb: \"eventTarget\" and \"eventName\" must be texts")
    if data is not None and not isinstance(data, str):
        raise ProtocolError("pageEventFromWeb: \"eventData\" must be a text or null")
    return PageEvent(target, name, data)


def _decode_props(payload):
    props = payload.get("props")
    if not isinstance(props, list):
        raise ProtocolError("updateControlProps: \"props\" must be a list")
    for entry in props:
        if not isinstance(entry, dict) or not isinstance(entry.get("i"), str):
            raise ProtocolError("updateControlProps: every entry needs an \"i\" text")
        if not all(v is None or isinstance(v, str) for v in entry.values()):
            raise ProtocolError("updateControlProps: attribute values must be texts")
    return PropsUpdate(props)
