/*
 * Configures a CircleAvatarItem from a "circleavatar" control. It sets the size limits from the
 * radius attributes, the background colour, and background and foreground images resolved against
 * the page's asset location. It also gives the "content" child a text style. Error callbacks are
 * installed before the image requests are set; each sends "imageError" through the backend with
 * "background" or "foreground" as data. The content is placed directly in the avatar item, which
 * centres it.
 */
#include "controls/display/circle_avatar_control.h"

#include "base/vanu_control_backend.h"
#include "controls/display/circle_avatar_item.h"
#include "items/image/image_item.h"
#include "layout/box_constraints.h"
#include "state/view_models.h"
#include "style/colors.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"

namespace {

// The radius of an avatar that gives none of "radius", "minRadius" and "maxRadius".
constexpr double kDefaultRadius = 20.0;

const QString kImageError = QStringLiteral("imageError");

// The request of an image attribute; empty when it is not set.
ImageRequest avatarImage(const std::optional<QString>& src, const AssetLocation& location) {
    // Absent and empty sources both give a default-constructed request.
    if (!src || src->isEmpty()) {
        return {};
    }
    const AssetSrc asset = getAssetSrc(*src, location.pageUri, location.assetsDir);
    // SVG is detected by file extension alone, ignoring case, so "logo.SVG" counts.
    return {asset, asset.path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)};
}

void listenForErrors(ImageItem& image, const ImageRequest& request, VanuControlBackend* backend,
                     const QString& id, const QString& which) {
    // An image without a source has its error callback cleared, so a listener set on an earlier
    // update does not stay attached.
    if (std::holds_alternative<std::monostate>(request.source)) {
        image.setOnError({});
        return;
    }
    // The error text is ignored; the event's data only names the layer that failed.
    image.setOnError([backend, id, which](const QString&) {
        backend->triggerControlEvent(id, kImageError, which);
    });
}

}  // namespace

void CircleAvatarControl::update(const ControlBuild& build, CircleAvatarItem& item) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;

    // "radius" fixes the size and wins over the limits; without any, the default radius.
    const std::optional<double> radius = control.attrDouble(QStringLiteral("radius"));
    const std::optional<double> minRadius = control.attrDouble(QStringLiteral("minRadius"));
    const std::optional<double> maxRadius = control.attrDouble(QStringLiteral("maxRadius"));
    if (!radius && !minRadius && !maxRadius) {
        item.setDiameters(2 * kDefaultRadius, 2 * kDefaultRadius);
    } else {
        // Example: radius 30 gives diameters 60 and 60, whatever the limits say. maxRadius 25
        // alone gives 0 and 50. minRadius 10 alone gives 20 and kUnbounded.
        item.setDiameters(2 * radius.value_or(minRadius.value_or(0)),
                          2 * radius.value_or(maxRadius.value_or(kUnbounded / 2)));
    }
    // Without "bgColor", the theme's primary container colour fills the circle.
    item.setBackgroundColor(parseColor(&theme, control.attrString(QStringLiteral("bgColor")))
                                .value_or(theme.roleColor(ColorRole::primaryContainer)));

    const PageArgsModel pageArgs = PageArgsModel::fromStore(build.env.store);
    const AssetLocation location{pageArgs.pageUri.value_or(QUrl()), pageArgs.assetsDir};
    const ImageRequest background =
        avatarImage(control.attrString(QStringLiteral("backgroundImageSrc")), location);
    const ImageRequest foreground =
        avatarImage(control.attrString(QStringLiteral("foregroundImageSrc")), location);
    listenForErrors(item.backgroundImage(), background, &build.env.backend, build.id(),
                    QStringLiteral("background"));
    listenForErrors(item.foregroundImage(), foreground, &build.env.backend, build.id(),
                    QStringLiteral("foreground"));
    item.backgroundImage().setRequest(background);
    item.foregroundImage().setRequest(foreground);

    // The content (initials, an icon) is the avatar's label: title-medium in its foreground.
    ControlInputs contentInputs = build.childInputs();
    // Only the content's text style is replaced; the other inherited inputs pass through
    // unchanged.
    contentInputs.textStyle =
        roleTextStyle(theme, TextThemeRole::titleMedium,
                      parseColor(&theme, control.attrString(QStringLiteral("color")))
                          .value_or(theme.roleColor(ColorRole::onPrimaryContainer)));
    content_.updateSingle(build.env, ItemNode::of(&item),
                          build.namedChild(QStringLiteral("content")), contentInputs);
}
