/*
 * Shows an iOS-style alert through a SurfaceHandshake. Each build reads the server's open/close
 * change and rebuilds the title, content and action slots into an owned CupertinoDialogItem. It
 * shows the next child in place, then opens a fade-and-scale route carrying the dialog or closes
 * it. Opening with no title, content or actions shows an error item in place instead of opening.
 */
#include "controls/overlays/cupertino_alert_dialog_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/named_children.h"
#include "controls/overlays/cupertino_dialog_item.h"
#include "controls/button_base/cupertino_dialog_look.h"
#include "controls/overlays/overlay_look.h"
#include "style/animation.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

const QString kNothingToShow = QStringLiteral(
    "CupertinoAlertDialog has nothing to display. Provide at minimum one of the following: "
    "title, content, actions");

// The inset animation of an iOS alert, unless "insetAnimation" says otherwise.
constexpr std::chrono::milliseconds kInsetDuration{100};

}  // namespace

CupertinoAlertDialogControl::CupertinoAlertDialogControl()
    : handshake_(QStringLiteral("Dialog should be dismissed ("),
                 SurfaceHandshake::LogForm::withElement),
      body_(std::make_unique<CupertinoDialogItem>()) {}

CupertinoAlertDialogControl::~CupertinoAlertDialogControl() = default;

ItemNode CupertinoAlertDialogControl::build(const ControlBuild& build) {
    const SurfaceHandshake::Change change = handshake_.read(build);
    // The parts are rebuilt on every build, so an open alert picks up changes to its children.
    const bool hasParts = buildParts(build);
    const ItemNode place = place_.show(build);
    if (change.open) {
        if (!hasParts) {
            // Only an open request with nothing to show returns the error. The route is not
            // opened, and the error stays up until a later build.
            return showError(error_, kNothingToShow);
        }
        handshake_.open(place.item, ItemNode::of(body_.get()), route(build));
    } else if (change.close) {
        handshake_.close();
    }
    // Any build that gets here drops an earlier error item.
    error_.reset();
    return place;
}

bool CupertinoAlertDialogControl::buildParts(const ControlBuild& build) {
    const std::optional<Control> title = build.namedChild(QStringLiteral("title"));
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    const std::vector<Control> actions = namedChildren(build, {QStringLiteral("action")});
    // With no part at all the slots are left untouched and nothing is rebuilt.
    if (!title && !content && actions.empty()) {
        return false;
    }
    const CupertinoDialogLook look = cupertinoDialogLook(build.theme);
    ControlInputs inputs = build.childInputs();
    // Each part's inputs carry the text style of its role, so plain text in the title, content and
    // actions takes the alert's fonts.
    const auto styled = [&inputs](const TextStyle& style) { return withTextStyle(inputs, style); };
    ControlEnvironment& env = build.env;
    const ItemNode titleNode = title_.update(env, title, styled(look.title));
    const ItemNode contentNode = content_.update(env, content, styled(look.content));
    const std::vector<ItemNode> actionNodes =
        actions_.update(env, actions, styled(look.actionText));
    body_->setColors(look.background, look.divider);
    body_->setParts(titleNode, contentNode, actionNodes);
    return true;
}

OverlayRoute CupertinoAlertDialogControl::route(const ControlBuild& build) const {
    const Control& control = build.control();
    OverlayRoute route;
    route.motion = OverlayRoute::Motion::fadeScale;
    const std::optional<ImplicitAnimationDetails> inset =
        parseAnimation(control, QStringLiteral("insetAnimation"));
    // The enter time comes from insetAnimation, else 100 ms; the exit time stays at the route's
    // default.
    route.enterDuration = std::chrono::duration_cast<std::chrono::milliseconds>(
        inset ? inset->duration : kInsetDuration);
    route.barrierColor =
        parseColor(&build.theme, control.attrString(QStringLiteral("barrierColor")))
            .value_or(cupertinoScrim(build.theme.isDark()));
    // Taps on the scrim close the alert unless "modal" is true.
    route.dismissible = !control.attrBool(QStringLiteral("modal"), false).value_or(false);
    return route;
}
