/*
 * Decides what fills an app bar's leading slot. It shows the "leading" control inside a padding
 * box if there is one. Otherwise it shows a back button when implying is on and the host can go
 * back, and otherwise nothing. The back button is created on first need, reused across updates and
 * destroyed whenever it is not shown.
 */
#include "controls/navigation/appbar_leading.h"

#include "controls/navigation/appbar_control.h"
#include "controls/navigation/back_button_item.h"
#include "layout/padding_box.h"

AppBarLeading::AppBarLeading() : box_(std::make_unique<LayoutItem<PaddingBox>>()) {}

AppBarLeading::~AppBarLeading() = default;

ItemNode AppBarLeading::update(const ControlBuild& build, const ControlInputs& inputs,
                               const AppBarHost& host, const QColor& foreground) {
    const std::optional<Control> leading = build.namedChild(QStringLiteral("leading"));
    slot_.updateSingle(build.env, ItemNode::of(box_.get()), leading, inputs);
    if (leading) {
        backButton_.reset();
        return ItemNode::of(box_.get());
    }
    const bool implyLeading =
        build.control().attrBool(QStringLiteral("automaticallyImplyLeading"), true).value_or(true);
    if (!implyLeading || !host.canGoBack) {
        backButton_.reset();
        return {};
    }
    // Tap callbacks are installed only when the button is created; later updates change only its
    // color and mirroring.
    if (!backButton_) {
        backButton_ = std::make_unique<BackButtonItem>();
        // The callback reads goBack through this pointer at tap time, so it sees the host's
        // current callback; the host must outlive the button.
        const AppBarHost* hostRef = &host;
        PointerCallbacks callbacks;
        callbacks.onTap = [hostRef] {
            if (hostRef->goBack) {
                hostRef->goBack();
            }
        };
        callbacks.clickCursor = true;
        backButton_->setPointerCallbacks(std::move(callbacks));
    }
    backButton_->setColor(foreground);
    backButton_->setMirrored(build.direction() == TextDirection::RightToLeft);
    return ItemNode::of(backButton_.get());
}
