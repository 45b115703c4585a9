/*
 * Builds one Material labeled button per control build. An optional substitute can replace it
 * entirely; otherwise the attributes pick a ButtonKind, a label and callbacks, and the long-lived
 * ButtonBodyItem is reconfigured in place. The body's style resolver decides the look, and each
 * look change is forwarded to ButtonContent, which holds either the "content" child or an icon and
 * text. Handlers are attached only while the control is enabled, except focus changes, and a focus
 * request is taken last, with firstBuild_ telling the first build apart.
 */
#include "controls/buttons/labeled_button_control.h"

#include "base/debug_print.h"
#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_events.h"
#include "controls/button_base/button_style_resolver.h"
#include "controls/core/take_focus.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/theme/theme_scope.h"

namespace {

// Case-insensitive; any type not listed here, "elevatedbutton" included, falls back to the
// elevated kind.
ButtonKind kindOfType(const QString& type) {
    const QString lowered = type.toLower();
    if (lowered == QStringLiteral("filledbutton"))
        return ButtonKind::filled;
    if (lowered == QStringLiteral("filledtonalbutton"))
        return ButtonKind::filledTonal;
    if (lowered == QStringLiteral("outlinedbutton"))
        return ButtonKind::outlined;
    if (lowered == QStringLiteral("textbutton"))
        return ButtonKind::text;
    return ButtonKind::elevated;
}

// These kinds reject an icon without text, and only they keep the parent's adaptive setting for a
// "content" child.
bool isElevatedFamily(ButtonKind kind) {
    return kind == ButtonKind::elevated || kind == ButtonKind::filled ||
           kind == ButtonKind::filledTonal;
}

// A handler that writes `line` before doing its work.
std::function<void()> logged(QString line, std::function<void()> handler) {
    return [line = std::move(line), handler = std::move(handler)] {
        debugPrint(line);
        handler();
    };
}

}  // namespace

LabeledButtonControl::LabeledButtonControl() : body_(std::make_unique<ButtonBodyItem>()) {}

LabeledButtonControl::~LabeledButtonControl() = default;

ItemNode LabeledButtonControl::build(const ControlBuild& build) {
    // When the substitute yields a node, it is returned as is and none of this control's items are
    // touched.
    if (const std::optional<ItemNode> substitute = substitute_.build(build, true)) {
        return *substitute;
    }
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const ButtonKind kind = kindOfType(control.type());
    const std::optional<IconGlyph> icon = parseIcon(control.attrString(QStringLiteral("icon")));
    const QString text = control.attrString(QStringLiteral("text")).value_or(QString());
    const std::optional<QColor> iconColor =
        parseColor(&theme, control.attrString(QStringLiteral("iconColor")));
    const bool onHover = control.attrBool(QStringLiteral("onHover"), false).value_or(false);
    const bool onLongPress = control.attrBool(QStringLiteral("onLongPress"), false).value_or(false);
    const std::optional<Clip> clip = parseClip(control.attrString(QStringLiteral("clipBehavior")));

    // For example an icon with empty text on "filledbutton" shows the error, while the same on
    // "textbutton" builds normally.
    if (icon && text.isEmpty() && isElevatedFamily(kind)) {
        return showError(error_, QStringLiteral("Error displaying ElevatedButton"),
                         QStringLiteral("\"icon\" must be specified together with \"text\"."));
    }
    // A valid build drops the error item left by an earlier invalid one.
    error_.reset();

    // Items: the body, and in it the label.
    body_->setResolver(ButtonStyleResolver::forControl(kind, theme, control, icon.has_value()),
                       [iconColor](ButtonLook& look, WidgetStates) {
                           // The attribute overrides the resolved icon color in every widget
                           // state; without it the resolver's color stays.
                           if (iconColor) {
                               look.iconColor = *iconColor;
                           }
                       });
    const std::optional<Control> contentChild = build.namedChild(QStringLiteral("content"));
    // An icon wins over the "content" child, so the child is shown only when no icon is given.
    if (!icon && contentChild) {
        ControlInputs inputs = build.childInputs();
        // The child's text style comes from the body, so the label follows the button's
        // foreground, disabled state included.
        inputs.textStyle = body_->childTextStyle(build.disabled());
        if (!isElevatedFamily(kind)) {
            inputs.parentAdaptive.reset();
        }
        content_.showChild(build.env, *contentChild, inputs);
    } else {
        content_.showIconAndText(icon, text, build.direction());
    }
    // A missing or "none" clipBehavior turns clipping off; any other value turns it on.
    content_.node().item->setClip(clip.value_or(Clip::none_) != Clip::none_);
    // Each look the resolver produces, for instance on hover or press, is pushed into the label so
    // its colors follow the body.
    body_->setOnLookChanged([this](const ButtonLook& look) { content_.applyLook(look); });
    body_->setContent(content_.node());
    body_->setAccessibleName(text);

    // Events.
    ButtonBodyItem::Callbacks callbacks;
    // A disabled button gets no activate, long press or hover handlers, so it reacts to none of
    // them.
    if (!build.disabled()) {
        const QString prefix = QStringLiteral("Button ");
        callbacks.onActivate = buttonPressHandler(build, prefix);
        if (onLongPress) {
            callbacks.onLongPress = logged(prefix + build.id() + QStringLiteral(" long pressed!"),
                                           sendEventHandler(build, QStringLiteral("long_press")));
        }
        // Outlined buttons with an icon never send hover, even with onHover set.
        const bool hoverAllowed = !(kind == ButtonKind::outlined && icon);
        if (onHover && hoverAllowed) {
            auto send = hoverEventHandler(build);
            callbacks.onHover = [send, line = prefix + build.id() +
                                              QStringLiteral(" hovered!")](bool entered) {
                debugPrint(line);
                send(entered);
            };
        }
    }
    // Set outside the enabled check, so focus and blur are sent for disabled buttons too.
    callbacks.onFocusChanged = focusEventHandler(build);
    body_->setCallbacks(std::move(callbacks));
    // Runs after the body is fully configured; firstBuild_ is true only on the first call and is
    // cleared right after.
    takeRequestedFocus(*body_, control, focus_, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(body_.get()));
}
