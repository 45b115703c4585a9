/*
 * Builds the input chip from its control: a button body holding a row of an optional check mark or
 * leading avatar, the padded label and an optional delete button. Each build reads the chip's
 * attributes into a ChipAttributes value, which the body's look adjuster lays over the resolved
 * chip look on every state change. The same build refills the row and its child slots and installs
 * fresh callbacks, so none from the previous build survive. The selection lives in selected_,
 * which each build resets and a tap may then flip.
 */
#include "controls/buttons/chip_control.h"

#include "base/debug_print.h"
#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_events.h"
#include "controls/core/take_focus.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "items/icon_item.h"
#include "style/colors.h"
#include "style/insets_margins.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

// Both the check mark and the default delete icon are drawn at this size.
constexpr double kDeleteIconSize = 18;
const EdgeInsets kDefaultLabelPadding{8, 0, 8, 0};

// The chip's own attributes over its look.
struct ChipAttributes {
    std::optional<QColor> background;
    std::optional<QColor> selectedBackground;
    std::optional<QColor> disabledBackground;
    std::optional<WidgetStateProperty<QColor>> stateBackground;
    std::optional<QColor> shadow;
    std::optional<QColor> selectedShadow;
    std::optional<QColor> surfaceTint;
    std::optional<double> elevation;
    std::optional<double> clickElevation;
    std::optional<OutlinedBorder> shape;
    std::optional<BorderSide> side;
    std::optional<EdgeInsets> padding;
};

// The background is the disabled color when disabled and set, otherwise the selected or unselected
// color for the current selection; a color from the state-dependent "color" property then
// overrides any of these. For example, a selected, pressed chip with bgcolor, selectedColor,
// elevation 1 and clickElevation 4 gets selectedColor and elevation 4.
void adjust(ButtonLook& look, WidgetStates states, const ChipAttributes& chip) {
    const bool selected = states.contains(WidgetState::selected);
    if (states.contains(WidgetState::disabled) && chip.disabledBackground) {
        look.background = *chip.disabledBackground;
    } else if (selected && chip.selectedBackground) {
        look.background = *chip.selectedBackground;
    } else if (!selected && chip.background) {
        look.background = *chip.background;
    }
    if (chip.stateBackground) {
        if (const std::optional<QColor> color = chip.stateBackground->resolve(states)) {
            look.background = *color;
        }
    }
    // A selected chip without selectedShadowColor falls back to shadowColor.
    if (selected && chip.selectedShadow) {
        look.shadow = *chip.selectedShadow;
    } else if (chip.shadow) {
        look.shadow = *chip.shadow;
    }
    if (chip.surfaceTint)
        look.surfaceTint = *chip.surfaceTint;
    if (chip.elevation)
        look.elevation = *chip.elevation;
    if (states.contains(WidgetState::pressed) && chip.clickElevation) {
        look.elevation = *chip.clickElevation;
    }
    if (chip.shape)
        look.shape = *chip.shape;
    if (chip.side)
        look.side = chip.side;
    if (chip.padding)
        look.padding = *chip.padding;
}

}  // namespace

ChipControl::ChipControl()
    : body_(std::make_unique<ButtonBodyItem>()),
      row_(std::make_unique<LayoutItem<FlexLayout>>()),
      leadingBox_(std::make_unique<LayoutItem<FlexLayout>>()),
      labelBox_(std::make_unique<LayoutItem<PaddingBox>>()),
      deleteButton_(std::make_unique<PressableItem<PaddingBox>>()),
      check_(std::make_unique<IconItem>()),
      deleteIcon_(std::make_unique<IconItem>()) {
    // Min main-axis size keeps the row as wide as its items instead of stretching inside the body.
    FlexSettings settings;
    settings.mainAxisSize = MainAxisSize::Min;
    row_->setSettings(settings);
    check_->setGlyph(parseIcon(QStringLiteral("check")));
    check_->setIconSize(kDeleteIconSize);
    deleteIcon_->setGlyph(parseIcon(QStringLiteral("cancel")));
    deleteIcon_->setIconSize(kDeleteIconSize);
    // The row stays the body's only content for the chip's whole life; builds change the row's
    // children, never this link.
    body_->setContent(ItemNode::of(row_.get()));
}

ChipControl::~ChipControl() = default;

ItemNode ChipControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const auto color = [&](const char* name) {
        return parseColor(&theme, control.attrString(QLatin1String(name)));
    };
    const auto flag = [&](const char* name, bool fallback) {
        return control.attrBool(QLatin1String(name), fallback).value_or(fallback);
    };
    // Each flag is the attribute's boolean when present, else the fallback, so the check mark is
    // shown unless "showCheckmark" turns it off.
    const bool onClick = flag("onclick", false);
    const bool onDelete = flag("onDelete", false);
    const bool onSelect = flag("onSelect", false);
    const bool showCheckmark = flag("showCheckmark", true);
    const std::optional<QColor> checkColor = color("checkColor");
    const std::optional<QColor> deleteIconColor = color("deleteIconColor");
    const ChipAttributes attributes{color("bgcolor"),
                                    color("selectedColor"),
                                    color("disabledColor"),
                                    parseWidgetStateColor(&theme, control, QStringLiteral("color")),
                                    color("shadowColor"),
                                    color("selectedShadowColor"),
                                    color("surfaceTintColor"),
                                    control.attrDouble(QStringLiteral("elevation")),
                                    control.attrDouble(QStringLiteral("clickElevation")),
                                    parseOutlinedBorder(control, QStringLiteral("shape")),
                                    parseBorderSide(&theme, control, QStringLiteral("borderSide")),
                                    parseEdgeInsets(control, QStringLiteral("padding"))};
    const std::optional<Control> label = build.namedChild(QStringLiteral("label"));
    // Both error cases return before error_ is reset and before the body is touched, so the body
    // keeps whatever the last good build set up.
    if (!label) {
        return showError(error_, QStringLiteral("Chip.label must be provided and visible"));
    }
    if (onSelect && onClick) {
        return showError(
            error_,
            QStringLiteral("Chip cannot have both on_select and on_click events specified"));
    }
    error_.reset();
    selected_ = flag("selected", false);
    const bool enabled = !build.disabled();

    // Items: [check mark or avatar] [label] [delete icon], in the body.
    body_->setResolver(
        ButtonStyleResolver(ButtonKind::chip, ButtonPalette::from(theme.theme()), std::nullopt),
        [attributes](ButtonLook& look, WidgetStates states) { adjust(look, states, attributes); });
    body_->setSelected(selected_);
    const ControlInputs inputs = build.childInputs();
    // The leading slot is updated on every build, even when the check mark takes its place in the
    // row.
    leading_.updateSingle(build.env, ItemNode::of(leadingBox_.get()),
                          build.namedChild(QStringLiteral("leading")), inputs);
    // The label writes in the chip's label style and foreground, under the app's "labelStyle".
    ControlInputs labelInputs = inputs;
    // The body supplies the label style for the enabled or disabled state; a "labelStyle" from the
    // control is then merged into it.
    labelInputs.textStyle = body_->childTextStyle(!enabled);
    if (const auto own = parseTextStyle(&theme, control, QStringLiteral("labelStyle"))) {
        labelInputs.textStyle = mergeTextStyle(*labelInputs.textStyle, *own);
    }
    label_.updateSingle(build.env, ItemNode::of(labelBox_.get()), label, labelInputs);
    labelBox_->setPadding(toMargins(
        parseEdgeInsets(control, QStringLiteral("labelPadding")).value_or(kDefaultLabelPadding)));
    std::vector<ItemNode> row;
    // At most one leading item is shown: the check for a selected chip with check marks on,
    // otherwise the avatar box, and that only when a leading child exists.
    if (selected_ && showCheckmark) {
        row.push_back(ItemNode::of(check_.get()));
    } else if (leading_.size() > 0) {
        row.push_back(ItemNode::of(leadingBox_.get()));
    }
    row.push_back(ItemNode::of(labelBox_.get()));
    if (onDelete) {
        const std::optional<Control> deleteChild = build.namedChild(QStringLiteral("deleteIcon"));
        deleteIconChild_.updateSingle(build.env, ItemNode::of(deleteButton_.get()), deleteChild,
                                      inputs);
        // Without a custom deleteIcon child, the delete button holds the built-in cancel icon.
        if (!deleteChild) {
            setItemChildren(ItemNode::of(deleteButton_.get()), {ItemNode::of(deleteIcon_.get())});
        }
        row.push_back(ItemNode::of(deleteButton_.get()));
    }
    setItemChildren(ItemNode::of(row_.get()), row);
    // Explicit checkColor and deleteIconColor take precedence; otherwise both icons follow the
    // current look's icon color and change with each state change.
    body_->setOnLookChanged([this, checkColor, deleteIconColor](const ButtonLook& look) {
        check_->setColor(checkColor.value_or(look.iconColor));
        deleteIcon_->setColor(deleteIconColor.value_or(look.iconColor));
    });

    // Events.
    ButtonBodyItem::Callbacks callbacks;
    if (enabled) {
        if (onClick) {
            callbacks.onActivate = sendEventHandler(build, QStringLiteral("click"));
        } else if (onSelect) {
            const ValueChangeHandler select =
                valueChangeHandler(build, QStringLiteral("selected"), QStringLiteral("select"));
            // A tap flips the local selection and pushes it to the body so the look follows. It
            // then writes "selected" and sends "select", using the same "true" or "false" string
            // as both value and data.
            callbacks.onActivate = [this, select] {
                selected_ = !selected_;
                body_->setSelected(selected_);
                const QString value = selected_ ? QStringLiteral("true") : QStringLiteral("false");
                debugPrint(value);
                select(value, value);
            };
        } else {
            // Enabled without a listener: it still looks and focuses like an enabled chip.
            callbacks.onActivate = [] {};
        }
    }
    callbacks.onFocusChanged = focusEventHandler(build);
    body_->setCallbacks(std::move(callbacks));
    // Set on every build: a disabled chip, or one without onDelete, gets empty callbacks, which
    // clears any tap handler a previous build installed.
    PointerCallbacks deleteCallbacks;
    if (enabled && onDelete) {
        deleteCallbacks.onTap = sendEventHandler(build, QStringLiteral("delete"));
        deleteCallbacks.clickCursor = true;
    }
    deleteButton_->setPointerCallbacks(std::move(deleteCallbacks));
    // firstBuild_ is true only on the first build and is cleared right after, so takeAutofocus is
    // told whether this build is the first.
    takeAutofocus(*body_, control, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(body_.get()));
}
