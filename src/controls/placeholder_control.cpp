/*
 * Builds the placeholder control. The crossed box's fallback size, colour and stroke come from the
 * attributes, the first visible child goes inside the box, and the box is returned through the
 * common wrappers.
 */
#include "controls/placeholder_control.h"

#include "controls/placeholder_item.h"
#include "utils/colors.h"
#include "utils/theme/theme_scope.h"

namespace {

constexpr double kDefaultFallbackExtent = 400;
// Opaque blue-grey.
constexpr QRgb kDefaultColor = 0xFF455A64;
constexpr double kDefaultStrokeWidth = 2;

}  // namespace

PlaceholderControl::PlaceholderControl() : box_(std::make_unique<PlaceholderItem>()) {}

PlaceholderControl::~PlaceholderControl() = default;

ItemNode PlaceholderControl::build(const ControlBuild& build) {
    logBuild("Placeholder", build.id());
    const Control& control = build.control();
    PlaceholderSettings settings;
    // Each attribute that is left out falls back to its default. A placeholder with no attributes
    // gets 400 for both fallback extents and a stroke width of 2.
    settings.fallbackWidth =
        control.attrDouble(QStringLiteral("fallbackWidth")).value_or(kDefaultFallbackExtent);
    settings.fallbackHeight =
        control.attrDouble(QStringLiteral("fallbackHeight")).value_or(kDefaultFallbackExtent);
    settings.color =
        *attrColor(control, QStringLiteral("color"), &build.theme, QColor::fromRgba(kDefaultColor));
    settings.strokeWidth =
        control.attrDouble(QStringLiteral("strokeWidth")).value_or(kDefaultStrokeWidth);
    box_->setSettings(settings);

    // Visible children after the first are not shown.
    const std::vector<Control> children = build.visibleChildren();
    std::optional<Control> first;
    if (!children.empty()) {
        first = children.front();
    }
    const ItemNode own = ItemNode::of(box_.get());
    child_.updateSingle(build.env, own, first, build.childInputs());
    return wrappers_.base(build, own);
}
