/*
 * Builds the segmented button from its "segment" children: the selection is validated first, then
 * each segment gets a reused or new SegmentView whose body, icon and label slots are refreshed.
 * Views are keyed by segment id in segments_ so a segment keeps its items across builds, and views
 * whose ids vanish are dropped at the end of build. Each segment's press handler holds the
 * selection of the build that made it and reports the result of pressSegment through the
 * "selected" change handler. Outer corners come from a per-segment look override on one shared
 * style resolver.
 */
#include "controls/buttons/segmented_button_control.h"

#include "base/json_writer.h"
#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_defaults.h"
#include "controls/button_base/button_events.h"
#include "controls/buttons/segment_selection.h"
#include "controls/core/child_slots.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/named_children.h"
#include "items/icon_item.h"
#include "state/view_models.h"
#include "style/enumerations.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"

namespace {

// The rounding of the group's outer corners: the stadium's at the default height under
// Material 3.
constexpr double kMaterial3OuterRadius = 20;
// Used when the theme does not use Material 3.
constexpr double kMaterial2OuterRadius = 4;

// Rounds the group's outer corners only: the first segment's leading ones, the last one's
// trailing ones.
OutlinedBorder segmentShape(bool first, bool last, Axis axis, double radius) {
    // Horizontal, radius 20: the first segment gets {20, 0, 20, 0}, the last {0, 20, 0, 20}, a
    // middle one all zeros and a lone segment all 20; vertical gives {20, 20, 0, 0} and {0, 0, 20,
    // 20}.
    OutlinedBorder shape;
    shape.kind = OutlinedShapeKind::roundedRectangle;
    const double start = first ? radius : 0;
    const double end = last ? radius : 0;
    shape.radius = axis == Axis::Horizontal ? BorderRadius{start, end, start, end}
                                            : BorderRadius{start, start, end, end};
    return shape;
}

}  // namespace

// One segment: a button body holding a row of the leading icon (the segment's "icon", or the
// check mark while selected) and the "label" child.
struct SegmentView {
    // The items are heap-held and SegmentView itself sits in a unique_ptr, so item addresses and
    // the captured this stay valid while views move between maps.
    std::unique_ptr<ButtonBodyItem> body = std::make_unique<ButtonBodyItem>();
    std::unique_ptr<LayoutItem<FlexLayout>> row = std::make_unique<LayoutItem<FlexLayout>>();
    std::unique_ptr<LayoutItem<FlexLayout>> iconBox = std::make_unique<LayoutItem<FlexLayout>>();
    std::unique_ptr<LayoutItem<FlexLayout>> selectedIconBox =
        std::make_unique<LayoutItem<FlexLayout>>();
    std::unique_ptr<LayoutItem<FlexLayout>> labelBox = std::make_unique<LayoutItem<FlexLayout>>();
    std::unique_ptr<IconItem> check = std::make_unique<IconItem>();
    ChildSlots icon;
    ChildSlots selectedIcon;
    ChildSlots label;

    // Spacing 8 separates the leading icon from the label; Min keeps the row as narrow as its
    // content.
    SegmentView() {
        FlexSettings settings;
        settings.mainAxisSize = MainAxisSize::Min;
        settings.spacing = 8;
        row->setSettings(settings);
        check->setGlyph(parseIcon(QStringLiteral("check")));
        body->setContent(ItemNode::of(row.get()));
        // The check mark has no look of its own: it copies the icon color and size of the body's
        // current state.
        body->setOnLookChanged([this](const ButtonLook& look) {
            check->setColor(look.iconColor);
            check->setIconSize(look.iconSize);
        });
    }
};

SegmentedButtonControl::SegmentedButtonControl()
    : padding_(std::make_unique<LayoutItem<PaddingBox>>()),
      group_(std::make_unique<LayoutItem<FlexLayout>>()) {
    // The group stays inside the padding box for the control's whole life; build changes only
    // their settings and the group's children.
    setItemChildren(ItemNode::of(padding_.get()), {ItemNode::of(group_.get())});
}

SegmentedButtonControl::~SegmentedButtonControl() = default;

ItemNode SegmentedButtonControl::build(const ControlBuild& build) {
    // The slot logged this build; the segmented button has always logged it a second time.
    logBuild("SegmentedButtonControl", build.id());
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const SegmentSelectionRules rules{
        control.attrBool(QStringLiteral("allowEmptySelection"), false).value_or(false),
        control.attrBool(QStringLiteral("allowMultipleSelection"), false).value_or(false)};
    const QStringList selected =
        selectedSegmentValues(control.attrString(QStringLiteral("selected")));
    const bool showSelectedIcon =
        control.attrBool(QStringLiteral("showSelectedIcon"), true).value_or(true);
    // With Horizontal passed as the default, a missing direction yields a horizontal group.
    const Axis axis = *parseAxis(control.attrString(QStringLiteral("direction")), Axis::Horizontal);
    const std::optional<Control> selectedIconChild =
        build.namedChild(QStringLiteral("selectedIcon"));
    std::vector<Control> segmentControls;
    QStringList segmentIds;
    // Only visible children named "segment" count, and their order here sets each segment's
    // position and first and last flags.
    for (const Control& child : build.visibleChildren()) {
        if (child.name() == QStringLiteral("segment")) {
            segmentControls.push_back(child);
            segmentIds.append(child.id());
        }
    }
    if (const std::optional<QString> error =
            segmentSelectionError(int(segmentControls.size()), selected, rules)) {
        // An invalid selection returns the error item instead of the group; segments_ keeps the
        // views of the last valid build.
        return showError(error_, *error);
    }
    error_.reset();

    // The group: segments side by side (or stacked), inside the padding.
    padding_->setPadding(
        toMargins(parseEdgeInsets(control, QStringLiteral("padding")).value_or(EdgeInsets{})));
    FlexSettings groupSettings;
    groupSettings.direction = axis;
    groupSettings.mainAxisSize = MainAxisSize::Min;
    // Stretch gives every segment the cross size of the largest one, for example equal heights in
    // a row.
    groupSettings.crossAxisAlignment = CrossAxisAlignment::Stretch;
    groupSettings.textDirection = build.direction();
    group_->setSettings(groupSettings);

    const ButtonPalette palette = ButtonPalette::from(theme.theme());
    const ButtonStyleResolver resolver =
        ButtonStyleResolver::forControl(ButtonKind::segment, theme, control);
    const double radius = palette.useMaterial3 ? kMaterial3OuterRadius : kMaterial2OuterRadius;
    const ValueChangeHandler change =
        valueChangeHandler(build, QStringLiteral("selected"), QStringLiteral("change"));
    // The segments' own children come from the store, looked up by the collected ids in the same
    // order.
    const ControlsViewModel segmentViews =
        ControlsViewModel::fromStore(build.env.store, segmentIds);

    std::unordered_map<QString, std::unique_ptr<SegmentView>> kept;
    std::vector<ItemNode> order;
    for (size_t index = 0; index < segmentControls.size(); ++index) {
        const Control& segment = segmentControls[index];
        // A view is moved out of segments_ when its id is still present; otherwise a new one is
        // made.
        auto found = segments_.find(segment.id());
        std::unique_ptr<SegmentView> view =
            found != segments_.end() ? std::move(found->second) : std::make_unique<SegmentView>();
        const QString value = segment.attrString(QStringLiteral("value")).value_or(QString());
        const bool disabled = build.disabled() || segment.isDisabled();
        const bool isSelected = selected.contains(value);
        const bool first = index == 0;
        const bool last = index + 1 == segmentControls.size();
        // Index-aligned with segmentIds; a missing entry leaves the segment without icon or label.
        const std::vector<Control> children = index < segmentViews.controlViews.size()
                                                  ? segmentViews.controlViews[index].children
                                                  : std::vector<Control>{};

        // Every segment shares the resolver; only the shape differs, set from the segment's
        // position.
        view->body->setResolver(resolver,
                                [first, last, axis, radius](ButtonLook& look, WidgetStates) {
                                    look.shape = segmentShape(first, last, axis, radius);
                                });
        view->body->setSelected(isSelected);
        ControlInputs inputs = build.childInputs();
        // A segment is disabled when the whole button or the segment itself is.
        inputs.parentDisabled = disabled;
        inputs.textStyle = view->body->childTextStyle(disabled);
        view->icon.updateSingle(build.env, ItemNode::of(view->iconBox.get()),
                                firstVisibleNamed(children, QStringLiteral("icon")), inputs);
        view->label.updateSingle(build.env, ItemNode::of(view->labelBox.get()),
                                 firstVisibleNamed(children, QStringLiteral("label")), inputs);
        std::vector<ItemNode> row;
        // A selected segment with showSelectedIcon shows the selectedIcon child when given, else
        // the check mark, in place of its own icon; otherwise its icon shows when the icon slot
        // holds one.
        if (isSelected && showSelectedIcon) {
            view->selectedIcon.updateSingle(build.env, ItemNode::of(view->selectedIconBox.get()),
                                            selectedIconChild, inputs);
            row.push_back(selectedIconChild ? ItemNode::of(view->selectedIconBox.get())
                                            : ItemNode::of(view->check.get()));
        } else if (view->icon.size() > 0) {
            row.push_back(ItemNode::of(view->iconBox.get()));
        }
        if (view->label.size() > 0) {
            row.push_back(ItemNode::of(view->labelBox.get()));
        }
        setItemChildren(ItemNode::of(view->row.get()), row);
        view->body->setAccessibleName(value);

        ButtonBodyItem::Callbacks callbacks;
        if (!disabled) {
            // The handler works from this build's selection; the next build replaces the handler
            // with one holding the newer list.
            callbacks.onActivate = [selected, value, rules, change] {
                if (const std::optional<QStringList> next = pressSegment(selected, value, rules)) {
                    // The new list is written as a JSON list of strings and passed as both
                    // arguments of the change handler.
                    const QString json = jsonStringList(*next);
                    change(json, json);
                }
            };
        }
        view->body->setCallbacks(std::move(callbacks));
        order.push_back(ItemNode::of(view->body.get()));
        kept.emplace(segment.id(), std::move(view));
    }
    // The group gets the new order before segments_ is replaced, which destroys the views of
    // segments that are gone.
    setItemChildren(ItemNode::of(group_.get()), order);
    segments_ = std::move(kept);
    return wrappers_.constrained(build, ItemNode::of(padding_.get()));
}
