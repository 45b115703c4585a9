#pragma once

#include <QPointer>
#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/core/page_design.h"
#include "controls/navigation/navigator.h"
#include "controls/navigation/non_visual_chain.h"
#include "controls/navigation/route_state.h"
#include "style/theme/theme_scope.h"

class MessengerLayer;
class OverlayStack;
class PageKeyFilter;
class QQuickWindow;
template <typename Node>
class FilledItem;

// "page", the root of every tree: the page's theme over its subtree (light or dark by
// "themeMode", following the desktop's brightness for "system"), the route, the title, the
// keyboard and lifecycle reports, the navigator of views, the overlay controls of "offstage",
// its non-visual controls wrapped around the navigator, the messenger of their snack bars and
// banners, and the overlay stack of the surfaces those controls open (dialogs, sheets, menus).
class DesktopWindow;
class WindowMedia;

class PageControl final : public ControlWidget {
public:
    PageControl();
    ~PageControl() override;
    ItemNode build(const ControlBuild& build) override;

    PageDesign design() const { return design_; }
    const Navigator& navigator() const { return *navigator_; }
    // Back navigation, as Escape does it: the top surface of the overlay stack closes first
    // (unless it is modal), and only then does the top view go back.
    void back();

private:
    struct Remembered;

    void start(const ControlBuild& build);
    void applyRoute(const Control& page);
    void applyTheme(const ControlBuild& build);
    void applyWindow();
    void buildViews(const ControlBuild& build, const ControlInputs& inputs);
    void followOffstage(const QString& id);
    void place();
    void rebuild();
    void sendPageEvent(const QString& name, const QString& data);

    ControlEnvironment* env_ = nullptr;
    std::unique_ptr<Remembered> last_;
    RouteState route_;
    PageDesign design_ = PageDesign::material;
    ThemeScope theme_;
    quint64 themeVersion_ = 0;
    QString themeSource_;
    Brightness brightness_ = Brightness::light;
    quint64 brightnessSubscription_ = 0;
    std::optional<QString> title_;
    QString offstageId_;
    quint64 offstageSubscription_ = 0;

    std::unique_ptr<FilledItem<StackLayout>> root_;
    std::unique_ptr<LayoutItem<StackLayout>> overlayLayer_;
    std::unique_ptr<Navigator> navigator_;
    // Snack bars and banners, over the views and under the surfaces; the overlay stack is
    // above everything else. Both outlive the controls whose items they show.
    std::unique_ptr<MessengerLayer> messenger_;
    std::unique_ptr<OverlayStack> overlayStack_;
    NonVisualChain nonVisual_;
    ChildSlots overlays_;
    std::unique_ptr<PageKeyFilter> keys_;
    // The window attributes of the page and the window's events, on the desktop.
    std::unique_ptr<DesktopWindow> desktopWindow_;
    std::unique_ptr<WindowMedia> windowMedia_;
    std::optional<Control> page_;
};
