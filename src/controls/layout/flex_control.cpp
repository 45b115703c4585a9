/*
 * Builds a row or column either as a flex layout or, when "wrap" is set, as a wrapping layout. It
 * keeps one layout item of each form and creates each one on first use. The chosen item receives
 * the visible children, then the scroll wrapper and the common constraints wrap it. Every setting
 * is read again from the attributes on each build, so the kept item only ever gets new settings.
 */
#include "controls/layout/flex_control.h"

#include "controls/layout/wrap_alignment.h"
#include "layout/flex_layout.h"
#include "layout/wrap_layout.h"
#include "style/enumerations.h"

FlexControl::FlexControl(Axis axis) : axis_(axis) {}

FlexControl::~FlexControl() = default;

ItemNode FlexControl::build(const ControlBuild& build) {
    const bool wrap = build.control().attrBool(QStringLiteral("wrap"), false).value_or(false);
    const ItemNode own = wrap ? buildWrap(build) : buildFlex(build);
    // Runs after the layout item is chosen, so the children are parented to the form in use before
    // the other form is reset below.
    children_.update(build.env, own, build.visibleChildren(), build.childInputs());
    // A wrapping row scrolls down its runs, a wrapping column across them.
    const Axis across = axis_ == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    const ItemNode scrolled = scroll_.build(build, own, wrap ? across : axis_);
    // The other form goes once its children have moved.
    if (wrap) {
        flex_.reset();
    } else {
        wrap_.reset();
    }
    return wrappers_.constrained(build, scrolled);
}

ItemNode FlexControl::buildFlex(const ControlBuild& build) {
    const Control& control = build.control();
    const bool row = axis_ == Axis::Horizontal;
    FlexSettings settings;
    settings.direction = axis_;
    // Spacing is 10 both when the attribute is missing and when it yields no value.
    settings.spacing = control.attrDouble(QStringLiteral("spacing"), 10).value_or(10);
    settings.mainAxisAlignment = *parseMainAxisAlignment(
        control.attrString(QStringLiteral("alignment")), MainAxisAlignment::Start);
    // Cross alignment reads the other axis's attribute. A row reads "verticalAlignment",
    // defaulting to Center, and a column reads "horizontalAlignment", defaulting to Start.
    settings.crossAxisAlignment =
        *parseCrossAxisAlignment(control.attrString(row ? QStringLiteral("verticalAlignment")
                                                        : QStringLiteral("horizontalAlignment")),
                                 row ? CrossAxisAlignment::Center : CrossAxisAlignment::Start);
    // "tight" makes the layout take only the children's size along the main axis. Without it, the
    // layout takes all the main-axis space it is given.
    settings.mainAxisSize = control.attrBool(QStringLiteral("tight"), false).value_or(false)
                                ? MainAxisSize::Min
                                : MainAxisSize::Max;
    settings.textDirection = build.direction();
    // The item is kept across builds so its children stay in place; only its settings are
    // replaced.
    if (!flex_) {
        flex_ = std::make_unique<LayoutItem<FlexLayout>>();
    }
    flex_->setSettings(settings);
    return ItemNode::of(flex_.get());
}

ItemNode FlexControl::buildWrap(const ControlBuild& build) {
    const Control& control = build.control();
    const bool row = axis_ == Axis::Horizontal;
    WrapSettings settings;
    settings.direction = axis_;
    settings.spacing = control.attrDouble(QStringLiteral("spacing"), 10).value_or(10);
    // Run spacing, the gap between wrapped runs, also defaults to 10.
    settings.runSpacing = control.attrDouble(QStringLiteral("runSpacing"), 10).value_or(10);
    // Both alignments pass through the same wrap-alignment parse and conversion, so a missing
    // attribute gets that parse's default.
    settings.alignment =
        fromWrapAlignment(parseWrapAlignment(control.attrString(QStringLiteral("alignment"))));
    settings.runAlignment =
        fromWrapAlignment(parseWrapAlignment(control.attrString(QStringLiteral("runAlignment"))));
    settings.crossAxisAlignment =
        *parseWrapCrossAlignment(control.attrString(row ? QStringLiteral("verticalAlignment")
                                                        : QStringLiteral("horizontalAlignment")),
                                 row ? WrapCrossAlignment::Center : WrapCrossAlignment::Start);
    settings.textDirection = build.direction();
    // Created once and kept while wrapping stays on; build() resets it when the flex form is
    // chosen.
    if (!wrap_) {
        wrap_ = std::make_unique<LayoutItem<WrapLayout>>();
    }
    wrap_->setSettings(settings);
    return ItemNode::of(wrap_.get());
}
