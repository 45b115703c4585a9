/*
 * A popup menu entry turns one child control into either a divider or a clickable menu row, and
 * returns whichever node it currently shows through node(). update() picks the kind and is meant
 * to be called again on each rebuild. The button parts (body, row, label) are created together on
 * first use and reused. The divider and the check mark are created or dropped as the item's
 * attributes change.
 */
#include "controls/menus/popup_menu_entry.h"

#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_style_resolver.h"
#include "controls/menus/menu_divider_item.h"
#include "controls/menus/menu_entry_row.h"
#include "items/icon_item.h"
#include "style/icons.h"
#include "style/mouse_cursor.h"
#include "style/theme/theme_scope.h"

namespace {

// The row height used when the item has no "height" attribute.
constexpr double kDefaultHeight = 48;

}  // namespace

PopupMenuEntry::PopupMenuEntry() = default;

PopupMenuEntry::~PopupMenuEntry() = default;

ItemNode PopupMenuEntry::node() const {
    return node_;
}

void PopupMenuEntry::update(const ControlBuild& build, const Control& item,
                            const std::optional<Control>& content, std::function<void()> onChoose) {
    const QString text = item.attrString(QStringLiteral("text")).value_or(QString());
    // An item with an empty or missing "text" and no content child becomes a divider, even if it
    // has an "icon". For example, {icon: "add"} alone is shown as a divider.
    if (!content && text.isEmpty()) {
        // Nothing to show (an icon alone included): a divider.
        body_.reset();
        row_.reset();
        check_.reset();
        label_.reset();
        if (!divider_) {
            divider_ = std::make_unique<MenuDividerItem>();
        }
        // The divider's color is set again on each update, so it follows theme changes.
        divider_->setColor(build.theme.roleColor(ColorRole::outlineVariant));
        node_ = ItemNode::of(divider_.get());
        return;
    }
    // Turning back from a divider drops the divider. The button parts are recreated in showEntry
    // only if they were reset.
    divider_.reset();
    node_ = showEntry(build, item, content, std::move(onChoose));
}

ItemNode PopupMenuEntry::showEntry(const ControlBuild& build, const Control& item,
                                   const std::optional<Control>& content,
                                   std::function<void()> onChoose) {
    // The body, row and label are created only together and reset only together in update(), so
    // checking body_ alone covers all three.
    if (!body_) {
        body_ = std::make_unique<ButtonBodyItem>();
        row_ = std::make_unique<MenuEntryRow>();
        label_ = std::make_unique<ButtonContent>();
    }
    const std::optional<IconGlyph> icon = parseIcon(item.attrString(QStringLiteral("icon")));
    const bool disabled = item.attrBool(QStringLiteral("disabled"), false).value_or(false);
    const std::optional<bool> checked = item.attrBool(QStringLiteral("checked"));
    const double height = item.attrDouble(QStringLiteral("height")).value_or(kDefaultHeight);
    const std::optional<EdgeInsets> padding = parseEdgeInsets(item, QStringLiteral("padding"));
    const std::optional<MouseCursor> cursor =
        parseMouseCursor(item.attrString(QStringLiteral("mouseCursor")));
    body_->setResolver(ButtonStyleResolver::forControl(ButtonKind::menuItem, build.theme, item),
                       [height, padding, cursor](ButtonLook& look, WidgetStates) {
                           // The item's "height" sets only the minimum height, so taller content
                           // can still make the row taller.
                           look.minimumSize.setHeight(height);
                           if (padding) {
                               look.padding = *padding;
                           }
                           if (cursor) {
                               look.cursor = *cursor;
                           }
                       });

    // The label: the content child, else the icon and the text, else the text.
    if (content) {
        ControlInputs inputs = build.childInputs();
        // The content child is built disabled when the item is, and its text style follows the
        // item's disabled state.
        inputs.parentDisabled = disabled;
        inputs.textStyle = body_->childTextStyle(disabled);
        label_->showChild(build.env, *content, inputs);
    } else {
        label_->showIconAndText(icon, item.attrString(QStringLiteral("text")), build.direction());
    }
    // The check mark exists whenever "checked" is present, whether true or false. It is dropped
    // only when the attribute is absent.
    if (checked) {
        if (!check_) {
            check_ = std::make_unique<IconItem>();
            check_->setGlyph(parseIcon(QStringLiteral("check")));
        }
    } else {
        check_.reset();
    }
    const auto applyLook = [this, checked](const ButtonLook& look) {
        label_->applyLook(look);
        if (check_) {
            // Unchecked items keep the mark's room, so that their labels line up.
            check_->setColor(checked.value_or(false) ? look.iconColor : QColor(Qt::transparent));
        }
    };
    applyLook(body_->look());
    // The same lambda runs on each later look change. It keeps the label colors and the check
    // mark's color in step with hover, press and disabled states.
    body_->setOnLookChanged(applyLook);
    row_->setDirection(build.direction());
    // Without a check mark, the row's leading part is empty, so the label starts where the mark
    // would be.
    row_->setParts(check_ ? ItemNode::of(check_.get()) : ItemNode{}, label_->node(), {}, {});
    body_->setContent(ItemNode::of(row_.get()));
    body_->setAccessibleName(item.attrString(QStringLiteral("text")).value_or(QString()));

    ButtonBodyItem::Callbacks callbacks;
    // A disabled item gets no onActivate, so tapping it or pressing Enter does not run onChoose.
    if (!disabled) {
        callbacks.onActivate = std::move(onChoose);
    }
    body_->setCallbacks(std::move(callbacks));
    return ItemNode::of(body_.get());
}
