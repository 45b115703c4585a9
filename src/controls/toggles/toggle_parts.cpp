/*
 * Gathers the parts every toggle control shares and the steps a toggle's build runs through them.
 * chooseKind picks the material or the iOS-style kind. showLabel fills one reused label box with
 * either a child control or a lazily made text item. listenToTileClicks and setAccessible hook the
 * row up to an enclosing tile and to accessibility. finish applies autofocus and the common
 * wrappers and returns the wrapped row that the build hands on. toggleLabelStyle computes the text
 * style that showLabel is given.
 */
#include "controls/toggles/toggle_parts.h"

#include "controls/core/take_focus.h"
#include "items/text/text_layout_item.h"
#include "state/view_models.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

ToggleParts::ToggleParts()
    : labelBox_(std::make_unique<ProxyItem>()), item_(std::make_unique<ToggleItem>()) {}

ToggleParts::~ToggleParts() = default;

ToggleKind ToggleParts::chooseKind(const ControlBuild& build, ToggleKind material,
                                   ToggleKind cupertino, bool cupertinoAsked,
                                   const char* cupertinoLogName) {
    // An explicit request wins over the adaptive check, and nothing is logged in that case.
    if (cupertinoAsked) {
        return cupertino;
    }
    // An unset "adaptive" attribute counts as off.
    if (!build.adaptive().value_or(false)) {
        return material;
    }
    const PagePlatform platform = pagePlatform(build.env.store);
    if (platform != PagePlatform::iOS && platform != PagePlatform::macOS) {
        return material;
    }
    // Only the adaptive switch to the iOS-style kind logs; for example, an adaptive switch on a
    // macOS page logs once per build under cupertinoLogName.
    logBuild(cupertinoLogName, build.id());
    return cupertino;
}

void ToggleParts::showLabel(const ControlBuild& build, const std::optional<Control>& labelChild,
                            const TextStyle& style, bool hugLeftLabel) {
    const Control& control = build.control();
    const QString text = control.attrString(QStringLiteral("label")).value_or(QString());
    // The comparison ignores case, so "Left" or "LEFT" also put the label first; any other value,
    // or none, keeps the label on the right.
    const bool labelFirst =
        control.attrString(QStringLiteral("labelPosition")).value_or(QString()).toLower() ==
        QStringLiteral("left");
    const ItemNode box = ItemNode::of(labelBox_.get());
    // The child slot is updated before any early return, so each build passes the current child,
    // or none, to it.
    labelChild_.updateSingle(build.env, box, labelChild, build.childInputs());
    if (labelChild) {
        // A child label never takes the hug-left sizing.
        item_->setLabel(box, labelFirst, false);
        return;
    }
    // With neither a child nor text, the box is emptied and the row gets an empty node for its
    // label.
    if (text.isEmpty()) {
        setItemChildren(box, {});
        item_->setLabel({}, labelFirst, false);
        return;
    }
    // The text item is created on the first build that has text and is reused afterwards.
    if (!labelText_) {
        labelText_ = std::make_unique<TextLayoutItem>();
    }
    labelText_->setText(text, style);
    setItemChildren(box, {ItemNode::of(labelText_.get())});
    // Hugging applies only when the caller asks for it and the label really sits on the left.
    item_->setLabel(box, labelFirst, hugLeftLabel && labelFirst);
}

void ToggleParts::listenToTileClicks(const ControlBuild& build, std::function<void()> flip) {
    // Each build replaces the stored subscription with a new one; when the inputs carry no tile
    // clicks, an empty subscription is stored.
    tileClicks_ = build.inputs.tileClicks ? build.inputs.tileClicks->subscribe(std::move(flip))
                                          : ListTileClicks::Subscription();
}

void ToggleParts::setAccessible(const ControlBuild& build, QAccessible::Role role) {
    const Control& control = build.control();
    // Only an absent "semanticsLabel" falls back to "label"; an empty one is still used as the
    // name.
    const QString name = control.attrString(QStringLiteral("semanticsLabel"))
                             .value_or(control.attrString(QStringLiteral("label")).value_or(""));
    item_->setAccessible(role, name);
}

ItemNode ToggleParts::finish(const ControlBuild& build) {
    // firstBuild_ is passed before it is cleared, so takeAutofocus sees true only on the first
    // call of finish.
    takeAutofocus(*item_, build.control(), firstBuild_);
    firstBuild_ = false;
    const Control& control = build.control();
    // The row is marked fitted when either dimension is given, for example width 40 with no
    // height.
    item_->setFitted(control.attrDouble(QStringLiteral("width")).has_value() ||
                     control.attrDouble(QStringLiteral("height")).has_value());
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}

TextStyle toggleLabelStyle(const ControlBuild& build, bool ownStyle) {
    const ThemeScope& theme = build.theme;
    TextStyle style = build.inputs.textStyle.value_or(
        theme.textStyle(TextThemeRole::bodyMedium).value_or(TextStyle{}));
    if (ownStyle) {
        if (const auto own =
                parseTextStyle(&theme, build.control(), QStringLiteral("labelStyle"))) {
            // The control's "labelStyle" is merged onto the base style.
            style = mergeTextStyle(style, *own);
        }
    }
    if (build.disabled()) {
        // The disabled color is applied last, so it replaces any color that came from
        // "labelStyle".
        style.color = theme.theme().color(ThemeColor::disabled);
    }
    return style;
}
