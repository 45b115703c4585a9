/*
 * Builds the plain or the sliding iOS-style segmented control from a control's attributes. With
 * fewer than two visible children it returns an error item; otherwise it resolves a
 * CupertinoSegmentsLook from attributes and theme, and ChildSlots updates the children under the
 * segments item. It then applies "selectedIndex" to the segments item. When the control is
 * enabled, a choose callback marks the tapped segment at once and reports its index through the
 * value-change handler. The segments item is returned through the common constrained wrappers.
 */
#include "controls/buttons/cupertino_segmented_control.h"

#include "controls/button_base/button_events.h"
#include "controls/buttons/cupertino_segments_item.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "style/color_opacity.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

// iOS system colors of the sliding control.
const QColor kThumbLight = QColor(Qt::white);
const QColor kThumbDark = QColor::fromRgba(0xFF636366);
const QColor kTertiaryFillLight = QColor::fromRgba(0x1F767680);
const QColor kTertiaryFillDark = QColor::fromRgba(0x3D767680);
const EdgeInsets kSlidingPadding{3, 2, 3, 2};
constexpr double kPressedOpacity = 0.2;

}  // namespace

CupertinoSegmentedControl::CupertinoSegmentedControl(bool sliding)
    : sliding_(sliding), segments_(std::make_unique<CupertinoSegmentsItem>()) {}

CupertinoSegmentedControl::~CupertinoSegmentedControl() = default;

ItemNode CupertinoSegmentedControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const bool dark = theme.isDark();
    const auto color = [&](const char* name) {
        return parseColor(&theme, control.attrString(QLatin1String(name)));
    };
    const std::vector<Control> children = build.visibleChildren();
    // With fewer than two visible children the error item is returned instead, and segments_ is
    // left as it was.
    if (children.size() < 2) {
        return showError(error_, sliding_ ? QStringLiteral("CupertinoSlidingSegmentedButton must "
                                                           "have at minimum two visible controls")
                                          : QStringLiteral("CupertinoSegmentedButton must have at "
                                                           "minimum two visible controls"));
    }
    // Drops any error item left by an earlier invalid build.
    error_.reset();

    CupertinoSegmentsLook look;
    look.sliding = sliding_;
    if (sliding_) {
        look.proportionalWidth =
            control.attrBool(QStringLiteral("proportionalWidth"), false).value_or(false);
        // Sliding: each color falls back by theme brightness, and the padding falls back to
        // kSlidingPadding.
        look.thumb = color("thumbColor").value_or(dark ? kThumbDark : kThumbLight);
        look.track = color("bgColor").value_or(dark ? kTertiaryFillDark : kTertiaryFillLight);
        look.padding =
            parseEdgeInsets(control, QStringLiteral("padding")).value_or(kSlidingPadding);
    } else {
        const QColor primary = theme.theme().cupertino.primaryColor;
        const bool disabled = build.disabled();
        const std::optional<QColor> disabledColor = color("disabledColor");
        // When the control is disabled and "disabledColor" is set, that color replaces both the
        // chosen fill and the outline. Without "disabledColor", a disabled bar looks the same as
        // an enabled one.
        look.thumb =
            disabled && disabledColor ? *disabledColor : color("selectedColor").value_or(primary);
        look.track =
            color("unselectedColor").value_or(theme.theme().cupertino.scaffoldBackgroundColor);
        look.border =
            disabled && disabledColor ? *disabledColor : color("borderColor").value_or(primary);
        // The pressed fill defaults to the primary color scaled to kPressedOpacity.
        look.pressed = color("clickColor").value_or(scaledOpacity(primary, kPressedOpacity));
        look.padding = parseEdgeInsets(control, QStringLiteral("padding")).value_or(EdgeInsets{});
    }
    segments_->setLook(look);

    children_.update(build.env, ItemNode::of(segments_.get()), children, build.childInputs());
    const std::optional<std::int64_t> selected = control.attrInt(QStringLiteral("selectedIndex"));
    // The 64-bit attribute is cast to int. An absent attribute clears the mark. An index outside
    // the cells is stored, but nothing is drawn for it.
    segments_->setSelectedIndex(selected ? std::optional<int>(int(*selected)) : std::nullopt);

    if (build.disabled()) {
        // An empty callback makes the segments item install no pointer handlers.
        segments_->setOnChoose({});
    } else {
        const ValueChangeHandler change =
            valueChangeHandler(build, QStringLiteral("selectedIndex"), QStringLiteral("change"));
        CupertinoSegmentsItem* segments = segments_.get();
        // The raw pointer stays valid because segments_ is owned by this control for its whole
        // life. The index goes out as a decimal string in both arguments, so a tap on the third
        // segment sends "2".
        segments_->setOnChoose([segments, change](int index) {
            // The choice shows at once; the next build takes "selectedIndex" again.
            segments->setSelectedIndex(index);
            const QString text = QString::number(index);
            change(text, text);
        });
    }
    return wrappers_.constrained(build, ItemNode::of(segments_.get()));
}
