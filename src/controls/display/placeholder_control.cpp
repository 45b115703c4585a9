/*
 * Builds the "placeholder" control. Fallback sizes, colour and stroke width come from attributes
 * or fixed defaults and go into a PlaceholderItem. The first visible child, if there is one, is
 * placed in the item's single child slot.
 */
#include "controls/display/placeholder_control.h"

#include "controls/display/placeholder_item.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

// The size used on an axis that the constraints leave unbounded, for both width and height.
constexpr double kDefaultFallbackExtent = 400;
// Opaque blue-grey.
constexpr QRgb kDefaultColor = 0xFF455A64;
constexpr double kDefaultStrokeWidth = 2;

}  // namespace

void PlaceholderControl::update(const ControlBuild& build, PlaceholderItem& item) {
    const Control& control = build.control();
    PlaceholderSettings settings;
    settings.fallbackWidth =
        control.attrDouble(QStringLiteral("fallbackWidth")).value_or(kDefaultFallbackExtent);
    settings.fallbackHeight =
        control.attrDouble(QStringLiteral("fallbackHeight")).value_or(kDefaultFallbackExtent);
    // A "color" attribute that is absent falls back to the blue-grey default.
    settings.color = *parseColor(control, QStringLiteral("color"), &build.theme,
                                 QColor::fromRgba(kDefaultColor));
    settings.strokeWidth =
        control.attrDouble(QStringLiteral("strokeWidth")).value_or(kDefaultStrokeWidth);
    item.setSettings(settings);

    // Only the first visible child is used; any further children are ignored.
    const std::vector<Control> children = build.visibleChildren();
    std::optional<Control> first;
    if (!children.empty()) {
        first = children.front();
    }
    const ItemNode own = ItemNode::of(&item);
    // When there are no visible children, the slot is updated with nothing, and the item draws its
    // cross.
    child_.updateSingle(build.env, own, first, build.childInputs());
}
