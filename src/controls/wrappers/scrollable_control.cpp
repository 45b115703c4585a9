/*
 * Puts a child into a scrolling viewport when "scroll" asks for one, styles its bar from the
 * scrollbar theme, and carries out scroll requests written to the "method" attribute. build wraps
 * the child first, then sets end-following from "autoScroll", and only without it reads a new
 * request. A request clears the attribute and runs after the next layout. The position in use is
 * the one handed in, if any, and otherwise the control's own while it has a viewport.
 */
#include "controls/wrappers/scrollable_control.h"

#include <QTimer>

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "items/scroll_position.h"
#include "items/scroll_viewport_item.h"
#include "style/color_opacity.h"
#include "style/enumerations.h"
#include "style/scroll_request.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

const QString kMethod = QStringLiteral("method");

// The Material 3 scroll bar: an on-surface thumb, stronger under the pointer and while dragged,
// over a faint track that shows while the pointer is over the bar.
constexpr double kThumbOpacity = 0.3;
constexpr double kThumbHoveredOpacity = 0.5;
constexpr double kThumbDraggedOpacity = 0.6;
constexpr double kTrackOpacity = 0.04;
constexpr double kTrackBorderOpacity = 0.12;
constexpr double kThickness = 8;
constexpr double kMobileThickness = 4;
constexpr double kRadius = 8;
constexpr double kCrossAxisMargin = 2;
constexpr double kMinThumbLength = 48;

bool mobile(PagePlatform platform) {
    return platform == PagePlatform::iOS || platform == PagePlatform::android;
}

}  // namespace

// There is no look for no scroll mode or for "hidden". Each value comes from the theme when it
// sets one and from the constants above otherwise. On iOS and Android the thickness is always 4,
// whatever the theme says.
std::optional<ScrollbarLook> scrollbarLook(const ControlBuild& build) {
    const ScrollMode mode = parseScrollMode(build.control().attrString(QStringLiteral("scroll")))
                                .value_or(ScrollMode::none_);
    if (mode == ScrollMode::none_ || mode == ScrollMode::hidden) {
        return std::nullopt;
    }
    const PagePlatform platform = pagePlatform(build.env.store);
    const ThemedComponent<ComponentThemeKind::scrollbar> theme(build.theme.theme());
    const QColor onSurface = build.theme.roleColor(ColorRole::onSurface);
    const auto stateColor = [&theme](ThemeKey<ComponentThemeKind::scrollbar> key,
                                     WidgetStates states, const QColor& fallback) {
        const auto value = theme.get<WidgetStateProperty<QColor>>(key);
        return value ? value->resolve(states).value_or(fallback) : fallback;
    };
    const auto stateBool = [&theme](ThemeKey<ComponentThemeKind::scrollbar> key) {
        const auto value = theme.get<WidgetStateProperty<bool>>(key);
        return value ? value->resolve({}).value_or(false) : false;
    };

    ScrollbarLook look;
    // always shows the thumb and adaptive shows it except on iOS and Android. Any other mode
    // leaves it to the theme's thumb_visibility, which is false when unset.
    switch (mode) {
        case ScrollMode::always:
            look.thumbAlwaysShown = true;
            break;
        case ScrollMode::adaptive:
            look.thumbAlwaysShown = !mobile(platform);
            break;
        default:
            look.thumbAlwaysShown = stateBool("thumb_visibility");
            break;
    }
    look.trackShown = stateBool("track_visibility");
    if (mobile(platform)) {
        look.thickness = kMobileThickness;
    } else {
        const auto thickness = theme.get<WidgetStateProperty<double>>("thickness");
        look.thickness = thickness ? thickness->resolve({}).value_or(kThickness) : kThickness;
    }
    look.radius = theme.valueOr<double>("radius", kRadius);
    look.crossAxisMargin = theme.valueOr<double>("cross_axis_margin", kCrossAxisMargin);
    look.mainAxisMargin = theme.valueOr<double>("main_axis_margin", 0.0);
    look.minThumbLength = theme.valueOr<double>("min_thumb_length", kMinThumbLength);
    look.interactive = theme.valueOr<bool>("interactive", true);
    // thumb_color is resolved once per state. A state the theme leaves unresolved falls back to
    // on-surface at the matching scaled opacity, such as 0.5 under the pointer.
    look.thumb = stateColor("thumb_color", {}, scaledOpacity(onSurface, kThumbOpacity));
    look.thumbHovered = stateColor("thumb_color", {WidgetState::hovered},
                                   scaledOpacity(onSurface, kThumbHoveredOpacity));
    look.thumbDragged = stateColor("thumb_color", {WidgetState::dragged},
                                   scaledOpacity(onSurface, kThumbDraggedOpacity));
    // The track and its border are resolved for the hovered state only.
    look.track =
        stateColor("track_color", {WidgetState::hovered}, scaledOpacity(onSurface, kTrackOpacity));
    look.trackBorder = stateColor("track_border_color", {WidgetState::hovered},
                                  scaledOpacity(onSurface, kTrackBorderOpacity));
    return look;
}

ScrollableControl::ScrollableControl() : ownPosition_(std::make_unique<ScrollPosition>()) {}

ScrollableControl::~ScrollableControl() = default;

// Null when no position was handed in and there is no viewport, so offset and delta requests then
// do nothing.
ScrollPosition* ScrollableControl::position() const {
    if (given_ != nullptr) {
        return given_;
    }
    return viewport_ ? ownPosition_.get() : nullptr;
}

ItemNode ScrollableControl::build(const ControlBuild& build, ItemNode child, Axis axis,
                                  ScrollPosition* position) {
    // given_ must be set before wrap, because a position that is handed in makes wrap drop the
    // viewport.
    given_ = position;
    const ItemNode result = wrap(build, child, axis);
    const bool autoScroll =
        build.control().attrBool(QStringLiteral("autoScroll"), false).value_or(false);
    // With no viewport there is nothing to follow the end, but requests are still skipped while
    // autoScroll is true.
    if (viewport_) {
        viewport_->setFollowEnd(autoScroll);
    }
    // While the view follows the end, requests are not looked at.
    if (!autoScroll) {
        handleMethod(build, child);
    }
    return result;
}

ItemNode ScrollableControl::wrap(const ControlBuild& build, ItemNode child, Axis axis) {
    const ScrollMode mode = parseScrollMode(build.control().attrString(QStringLiteral("scroll")))
                                .value_or(ScrollMode::none_);
    // A child that hands in its own position scrolls by itself and shows its own bar.
    if (mode == ScrollMode::none_ || given_ != nullptr) {
        // The child is detached from the old viewport before it is destroyed, and the child is
        // returned unwrapped.
        if (viewport_) {
            setItemChildren(ItemNode::of(viewport_.get()), {});
            viewport_.reset();
        }
        return child;
    }
    if (!viewport_) {
        viewport_ = std::make_unique<ScrollViewportItem>();
    }
    viewport_->setAxis(axis);
    viewport_->setRightToLeft(build.direction() == TextDirection::RightToLeft);
    viewport_->setPosition(given_ != nullptr ? given_ : ownPosition_.get());
    // The bar look is recomputed on every build, so a theme change takes effect on the next build.
    viewport_->setScrollbar(scrollbarLook(build));
    setItemChildren(ItemNode::of(viewport_.get()), {child});
    return ItemNode::of(viewport_.get());
}

void ScrollableControl::handleMethod(const ControlBuild& build, ItemNode child) {
    const std::optional<QString> method = build.control().attrString(kMethod);
    // An absent, empty or unchanged text is skipped, so repeated builds with the same text start
    // no second request.
    if (!method || method->isEmpty() || method == lastMethod_) {
        return;
    }
    lastMethod_ = method;
    debugPrint(QStringLiteral("ScrollableControl JSON method: ") + *method);
    const std::optional<ScrollRequest> request = parseScrollRequest(*method);
    // Consumed whatever it asks: the same request can come again. Writing it may build the
    // control again at once, so everything is read before.
    KeyRegistry& keys = build.env.keys;
    build.env.backend.updateControlState(build.id(), {{kMethod, QString()}});
    if (!request) {
        return;
    }
    // After the layout that this build brings, when the extent and the keyed item are known.
    const auto task = [this, request = *request, &keys] { carryOut(request, keys); };
    // Without a viewport the request runs on the next turn of the event loop, tied to the child's
    // item so it is dropped if that item is destroyed first. With neither a viewport nor an item,
    // it never runs.
    if (viewport_) {
        viewport_->afterLayout(task);
    } else if (child.item != nullptr) {
        QTimer::singleShot(0, child.item, task);
    }
}

void ScrollableControl::carryOut(const ScrollRequest& request, KeyRegistry& keys) {
    // A keyed request is passed to ensureVisible on the found item and does not use this control's
    // position.
    if (const auto* key = std::get_if<ScrollRequest::Key>(&request.target)) {
        QQuickItem* item = keys.find(key->key);
        // Only an item that is shown in a window can be scrolled to.
        if (item != nullptr && item->window() != nullptr) {
            ensureVisible(item, request.animation());
        }
        return;
    }
    ScrollPosition* scrolled = position();
    if (scrolled == nullptr) {
        return;
    }
    // An offset goes through scrollOffsetTarget with the maximum extent; a delta moves from the
    // current pixels, so at 120 a delta of -50 aims at 70.
    const double target =
        std::holds_alternative<ScrollRequest::Offset>(request.target)
            ? scrollOffsetTarget(std::get<ScrollRequest::Offset>(request.target).offset,
                                 scrolled->maxExtent())
            : scrolled->pixels() + std::get<ScrollRequest::Delta>(request.target).delta;
    scrolled->animateTo(target, request.animation());
}
