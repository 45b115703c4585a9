#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "items/layout_item.h"
#include "layout/layout_types.h"
#include "base/control.h"
#include "style/text_style.h"

class ControlWidget;
class ListTileClicks;
class Store;
class ThemeScope;
class UrlLauncher;
class VanuControlBackend;
class WindowManager;
enum class ThemeMode;

// What a parent hands a child besides the child's id; a child rebuilds when these change.
struct ControlInputs {
    // The parent's record as of the parent's last build (none for the page). Only its type is
    // compared: the child does not rebuild for every change of its parent.
    std::optional<Control> parent;
    bool parentDisabled = false;
    std::optional<bool> parentAdaptive;
    // What a non-visual control shows in its place.
    ItemNode nextChild;
    const ThemeScope* theme = nullptr;
    // Changes whenever the theme in effect changes, the scope object staying the same.
    quint64 themeVersion = 0;
    TextDirection direction = TextDirection::LeftToRight;
    // The style of text inside an ancestor that draws text in a look of its own (a button's
    // label, an app bar's title), its color the ancestor's foreground; none: the theme's body
    // style. Handed on down the subtree.
    std::optional<TextStyle> textStyle;
    // The clicks of the nearest enclosing list tile that toggles its inputs; handed on down the
    // subtree. A new notifier rebuilds the subtree's toggles, which subscribe to it.
    std::shared_ptr<ListTileClicks> tileClicks;
    // How many controls lie above this one. Not compared: a control keeps its place.
    int depth = 0;

    QString parentType() const { return parent ? parent->type() : QString(); }
    bool sameFor(const ControlInputs& other) const {
        return parentType() == other.parentType() && parentDisabled == other.parentDisabled &&
               parentAdaptive == other.parentAdaptive && nextChild == other.nextChild &&
               theme == other.theme && themeVersion == other.themeVersion &&
               direction == other.direction && textStyle == other.textStyle &&
               tileClicks == other.tileClicks;
    }
};

// The record an extension factory is offered: the values the built-in dispatch receives.
struct CreateControlArgs {
    QString key;
    std::optional<Control> parent;
    Control control;
    std::vector<Control> children;
    bool parentDisabled = false;
    std::optional<bool> parentAdaptive;
    ItemNode nextChild;
    VanuControlBackend* backend = nullptr;
};

// A factory of the embedding application that may build a control instead of the shell.
using ExtensionFactory = std::function<std::unique_ptr<ControlWidget>(const CreateControlArgs&)>;

// Plain "key" texts of the latest build and the items they name ("scroll_to" looks them up).
class KeyRegistry {
public:
    void set(const QString& key, QQuickItem* item) { items_.insert(key, item); }
    QQuickItem* find(const QString& key) const { return items_.value(key).data(); }
    bool contains(const QString& key) const { return items_.contains(key); }
    void clear() { items_.clear(); }

private:
    QHash<QString, QPointer<QQuickItem>> items_;
};

// What an application hands the applications nested in it.
struct VanuAppContext {
    // The enclosing page's theme mode: a nested page without a valid "themeMode" takes it.
    std::optional<ThemeMode> themeMode;
};

// What every control of one app shares: its store, its session and app-wide services.
struct ControlEnvironment {
    Store& store;
    VanuControlBackend& backend;
    UrlLauncher* urlLauncher = nullptr;
    KeyRegistry keys;
    std::vector<ExtensionFactory> factories;
    VanuAppContext appContext;
    // Told of every control's outermost item when it is placed (tests and tools find controls
    // by id through it); unset in the shell.
    std::function<void(const QString& id, ItemNode root)> onMounted;
    // The native window the page governs; none for a nested app and in tests without one.
    WindowManager* windowManager = nullptr;
};
