/*
 * Holds the control side the picker dialogs share. build reads the open change through the
 * handshake, has the subclass prepare the dialog, sets its look, button texts and finish callback,
 * and opens it as a fade-and-scale route. The control itself places only an empty item. When the
 * user finishes, the callback records whether they confirmed and closes the handshake. closed then
 * writes the value and open back through the backend and fires change or dismiss. The handshake,
 * the dialog and confirmed_ carry the state between these steps.
 */
#include "controls/overlays/picker_dialog_control.h"

#include "base/vanu_control_backend.h"
#include "controls/overlays/overlay_look.h"
#include "controls/overlays/picker_dialog_item.h"
#include "items/empty_item.h"
#include "painting/material_elevation.h"
#include "style/colors.h"
#include "style/elevation_tint.h"
#include "style/shape_decoration.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"

namespace {

// The Material 3 picker dialogs: a surface-container-high card with 28 corners at elevation 6.
constexpr double kElevation = 6;
constexpr double kCornerRadius = 28;

}  // namespace

// Every color comes from a theme role; the focus ring reuses primary, and the button labels are
// labelLarge in primary.
PickerDialogLook pickerDialogLook(const ThemeScope& theme) {
    PickerDialogLook look;
    look.surface.color = theme.roleColor(ColorRole::surfaceContainerHigh);
    look.surface.shadows = elevationShadows(kElevation, theme.roleColor(ColorRole::shadow));
    applyOutlinedShape(look.surface, OutlinedBorder{OutlinedShapeKind::roundedRectangle,
                                                    BorderRadius{kCornerRadius, kCornerRadius,
                                                                 kCornerRadius, kCornerRadius}});
    look.primary = theme.roleColor(ColorRole::primary);
    look.onSurface = theme.roleColor(ColorRole::onSurface);
    look.onSurfaceVariant = theme.roleColor(ColorRole::onSurfaceVariant);
    look.divider = theme.roleColor(ColorRole::outlineVariant);
    look.focusRing = look.primary;
    look.buttonLabel = roleTextStyle(theme, TextThemeRole::labelLarge, look.primary);
    return look;
}

PickerDialogControl::PickerDialogControl(const QString& completedLog,
                                         std::unique_ptr<PickerDialogItem> dialog,
                                         const EntryNames& entryNames)
    : dialog_(std::move(dialog)),
      handshake_(completedLog, SurfaceHandshake::LogForm::flagOnly),
      empty_(std::make_unique<EmptyItem>()),
      entryNames_(entryNames) {
    // The handshake's flag is passed on to closed, which reports nothing when it is false.
    handshake_.setOnClosed([this](bool flagWasSet) { closed(flagWasSet); });
    dialog_->setOnEntrySwitched([this](bool typed) { reportEntry(typed); });
}

PickerDialogControl::~PickerDialogControl() = default;

ItemNode PickerDialogControl::build(const ControlBuild& build) {
    const SurfaceHandshake::Change change = handshake_.read(build);
    // "open" turning false while the dialog shows is not a close: only the user answers it.
    if (!change.open) {
        // Both paths return the same empty item, so the control draws nothing where it stands.
        return ItemNode::of(empty_.get());
    }
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    prepare(build);
    PickerDialogItem& dialog = *dialog_;
    dialog.setLook(pickerDialogLook(theme));
    dialog.setButtonTexts(
        control.attrString(QStringLiteral("cancelText")).value_or(QStringLiteral("Cancel")),
        control.attrString(QStringLiteral("confirmText")).value_or(QStringLiteral("OK")));
    // Cleared for each opening, so a dismissal never reports a value confirmed in an earlier one.
    confirmed_ = false;
    // The callback only stores the answer and closes the handshake; writing back and reporting are
    // left to closed.
    dialog.setOnFinished([this](bool confirmed) {
        confirmed_ = confirmed;
        handshake_.close();
    });

    OverlayRoute route;
    route.motion = OverlayRoute::Motion::fadeScale;
    // An absent barrierColor, or one parseColor cannot read, falls back to the Material scrim.
    route.barrierColor = parseColor(&theme, control.attrString(QStringLiteral("barrierColor")))
                             .value_or(materialScrim(theme));
    route.insets = EdgeInsets{16, 24, 16, 24};
    handshake_.open(empty_.get(), ItemNode::of(&dialog), std::move(route));
    return ItemNode::of(empty_.get());
}

void PickerDialogControl::closed(bool flagWasSet) {
    const std::optional<Control>& record = handshake_.record();
    VanuControlBackend* backend = handshake_.backend();
    if (!flagWasSet || !record || backend == nullptr) {
        return;
    }
    // Read and reset in one step, so the next close starts unconfirmed.
    const bool confirmed = std::exchange(confirmed_, false);
    // A cancel reports the record's kept text, not whatever the dialog currently shows picked.
    const QString text = confirmed ? pickedText() : keptText(*record);
    const QString id = record->id();
    backend->updateControlState(
        id, {{QStringLiteral("value"), text}, {QStringLiteral("open"), QStringLiteral("false")}},
        true, true);
    backend->triggerControlEvent(
        id, confirmed ? QStringLiteral("change") : QStringLiteral("dismiss"), text);
}

void PickerDialogControl::reportEntry(bool typed) const {
    if (handshake_.record() && handshake_.backend() != nullptr) {
        // typed maps to input, otherwise to picker, and the index selects the wire name from
        // entryNames_. pickerOnly and inputOnly are never sent from here.
        const auto entry = std::size_t(typed ? PickerEntry::input : PickerEntry::picker);
        handshake_.backend()->triggerControlEvent(handshake_.record()->id(),
                                                  QStringLiteral("entryModeChange"),
                                                  QString::fromLatin1(entryNames_[entry]));
    }
}

PickerEntry PickerDialogControl::readEntry(const Control& control, const QString& name) const {
    const std::optional<QString> text = control.attrString(name);
    // Names match regardless of case, and the match's index is the enum value: with names in
    // PickerEntry order, a match at index 2 gives pickerOnly. A missing attribute skips the loop
    // and yields picker.
    for (std::size_t i = 0; text && i < entryNames_.size(); ++i) {
        if (text->compare(QLatin1String(entryNames_[i]), Qt::CaseInsensitive) == 0) {
            return PickerEntry(i);
        }
    }
    return PickerEntry::picker;
}

void readText(const Control& control, const char* name, QString& into) {
    // Leaves `into` unchanged when the attribute is absent, so callers keep their defaults.
    if (const std::optional<QString> value = control.attrString(QString::fromLatin1(name))) {
        into = *value;
    }
}
