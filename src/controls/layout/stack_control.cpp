/*
 * On each build, turns the stack attributes into StackSettings on the layout item and places the
 * visible children into it, in order.
 */
#include "controls/layout/stack_control.h"

#include "layout/stack_layout.h"
#include "style/enumerations.h"
#include "style/geometry.h"

void StackControl::update(const ControlBuild& build, LayoutItem<StackLayout>& item) {
    const Control& control = build.control();
    StackSettings settings;
    // The default, top-start, is read against the text direction that the build supplies below.
    settings.alignment =
        *parseAlignment(control, QStringLiteral("alignment"), Alignment::topStart());
    settings.fit = parseStackFit(control.attrString(QStringLiteral("fit")));
    settings.textDirection = build.direction();
    item.setSettings(settings);
    const Clip clip =
        *parseClip(control.attrString(QStringLiteral("clipBehavior")), Clip::hardEdge);
    // Any clip behavior other than none clips. With no attribute set it clips too, because the
    // default is a hard edge.
    item.setClip(clip != Clip::none_);
    const ItemNode own = ItemNode::of(&item);
    children_.update(build.env, own, build.visibleChildren(), build.childInputs());
}
