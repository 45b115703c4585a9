/*
 * Shows modal bottom sheets through a SurfaceHandshake. Each build reads whether the server asked
 * to open or close, rebuilds the sheet's content, layout and decoration into an owned SheetItem,
 * and only then opens a route carrying that sheet or closes it. The Material control leaves an
 * EmptyItem in its own place. It takes its look from the bottom-sheet theme, with the control's
 * attributes taking precedence. The Cupertino control shows its next child in its place. Only
 * picker content gets a fixed-height, filled box from it.
 */
#include "controls/overlays/bottom_sheet_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/overlays/overlay_look.h"
#include "controls/overlays/sheet_item.h"
#include "items/empty_item.h"
#include "items/route_animation.h"
#include "painting/material_surface.h"
#include "style/animation.h"
#include "style/colors.h"
#include "style/shape_decoration.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using BottomSheetTheme = ThemedComponent<ComponentThemeKind::bottomSheet>;

// The Material 3 modal sheet: surface container low, elevation 1, 28 top corners.
constexpr double kElevation = 1;
constexpr double kCornerRadius = 28;
constexpr double kCupertinoPickerHeight = 220;
constexpr std::chrono::milliseconds kSheetEnter{250};
constexpr std::chrono::milliseconds kSheetExit{200};
constexpr std::chrono::milliseconds kCupertinoPopup{335};

// Exact, case-sensitive comparison of the content control's type.
bool isCupertinoPicker(const QString& type) {
    return type == QStringLiteral("cupertinopicker") ||
           type == QStringLiteral("cupertinotimerpicker") ||
           type == QStringLiteral("cupertinodatepicker");
}

}  // namespace

BottomSheetControl::BottomSheetControl()
    : handshake_(QStringLiteral("BottomSheet dismissed: "), SurfaceHandshake::LogForm::flagOnly),
      empty_(std::make_unique<EmptyItem>()),
      sheet_(std::make_unique<SheetItem>()) {}

BottomSheetControl::~BottomSheetControl() = default;

ItemNode BottomSheetControl::build(const ControlBuild& build) {
    const SurfaceHandshake::Change change = handshake_.read(build);
    // The sheet is rebuilt on every build and before the open call, so the route gets a sheet
    // already holding the current content.
    buildSheet(build);
    if (change.open) {
        // The empty item serves as the anchor the handshake opens from; the control itself always
        // shows only that empty item.
        handshake_.open(empty_.get(), ItemNode::of(sheet_.get()), route(build));
    } else if (change.close) {
        handshake_.close();
    }
    return ItemNode::of(empty_.get());
}

void BottomSheetControl::buildSheet(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const BottomSheetTheme themed(theme.theme());
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    // Without content the sheet shows an error item instead. The slot is still updated with
    // nothing so it drops any earlier child.
    if (content) {
        error_.reset();
        sheet_->setContent(content_.update(build.env, content, build.childInputs()));
    } else {
        content_.update(build.env, std::nullopt, build.childInputs());
        sheet_->setContent(
            showError(error_, QStringLiteral("BottomSheet.content must be provided and visible")));
    }

    SheetLayout layout;
    // ownOr takes the control's sizeConstraints first, else the theme's size_constraints; only the
    // maximum width of either is used.
    if (const std::optional<BoxConstraints> size = themed.ownOr(
            parseBoxConstraints(control, QStringLiteral("sizeConstraints")), "size_constraints")) {
        layout.maxWidth = size->maxWidth;
    }
    // A scroll-controlled sheet may take the full height (factor 1.0); otherwise the SheetLayout
    // default factor stays.
    if (control.attrBool(QStringLiteral("isScrollControlled"), false).value_or(false)) {
        layout.maxHeightFactor = 1.0;
    }
    // The handle appears when the attribute, or the theme's show_drag_handle when the attribute is
    // absent, is true; its colour defaults to onSurfaceVariant.
    if (control.attrBool(QStringLiteral("showDragHandle"), false)
            .value_or(themed.valueOr("show_drag_handle", false))) {
        layout.handle =
            themed.valueOr("drag_handle_color", theme.roleColor(ColorRole::onSurfaceVariant));
    }
    sheet_->setLayout(layout);

    // A negative elevation from the attribute or theme is clamped to 0; with neither, it is 1.
    const double elevation =
        std::max(0.0, themed.ownOr(control.attrDouble(QStringLiteral("elevation")),
                                   "modal_elevation", kElevation));
    const QColor color =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("bgColor"))),
                     "modal_bgcolor", theme.roleColor(ColorRole::surfaceContainerLow));
    BoxDecoration surface = materialSurface(
        color, themed.valueOr("surface_tint_color", QColor(Qt::transparent)), elevation,
        themed.valueOr("shadow_color", theme.roleColor(ColorRole::shadow)));
    // The default shape rounds only the two top corners (28), leaving the bottom square against
    // the screen edge.
    applyOutlinedShape(
        surface, themed.ownOr(parseOutlinedBorder(control, QStringLiteral("shape")), "shape",
                              OutlinedBorder{OutlinedShapeKind::roundedRectangle,
                                             BorderRadius{kCornerRadius, kCornerRadius, 0, 0}}));
    sheet_->setDecoration(surface);
}

OverlayRoute BottomSheetControl::route(const ControlBuild& build) const {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const BottomSheetTheme themed(theme.theme());
    OverlayRoute route;
    route.motion = OverlayRoute::Motion::slideUp;
    route.enterDuration = kSheetEnter;
    route.exitDuration = kSheetExit;
    // The animation style is applied after the default motion and durations, so it can override
    // them.
    applyAnimationStyle(route, parseAnimationStyle(control, QStringLiteral("animationStyle")));
    route.alignment = Alignment{0, 1, false};
    route.barrierColor =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("barrierColor"))),
                     "modal_barrier_color", materialScrim(theme));
    // A tap on the scrim closes the sheet by default; dragging down to close is off unless
    // enableDrag is true.
    route.dismissible = control.attrBool(QStringLiteral("dismissible"), true).value_or(true);
    route.dragToClose = control.attrBool(QStringLiteral("enableDrag"), false).value_or(false);
    return route;
}

CupertinoBottomSheetControl::CupertinoBottomSheetControl()
    : handshake_(QStringLiteral("CupertinoBottomSheet should be dismissed ("),
                 SurfaceHandshake::LogForm::withElement),
      sheet_(std::make_unique<SheetItem>()) {}

CupertinoBottomSheetControl::~CupertinoBottomSheetControl() = default;

ItemNode CupertinoBottomSheetControl::build(const ControlBuild& build) {
    const SurfaceHandshake::Change change = handshake_.read(build);
    buildSheet(build);
    // The next child is built in place, and its item is the anchor the popup opens from.
    const ItemNode place = body_.show(build);
    if (change.open) {
        const Control& control = build.control();
        OverlayRoute route;
        route.motion = OverlayRoute::Motion::slideUp;
        route.enterDuration = kCupertinoPopup;
        route.exitDuration = kCupertinoPopup;
        route.alignment = Alignment{0, 1, false};
        route.barrierColor =
            parseColor(&build.theme, control.attrString(QStringLiteral("barrierColor")))
                .value_or(cupertinoScrim(build.theme.isDark()));
        // "modal" true makes the popup ignore taps on the scrim; by default it is dismissible.
        route.dismissible = !control.attrBool(QStringLiteral("modal"), false).value_or(false);
        handshake_.open(place.item, ItemNode::of(sheet_.get()), std::move(route));
    } else if (change.close) {
        handshake_.close();
    }
    return place;
}

void CupertinoBottomSheetControl::buildSheet(const ControlBuild& build) {
    const Control& control = build.control();
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    // Absent content is passed on as nothing; unlike the Material sheet, no error is shown.
    sheet_->setContent(content_.update(build.env, content, build.childInputs()));
    SheetLayout layout;
    // No width cap and the full height, so the content sizes the popup itself.
    layout.maxWidth = kUnbounded;
    layout.maxHeightFactor = 1.0;
    std::optional<BoxDecoration> background;
    // Only a picker gets the popup's box; other content brings its own.
    if (content && isCupertinoPicker(content->type())) {
        // A picker gets a fixed height, 220 unless "height" is given, and optional padding.
        layout.height =
            control.attrDouble(QStringLiteral("height")).value_or(kCupertinoPickerHeight);
        layout.padding = parseEdgeInsets(control, QStringLiteral("padding")).value_or(EdgeInsets{});
        BoxDecoration fill;
        // The fill falls back to black in a dark theme and white otherwise.
        fill.color = parseColor(&build.theme, control.attrString(QStringLiteral("bgcolor")))
                         .value_or(build.theme.isDark() ? QColor(Qt::black) : QColor(Qt::white));
        background = fill;
    }
    sheet_->setLayout(layout);
    // For non-picker content the decoration stays empty, so the sheet draws no background of its
    // own.
    sheet_->setDecoration(background);
}
