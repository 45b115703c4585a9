"""Method calls on the shell's page: clipboard, URLs, window, client storage."""

import json


class MethodError(Exception):
    """The shell answered a method call with an error text."""


class ClientStorage:
    """The shell's persistent key-value store of texts (kept across runs of the shell)."""

    def __init__(self, session):
        self._session = session

    async def _call(self, operation, arguments=None):
        return await self._session.invoke_method(f"clientStorage:{operation}", arguments)

    async def set(self, key, value):
        """Store the text ``value`` under ``key``; True when stored."""
        return json.loads(await self._call("set", {"key": key, "value": value}))

    async def get(self, key):
        """The text stored under ``key``, or None."""
        result = await self._call("get", {"key": key})
        return None if result is None else json.loads(result)

    async def contains_key(self, key):
        """Whether a value is stored under ``key``."""
        return await self._call("containskey", {"key": key}) == "true"

    async def get_keys(self, key_prefix=""):
        """The stored keys that begin with ``key_prefix`` (all keys for "")."""
        return json.loads(await self._call("getkeys", {"key_prefix": key_prefix}))

    async def remove(self, key):
        """Remove ``key``; True when removed."""
        return json.loads(await self._call("remove", {"key": key}))

    async def clear(self):
        """Remove every key; True when cleared."""
        return json.loads(await self._call("clear"))


class PageMethods:
    """The page's own methods, mixed into ``Session``."""

    def set_clipboard(self, text):
        """Put ``text`` on the system clipboard of the shell's machine."""
        self.call_method("setClipboard", {"data": text})

    async def get_clipboard(self):
        """The clipboard's text, or None when it holds none."""
        return await self.invoke_method("getClipboard")

    def launch_url(self, url, *, window_name=None, popup=False, width=None, height=None):
        """Open ``url`` in the browser ("_blank" as ``window_name`` opens it externally)."""
        arguments = {"url": url, "web_popup_window": "true" if popup else "false"}
        if window_name is not None:
            arguments["web_window_name"] = window_name
        if width is not None:
            arguments["window_width"] = str(int(width))
        if height is not None:
            arguments["window_height"] = str(int(height))
        self.call_method("launchUrl", arguments)

    async def can_launch_url(self, url):
        """Whether the shell's machine can open ``url``."""
        return await self.invoke_method("canLaunchUrl", {"url": url}) == "true"

    def close_in_app_web_view(self):
        """Close an in-app web view (nothing happens on the desktop)."""
        self.call_method("closeInAppWebView")

    def window_to_front(self):
        """Bring the shell's window to the front."""
        self.call_method("windowToFront")

    def window_start_dragging(self):
        """Start moving the window with the mouse (call it from a pointer-down event)."""
        self.call_method("windowStartDragging")

    def set_browser_context_menu(self, enabled):
        """Switch the browser context menu (no effect on the desktop)."""
        name = "enableBrowserContextMenu" if enabled else "disableBrowserContextMenu"
        self.call_method(name)
