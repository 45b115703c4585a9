/*
 * Builds the "image" control. It checks and plans the picture source, applies the look and request
 * to one long-lived ImageItem, and decides what goes into the tree. Without an "error_content"
 * child, the image item is returned directly. With one, a padding holder is returned instead, and
 * showStatus swaps the holder's single child between the image and the error content whenever the
 * image reports a status. Any source error replaces all of this with an error item.
 */
#include "controls/display/image_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/semantics_label.h"
#include "items/image/image_source.h"
#include "items/image/image_item.h"
#include "items/layout_item.h"
#include "layout/padding_box.h"
#include "state/view_models.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/theme/theme_scope.h"

namespace {

// The name of the child slot shown in place of a failed picture.
const QString kErrorContent = QStringLiteral("error_content");

// Collects every look attribute of the image. Attributes that are absent stay unset or take the
// defaults of their parse functions.
ImageLook imageLook(const ControlBuild& build, const ImageSourcePlan& plan) {
    const Control& control = build.control();
    ImageLook look;
    look.width = control.attrDouble(QStringLiteral("width"));
    look.height = control.attrDouble(QStringLiteral("height"));
    look.fit = parseBoxFit(control.attrString(QStringLiteral("fit")));
    look.alignment = parseAlignment(control, QStringLiteral("alignment")).value_or(Alignment{});
    look.repeat = parseImageRepeat(control.attrString(QStringLiteral("repeat")));
    look.color = parseColor(&build.theme, control.attrString(QStringLiteral("color")));
    look.colorBlendMode = parseBlendMode(control.attrString(QStringLiteral("colorBlendMode")));
    look.filterQuality = parseFilterQuality(control.attrString(QStringLiteral("filterQuality")));
    look.antiAlias = control.attrBool(QStringLiteral("antiAlias"), false).value_or(false);
    look.borderRadius = parseBorderRadius(control, QStringLiteral("borderRadius"));
    // A missing cache dimension becomes 0 in the size passed on.
    look.cacheSize = QSize(int(control.attrInt(QStringLiteral("cacheWidth")).value_or(0)),
                           int(control.attrInt(QStringLiteral("cacheHeight")).value_or(0)));
    look.gaplessPlayback =
        control.attrBool(QStringLiteral("gaplessPlayback")).value_or(plan.gaplessByDefault);
    return look;
}

}  // namespace

ImageControl::ImageControl() : image_(std::make_unique<ImageItem>()) {
    // Each status report from the image re-runs showStatus, so a load failure that arrives after
    // build still swaps in the error content.
    image_->setOnStatus([this](ImageItem::Status) { showStatus(); });
}

ImageControl::~ImageControl() = default;

ItemNode ImageControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const QString src = control.attrString(QStringLiteral("src")).value_or(QString());
    const QString srcBase64 = control.attrString(QStringLiteral("srcBase64")).value_or(QString());
    // If neither source attribute is given, the control shows an error item instead of an image.
    if (src.isEmpty() && srcBase64.isEmpty()) {
        return showError(
            error_, QStringLiteral("Image must have either \"src\" or \"src_base64\" specified."));
    }
    const PageArgsModel pageArgs = PageArgsModel::fromStore(build.env.store);
    // Planning yields either a plan to load or an error message. Relative sources are resolved
    // against the page address and the assets directory from the store.
    const std::variant<ImageSourcePlan, QString> planned =
        planImageSource(src, srcBase64, {pageArgs.pageUri.value_or(QUrl()), pageArgs.assetsDir});
    if (const auto* message = std::get_if<QString>(&planned)) {
        return showError(error_, *message);
    }
    // A valid source clears any error item left over from an earlier build.
    error_.reset();
    const ImageSourcePlan& plan = std::get<ImageSourcePlan>(planned);
    // The look first: gapless playback decides whether the old picture stays.
    image_->setLook(imageLook(build, plan));
    image_->setRequest(plan.request);
    const bool excluded =
        control.attrBool(QStringLiteral("excludeFromSemantics"), false).value_or(false);
    setSemanticsLabel(
        image_.get(),
        excluded ? std::nullopt : control.attrString(QStringLiteral("semanticsLabel")),
        QAccessible::Graphic);

    const std::optional<Control> errorChild = build.namedChild(kErrorContent);
    // The error content is used only when the plan allows it and the child exists.
    errorContentApplies_ = plan.showsErrorContent && errorChild;
    if (!errorChild) {
        errorContent_.updateSingle(build.env, {}, std::nullopt, build.childInputs());
        if (holder_) {
            // The image is detached from the holder before the holder is destroyed.
            setItemChildren(ItemNode::of(holder_.get()), {});
        }
        holder_.reset();
        errorHolder_.reset();
        return wrappers_.constrained(build, ItemNode::of(image_.get()));
    }
    // Both holders are created once and then kept across builds while the error child exists.
    if (!holder_) {
        holder_ = std::make_unique<LayoutItem<PaddingBox>>();
        errorHolder_ = std::make_unique<LayoutItem<PaddingBox>>();
    }
    errorContent_.updateSingle(build.env, ItemNode::of(errorHolder_.get()), errorChild,
                               build.childInputs());
    // Picks the holder's child for the current status right away, instead of waiting for the next
    // status report.
    showStatus();
    return wrappers_.constrained(build, ItemNode::of(holder_.get()));
}

void ImageControl::showStatus() {
    if (!holder_) {
        return;
    }
    // The error content replaces the picture only when it applies and the image status is failed.
    const bool failed = errorContentApplies_ && image_->status() == ImageItem::Status::failed;
    setItemChildren(ItemNode::of(holder_.get()),
                    {failed ? ItemNode::of(errorHolder_.get()) : ItemNode::of(image_.get())});
    // Changing the holder's child changes what it measures, so it must lay out again.
    holder_->markNeedsLayout();
}
