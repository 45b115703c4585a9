"""Navigation bars, the iOS tab bar, navigation rails, tabs and the bottom app bar."""

from vanu_kit import Control

from gallery.sections.common import demo, tip


def destination(kind, label, icon, **attrs):
    return Control(kind, label=label, icon=icon, **attrs)


def build(gallery):
    log = gallery.log

    def bar_destinations():
        return [destination("navigationbardestination", "Explore", "explore"),
                destination("navigationbardestination", "Inbox", "inbox_outlined",
                            selectedIcon="inbox", badge=tip("3")),
                destination("navigationbardestination", "Saved", "bookmark_border",
                            selectedIcon="bookmark"),
                destination("navigationbardestination", "Archive", "archive",
                            disabled=True)]

    bar = log.watch(Control("navigationbar", *bar_destinations(), selectedIndex=0, width=480),
                    "change")
    selected_only = log.watch(Control("navigationbar", *bar_destinations(), selectedIndex=1,
                                      labelBehavior="onlyShowSelected", width=480), "change")
    tab_bar = log.watch(Control(
        "cupertinonavigationbar",
        destination("navigationbardestination", "Favorites", "star"),
        destination("navigationbardestination", "Recents", "access_time"),
        destination("navigationbardestination", "Contacts", "person"),
        selectedIndex=0, width=480), "change")

    def rail_destinations():
        return [destination("navigationraildestination", "Home", "home_outlined",
                            selectedIcon="home"),
                destination("navigationraildestination", "Photos", "photo_outlined",
                            selectedIcon="photo", badge={}),
                destination("navigationraildestination", "Settings", "settings_outlined",
                            selectedIcon="settings")]

    rail = log.watch(Control(
        "navigationrail", *rail_destinations(),
        Control("floatingactionbutton", icon="add", role="leading"),
        selectedIndex=0, labelType="all", groupAlignment=-1), "change")
    extended = log.watch(Control("navigationrail", *rail_destinations(), extended=True,
                                 selectedIndex=1), "change")
    no_selection = log.watch(Control("navigationrail", *rail_destinations(), labelType="selected",
                                     groupAlignment=0), "change")
    rails = Control("row", rail, Control("verticaldivider"), extended,
                    Control("verticaldivider"), no_selection, height=320, spacing=0)

    def page(text, color):
        return Control("container", Control("text", value=text, role="content"),
                       bgColor=color, alignment="center", role="content")

    tabs = log.watch(Control(
        "tabs",
        Control("tab", page("Flights: swipe the page or pick a tab", "primaryContainer"),
                text="Flights", icon="flight"),
        Control("tab", page("Trips", "secondaryContainer"), text="Trips", icon="luggage"),
        Control("tab", page("Explore", "tertiaryContainer"), text="Explore", icon="explore"),
        selectedIndex=0, scrollable=False, animationDuration=300, height=220),
        "change", "click")
    secondary = log.watch(Control(
        "tabs", *[Control("tab", text=text) for text in ("Overview", "Specifications",
                                                         "Reviews")],
        isSecondary=True), "change", "click")

    return [
        demo("Navigation bar", bar, selected_only,
             note="change is logged; Tab reaches the destinations, the arrows move between "
                  "them, Space or Enter selects"),
        demo("iOS tab bar", tab_bar,
             note="a navigation bar with adaptive on iOS or macOS looks like this"),
        demo("Navigation rails", rails,
             note="labels always shown, extended, and labels of the selected one (none "
                  "selected yet)"),
        demo("Tabs", tabs, secondary,
             note="click is logged at once, change once the selection has settled"),
    ]


def view_parts(gallery):
    """The section's view keeps a bottom app bar, its floating action button docked in a notch
    that follows the button's shape."""
    log = gallery.log
    actions = [log.watch(Control("iconbutton", icon=icon, tooltip=tip(text)), "click")
               for icon, text in (("menu", "Menu"), ("search", "Search"),
                                  ("favorite_border", "Favorites"))]
    bar = Control("bottomappbar", Control("row", *actions, role="content"),
                  shape="auto", notchMargin=6)
    fab = log.watch(Control("floatingactionbutton", icon="add", role="fab"), "click")
    return [bar, fab], {"floatingActionButtonLocation": "endDocked"}
