/*
 * Builds one row of an iOS-style context menu. The label, either the content child or the text
 * attribute, sits on one line with an optional trailing icon inside a pressable action item. Each
 * build restyles the label from the sheet look, creates or drops the icon as the attribute
 * requires, and replaces the press callbacks. A press on an enabled row sends click and then pops
 * the top surface of the nearest overlay stack.
 */
#include "controls/menus/cupertino_context_menu_action_control.h"

#include "controls/button_base/cupertino_action_item.h"
#include "controls/button_base/cupertino_dialog_look.h"
#include "controls/core/control_events.h"
#include "controls/menus/cupertino_action_sheet_look.h"
#include "controls/menus/menu_entry_row.h"
#include "items/icon_item.h"
#include "items/overlay_stack.h"
#include "style/icons.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr double kMinHeight = 44;
constexpr double kTextSize = 17;
constexpr double kIconSize = 21;

}  // namespace

CupertinoContextMenuActionControl::CupertinoContextMenuActionControl()
    : item_(std::make_unique<CupertinoActionItem>()), row_(std::make_unique<MenuEntryRow>()) {}

CupertinoContextMenuActionControl::~CupertinoContextMenuActionControl() = default;

ItemNode CupertinoContextMenuActionControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const CupertinoActionSheetLook look = cupertinoActionSheetLook(build.theme);
    const bool enabled = !build.disabled();
    TextStyle base = look.actionText;
    base.size = kTextSize;
    // The base color is plain white or black by theme, and cupertinoActionText derives the final
    // style from it using the destructive and disabled colors it is given.
    base.color = build.theme.isDark() ? QColor(Qt::white) : QColor(Qt::black);
    const TextStyle style =
        cupertinoActionText(base, control, enabled, look.destructive, look.disabled);

    // One line, cut with an ellipsis.
    ParagraphStyle oneLine;
    oneLine.softWrap = false;
    oneLine.maxLines = 1;
    oneLine.overflow = TextOverflow::ellipsis;
    const ItemNode label = label_.update(
        build, build.namedChild(QStringLiteral("content")),
        control.attrString(QStringLiteral("text")).value_or(QString()), style, oneLine);
    const std::optional<IconGlyph> glyph =
        parseIcon(control.attrString(QStringLiteral("trailingIcon")));
    if (glyph) {
        // The icon item is created on first need and kept while the attribute parses; an absent or
        // unparsable icon drops it.
        if (!icon_) {
            icon_ = std::make_unique<IconItem>();
            icon_->setIconSize(kIconSize);
        }
        icon_->setGlyph(glyph);
        // The icon follows the label's color, falling back to the look's action color when the
        // style leaves the color unset.
        icon_->setColor(style.color.value_or(look.action));
    } else {
        icon_.reset();
    }
    row_->setDirection(build.direction());
    row_->setParts({}, label, icon_ ? ItemNode::of(icon_.get()) : ItemNode{}, {});
    item_->setLabel(ItemNode::of(row_.get()));
    item_->setMinHeight(kMinHeight);
    item_->setColors(look.pressed, look.action);

    ActivatableItem::Callbacks callbacks;
    // A disabled row gets empty callbacks, so a press does nothing.
    if (enabled) {
        const std::function<void()> click = sendEventHandler(build, QStringLiteral("click"));
        // The click sender is fetched at build time and captured by value. The overlay stack is
        // looked up at press time from where the item sits, and its top surface is popped.
        callbacks.onActivate = [this, click] {
            click();
            // The action closes the menu it lies in: the top surface.
            if (OverlayStack* stack = OverlayStack::around(item_.get())) {
                stack->pop();
            }
        };
    }
    item_->setCallbacks(std::move(callbacks));
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}
