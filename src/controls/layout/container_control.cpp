/*
 * Builds a container. Each build parses margin, padding, size, alignment and the background and
 * foreground decorations into a ContainerLook, which an AnimatedValue moves toward and applies
 * through setLook. Optional layers are created on demand and dropped when unused: a shape clip for
 * the content, an ink surface for the interactive ink form, and blur and color filter layers
 * wrapped around the whole box. placeLayers stacks background, ink, content and foreground inside
 * the box. setEvents turns the event attributes into pointer callbacks that send control events or
 * launch the url.
 */
#include "controls/layout/container_control.h"

#include "animation/implicit_animator.h"
#include "base/asset_source.h"
#include "base/vanu_control_backend.h"
#include "controls/core/event_data.h"
#include "controls/layout/container_item.h"
#include "controls/layout/container_look.h"
#include "controls/wrappers/backdrop_blur_layer.h"
#include "controls/wrappers/color_filter_layer.h"
#include "items/decoration_item.h"
#include "items/ink_item.h"
#include "items/shape_clip_item.h"
#include "platform/url_launcher.h"
#include "state/view_models.h"
#include "style/animation.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"

namespace {

// Absent insets become zero margins.
QMarginsF margins(const std::optional<EdgeInsets>& insets) {
    return insets ? toMargins(*insets) : QMarginsF();
}

}  // namespace

ContainerControl::ContainerControl() : box_(std::make_unique<ContainerItem>()) {}

ContainerControl::~ContainerControl() = default;

ItemNode ContainerControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const PageArgsModel pageArgs = PageArgsModel::fromStore(build.env.store);
    // The page's URI and assets directory are passed to the decoration parsers for image
    // locations.
    const AssetLocation page{pageArgs.pageUri.value_or(QUrl()), pageArgs.assetsDir};

    ContainerLook look;
    look.settings.margin = margins(parseEdgeInsets(control, QStringLiteral("margin")));
    look.settings.padding = margins(parseEdgeInsets(control, QStringLiteral("padding")));
    look.settings.width = control.attrDouble(QStringLiteral("width"));
    look.settings.height = control.attrDouble(QStringLiteral("height"));
    look.settings.alignment = parseAlignment(control, QStringLiteral("alignment"));
    look.settings.textDirection = build.direction();
    const std::optional<BorderRadius> radius =
        parseBorderRadius(control, QStringLiteral("borderRadius"));
    // The shape always has a value, so there is always a decoration.
    look.background = boxDecorationFromDetails(
        parseBlendMode(control.attrString(QStringLiteral("blendMode"))),
        parseBorder(&theme, control, theme.roleColor(ColorRole::primary)), radius,
        parseBoxShadow(&theme, control, QStringLiteral("shadow")),
        parseColor(&theme, control.attrString(QStringLiteral("bgColor"))),
        parseGradient(&theme, control, QStringLiteral("gradient")),
        parseDecorationImage(&theme, control, &page),
        parseBoxShape(control.attrString(QStringLiteral("shape")), BoxShape::rectangle));
    look.foreground =
        parseBoxDecoration(&theme, control, QStringLiteral("foregroundDecoration"), &page);

    // parseClip gets a default and its result is dereferenced; that default is antiAlias when a
    // border radius is set and none otherwise.
    const Clip clip = *parseClip(control.attrString(QStringLiteral("clipBehavior")),
                                 radius ? Clip::antiAlias : Clip::none_);

    // The first build applies the look at once; later builds only set a new target, which the
    // animator moves toward according to the animate details.
    if (!look_) {
        look_ = std::make_unique<AnimatedValue<ContainerLook>>(
            look, [this](const ContainerLook& now) { setLook(now); });
        setLook(look);
    }
    ImplicitAnimator& animator = look_->animator();
    animator.setDetails(parseAnimation(control, QStringLiteral("animate")));
    // An empty onEnd replaces an earlier build's handler when onAnimationEnd is off.
    std::function<void()> onEnd;
    if (control.attrBool(QStringLiteral("onAnimationEnd"), false).value_or(false)) {
        VanuControlBackend* backend = &build.env.backend;
        onEnd = [backend, id = build.id()] {
            backend->triggerControlEvent(id, QStringLiteral("animation_end"),
                                         QStringLiteral("container"));
        };
    }
    animator.setOnEnd(std::move(onEnd));
    look_->setTarget(look);

    // Any click, url, long press, hover or tap-down makes the container interactive, and only then
    // can the ink form apply.
    const bool interactive =
        control.attrBool(QStringLiteral("onclick"), false).value_or(false) ||
        !control.attrString(QStringLiteral("url")).value_or("").isEmpty() ||
        control.attrBool(QStringLiteral("onLongPress"), false).value_or(false) ||
        control.attrBool(QStringLiteral("onHover"), false).value_or(false) ||
        control.attrBool(QStringLiteral("onTapDown"), false).value_or(false);
    const bool inkForm = interactive &&
                         control.attrBool(QStringLiteral("ink"), false).value_or(false) &&
                         !build.disabled();
    if (inkForm) {
        if (!ink_) {
            ink_ = std::make_unique<InkItem>();
        }
        const ThemeData& data = theme.theme();
        const std::optional<QColor> inkColor =
            parseColor(&theme, control.attrString(QStringLiteral("inkColor")));
        ink_->setColors({inkColor.value_or(data.color(ThemeColor::splash)),
                         data.color(ThemeColor::hover), data.color(ThemeColor::focus),
                         data.color(ThemeColor::highlight)});
        // The ink takes a single radius, the top-left corner's, or square corners without
        // borderRadius.
        ink_->setRadius(radius ? radius->topLeft : 0);
    } else {
        ink_.reset();
    }
    // Runs after the ink item is made or dropped, because the ink form's callbacks capture the ink
    // pointer.
    setEvents(build, inkForm);
    box_->setEnabled(
        !control.attrBool(QStringLiteral("ignoreInteractions"), false).value_or(false));

    // contentParent is evaluated before updateSingle, so the clip item exists or is gone before
    // the content is placed; placeLayers then stacks against the new content.
    content_.updateSingle(build.env, contentParent(clip != Clip::none_),
                          build.namedChild(QStringLiteral("content")), build.childInputs());
    placeLayers();
    // Blur wraps the box first and the color filter wraps that, so the filter layer is outermost.
    const ItemNode box = blurred(build, ItemNode::of(box_.get()), radius.value_or(BorderRadius{}));
    return wrappers_.constrained(build, filtered(build, box));
}

// "blur": what lies behind the whole box, margin included, is blurred; the corners of
// "borderRadius" clip the blur even when the shape is a circle.
ItemNode ContainerControl::blurred(const ControlBuild& build, ItemNode box,
                                   const BorderRadius& radius) {
    // Without blur the layer is dropped; with one it is created once, reused and made the parent
    // of the box.
    const std::optional<BlurFilter> blur = parseBlur(build.control(), QStringLiteral("blur"));
    if (!blur) {
        blur_.reset();
        return box;
    }
    if (!blur_) {
        blur_ = std::make_unique<BackdropBlurLayer>();
    }
    blur_->setBlur(*blur, radius);
    const ItemNode layer = ItemNode::of(blur_.get());
    setItemChildren(layer, {box});
    return layer;
}

// "colorFilter": the whole box, margin included, seen through the filter.
ItemNode ContainerControl::filtered(const ControlBuild& build, ItemNode box) {
    const std::optional<ColorFilter> filter =
        parseColorFilter(build.control(), QStringLiteral("colorFilter"), &build.theme);
    if (!filter) {
        colorFilter_.reset();
        return box;
    }
    if (!colorFilter_) {
        colorFilter_ = std::make_unique<ColorFilterLayer>();
    }
    colorFilter_->setFilter(*filter);
    const ItemNode layer = ItemNode::of(colorFilter_.get());
    setItemChildren(layer, {box});
    return layer;
}

// The content clips to the decorated shape (rounded corners, a circle), not to the margin.
ItemNode ContainerControl::contentParent(bool clipped) {
    // Content roots are moved into the clip item, or back into the box when clipping stops, before
    // the clip item is destroyed.
    if (clipped && !clip_) {
        clip_ = std::make_unique<ShapeClipItem>(box_.get());
    }
    QQuickItem* parent = clipped ? static_cast<QQuickItem*>(clip_.get()) : box_.get();
    for (const ItemNode& root : content_.roots()) {
        root.item->setParentItem(parent);
    }
    if (!clipped) {
        clip_.reset();
    }
    // setLook updates this again on each animation step while a clip exists, so the clip follows
    // the animated shape.
    box_->setContentClip(clip_.get(), look_ ? look_->value().background : std::nullopt);
    return {parent, box_.get()};
}

void ContainerControl::setLook(const ContainerLook& look) {
    // Runs on every animation step; decoration items are made or dropped as the look gains or
    // loses a background or foreground, and the layers are restacked.
    box_->setSettings(look.settings);
    if (look.background) {
        if (!background_) {
            background_ = std::make_unique<DecorationItem>();
        }
        background_->setDecoration(look.background);
    } else {
        background_.reset();
    }
    if (clip_) {
        box_->setContentClip(clip_.get(), look.background);
    }
    if (look.foreground) {
        if (!foreground_) {
            foreground_ = std::make_unique<DecorationItem>();
        }
        foreground_->setDecoration(look.foreground);
    } else {
        foreground_.reset();
    }
    placeLayers();
}

// Background, ink, content, foreground: bottom to top, all over the decorated area.
void ContainerControl::placeLayers() {
    std::vector<QQuickItem*> area;
    // The stacking reference is the clip item when clipping, else the first content root; with
    // neither, the first layer is only reparented.
    QQuickItem* content = clip_                 ? clip_.get()
                          : content_.size() > 0 ? content_.roots().front().item
                                                : nullptr;
    QQuickItem* below = nullptr;
    for (QQuickItem* layer :
         {static_cast<QQuickItem*>(background_.get()), static_cast<QQuickItem*>(ink_.get())}) {
        if (layer == nullptr) {
            continue;
        }
        layer->setParentItem(box_.get());
        // Each later layer goes just above the previous one and the first just below the content,
        // giving the background under the ink under the content.
        if (below != nullptr) {
            layer->stackAfter(below);
        } else if (content != nullptr) {
            layer->stackBefore(content);
        }
        below = layer;
        area.push_back(layer);
    }
    if (foreground_) {
        foreground_->setParentItem(box_.get());
        if (content != nullptr) {
            foreground_->stackAfter(content);
        }
        area.push_back(foreground_.get());
    }
    box_->setAreaItems(std::move(area));
}

void ContainerControl::setEvents(const ControlBuild& build, bool inkForm) {
    const Control& control = build.control();
    const bool onClick = control.attrBool(QStringLiteral("onclick"), false).value_or(false);
    const bool onTapDown = control.attrBool(QStringLiteral("onTapDown"), false).value_or(false);
    const bool onLongPress = control.attrBool(QStringLiteral("onLongPress"), false).value_or(false);
    const bool onHover = control.attrBool(QStringLiteral("onHover"), false).value_or(false);
    const QString url = control.attrString(QStringLiteral("url")).value_or(QString());
    const std::optional<QString> urlTarget = control.attrString(QStringLiteral("urlTarget"));
    // The plain form reacts over the margin too; the ink form only over its ink surface,
    // inside the margin, and measures tap positions from there.
    box_->setReactsInMargin(!inkForm);
    PointerCallbacks callbacks;
    // A disabled container keeps the margin setting but gets empty callbacks, so it sends no
    // events.
    if (build.disabled()) {
        box_->setPointerCallbacks(callbacks);
        return;
    }
    VanuControlBackend* backend = &build.env.backend;
    UrlLauncher* launcher = build.env.urlLauncher;
    const QString id = build.id();
    if (onClick || !url.isEmpty()) {
        callbacks.onTap = [=] {
            // The url launches before the click event is sent; without a launcher only the launch
            // is skipped.
            if (!url.isEmpty() && launcher != nullptr) {
                launcher->launch(QUrl(url), urlTarget.value_or(QString()));
            }
            if (onClick) {
                backend->triggerControlEvent(id, QStringLiteral("click"));
            }
        };
    }
    if (onTapDown) {
        ContainerItem* box = box_.get();
        callbacks.onTapDown = [=](QPointF local, QPointF scene) {
            // Positions are sent relative to the box's pointer origin, which the margin setting
            // above moves.
            backend->triggerControlEvent(id, QStringLiteral("tap_down"),
                                         tapEventData(local - box->pointerOrigin(), scene));
        };
    }
    if (onLongPress) {
        callbacks.onLongPress = [=] {
            backend->triggerControlEvent(id, QStringLiteral("long_press"));
        };
    }
    if (onHover) {
        callbacks.onHover = [=](bool entered) {
            backend->triggerControlEvent(
                id, QStringLiteral("hover"),
                entered ? QStringLiteral("true") : QStringLiteral("false"));
        };
    }
    // The click cursor shows for tap, tap-down or url, not for long press or hover alone.
    callbacks.clickCursor = onClick || onTapDown || !url.isEmpty();
    if (inkForm) {
        InkItem* ink = ink_.get();
        // The ink form answers a tap-down with a tap too, and shows hovering whatever is sent.
        if (!callbacks.onTap && onTapDown) {
            callbacks.onTap = [] {};
        }
        callbacks.onPressChanged = [ink](bool pressed, QPointF at) {
            if (pressed) {
                // Press positions arrive in box coordinates and are shifted into the ink item's
                // own.
                ink->press(at - ink->position());
            } else {
                ink->release();
            }
        };
        // The hover callback built above is captured by value and still called after the ink's
        // hover update.
        auto sendHover = callbacks.onHover;
        callbacks.onHover = [ink, sendHover](bool entered) {
            ink->setHovered(entered);
            if (sendHover) {
                sendHover(entered);
            }
        };
    }
    box_->setPointerCallbacks(std::move(callbacks));
}
