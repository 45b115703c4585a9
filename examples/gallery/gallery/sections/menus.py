"""Menu bars with cascading menus, popup menus, and the iOS-style action sheet and context
menu."""

from vanu_kit import Control

from gallery.sections.common import demo, tip


def build(gallery):
    log = gallery.log

    def item(text, icon=None, shortcut=None, **attrs):
        """A menu item button with an optional leading icon and a shortcut shown as text."""
        parts = [Control("text", value=text, role="content")]
        if icon:
            parts.append(Control("icon", name=icon, role="leading"))
        if shortcut:
            parts.append(Control("text", value=shortcut, theme_style="labelMedium",
                                 role="trailing"))
        return log.watch(Control("menuitembutton", *parts, onClick=True, role="controls",
                                 **attrs), "click")

    def submenu(text, *entries, icon=None, **attrs):
        parts = [Control("text", value=text, role="content")]
        if icon:
            parts.append(Control("icon", name=icon, role="leading"))
        return log.watch(Control("submenubutton", *parts, *entries, onOpen=True, onClose=True,
                                 **attrs), "open", "close")

    recent = submenu("Open recent",
                     item("report.md"), item("notes.txt"), item("plan.csv"),
                     icon="history", role="controls")
    file_menu = submenu("File",
                        item("New", "note_add", "Ctrl+N"),
                        item("Open…", "folder_open", "Ctrl+O"),
                        recent,
                        item("Save", "save", "Ctrl+S"),
                        item("Export", "ios_share", disabled=True),
                        item("Quit", "logout", "Ctrl+Q"))
    edit_menu = submenu("Edit",
                        item("Undo", "undo", "Ctrl+Z"),
                        item("Redo", "redo", "Ctrl+Y"),
                        item("Cut", "content_cut", "Ctrl+X"),
                        item("Copy", "content_copy", "Ctrl+C"),
                        item("Paste", "content_paste", "Ctrl+V"))
    view_menu = submenu("View", item("Zoom in", "zoom_in", "Ctrl++"),
                        item("Zoom out", "zoom_out", "Ctrl+-"))
    bar = Control("menubar", file_menu, edit_menu, view_menu)

    checked = {"wrap": True}

    def popup_item(key, text, icon=None, checkable=False):
        attrs = {"text": text}
        if icon:
            attrs["icon"] = icon
        if checkable:
            attrs["checked"] = checked[key]
        control = log.watch(Control("popupmenuitem", **attrs), "click")
        if checkable:
            def toggle(event):
                checked[key] = event.data == "true"
                control.set(checked=checked[key])
            control.on("click", toggle)
        return control

    popup = log.watch(Control("popupmenubutton",
                              popup_item("cut", "Cut", "content_cut"),
                              popup_item("copy", "Copy", "content_copy"),
                              Control("popupmenuitem"),
                              popup_item("wrap", "Wrap lines", checkable=True),
                              tooltip=tip("More actions"), menuPosition="under"),
                      "open", "select", "cancel")

    def action(text, **attrs):
        return log.watch(Control("cupertinoactionsheetaction", text=text, **attrs), "click")

    sheet = Control("cupertinoactionsheet",
                    Control("text", value="Share this photo", role="title"),
                    Control("text", value="Pick where it goes.", role="message"),
                    action("Messages", role="action", isDefaultAction=True),
                    action("Mail", role="action"),
                    action("Delete", role="action", isDestructiveAction=True),
                    action("Cancel", role="cancel"), role="content")

    def context_action(text, icon, **attrs):
        return log.watch(Control("cupertinocontextmenuaction", text=text, trailingIcon=icon,
                                 role="action", **attrs), "click")

    context = Control("cupertinocontextmenu",
                      Control("container",
                              Control("icon", name="photo", size=48, color="onPrimaryContainer",
                                      role="content"),
                              width=160, height=110, bgColor="primaryContainer",
                              borderRadius=12, alignment={"x": 0, "y": 0}, role="content"),
                      context_action("Copy", "content_copy", isDefaultAction=True),
                      context_action("Share", "share"),
                      context_action("Delete", "delete", isDestructiveAction=True))

    return [
        demo("Menu bar", bar,
             note="Click a menu, then hover along the bar; arrows, Enter and Escape work "
                  "from the keyboard"),
        demo("Popup menu", Control("row", Control("text", value="Document"), popup,
                                   spacing=8),
             note="Cut, Copy, a divider and a checked item"),
        demo("iOS-style action sheet", Control("container", sheet, width=360)),
        demo("iOS-style context menu", context,
             note="Long press or right click the picture"),
    ]
