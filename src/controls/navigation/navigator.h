#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "controls/core/control_slot.h"
#include "layout/stack_layout.h"
#include "style/geometry.h"

class NavigatorPageItem;
class QVariantAnimation;
class ViewControl;

// One page of the navigator: a view of the page.
struct NavigatorPage {
    // The view's "route", else its id: what "view_pop" reports.
    QString key;
    QString viewId;
    bool fullscreenDialog = false;
};

// The page's stack of views, the last on top. Pages are matched by view id across updates, so a
// view keeps its items while it stays. The first update shows its pages at once; later a new top
// page comes in with a short transition, and a page popped by the user goes out with one.
//
// A pop removes the page from the screen only: its control stays in the store until the server
// removes it (answering "view_pop"), and the page stays hidden while it is still listed.
class Navigator {
public:
    using MakeSlot = std::function<std::unique_ptr<ControlSlot>(const QString& viewId)>;
    using Popped = std::function<void(const QString& key)>;

    static constexpr int transitionMs = 300;

    explicit Navigator(Popped onPopped);
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    ItemNode item() const;
    // Shows `pages`; new ones get a slot from `make`, every slot gets `inputs`.
    void update(const std::vector<NavigatorPage>& pages, const MakeSlot& make,
                const ControlInputs& inputs);

    // Views announce themselves, so that back navigation reaches the top one.
    void attach(const QString& viewId, ViewControl* view);
    void detach(const QString& viewId, const ViewControl* view);
    // Whether the view is the first one shown (it cannot be popped).
    bool isRoot(const QString& viewId) const;
    // Back navigation (Escape, Alt+Left, the app bar's back button): the top view decides.
    void back();
    // Takes the top page off the screen when it is `viewId` and not the root; reports its key.
    void pop(const QString& viewId);
    // The room the top view's app bar and bottom bar take.
    EdgeInsets topBarInsets() const;
    // The view ids on the screen, bottom first (tests).
    QStringList shownViewIds() const;

private:
    struct Entry;

    void transitionIn(Entry& entry);
    void transitionOut(std::unique_ptr<Entry> entry);
    void restack();

    Popped onPopped_;
    std::unique_ptr<LayoutItem<StackLayout>> stack_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Pages going out, kept until their transition ends.
    std::vector<std::unique_ptr<Entry>> leaving_;
    QHash<QString, ViewControl*> views_;
    QSet<QString> poppedKeys_;
    QString rootViewId_;
    bool builtOnce_ = false;
};
