#include "controls/sliders/slider_look.h"

#include "style/color_opacity.h"
#include "style/state_layer.h"
#include "style/theme/theme_data.h"

namespace {

constexpr double kDisabledOpacity = StateLayerOpacity::disabledContent;
constexpr double kDisabledInactiveTrackOpacity = StateLayerOpacity::disabledContainer;
constexpr double kTickOpacity = 0.38;
// The secondary track lies between the active and the inactive one.
constexpr double kSecondaryTrackOpacity = 0.54;

// iOS system blue and the fill of an unfilled track, light and dark.
const QColor kSystemBlue(0x00, 0x7A, 0xFF);
const QColor kSystemBlueDark(0x0A, 0x84, 0xFF);
const QColor kSystemFill(0x78, 0x78, 0x80, 51);
const QColor kSystemFillDark(0x78, 0x78, 0x80, 92);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// `over` laid on `under`: an opaque color that looks like the translucent one on the surface.
QColor composite(const QColor& over, const QColor& under) {
    const double a = over.alphaF();
    return QColor::fromRgbF(float(over.redF() * a + under.redF() * (1 - a)),
                            float(over.greenF() * a + under.greenF() * (1 - a)),
                            float(over.blueF() * a + under.blueF() * (1 - a)), 1.0f);
}

QColor materialStateLayer(const QColor& base, WidgetStates states,
                          const SliderOverrides& overrides) {
    if (overrides.overlayColor && !states.contains(WidgetState::disabled)) {
        if (const std::optional<QColor> own = overrides.overlayColor->resolve(states)) {
            return *own;
        }
    }
    return stateLayerOverlay(states, base, base, base);
}

SliderLook materialLook(const SliderPalette& p, WidgetStates states, const SliderOverrides& o) {
    SliderLook look;
    const QColor active = o.activeColor.value_or(p.primary);
    if (states.contains(WidgetState::disabled)) {
        look.activeTrack = scaledOpacity(p.onSurface, kDisabledOpacity);
        look.inactiveTrack = scaledOpacity(p.onSurface, kDisabledInactiveTrackOpacity);
        look.secondaryTrack = scaledOpacity(p.onSurface, kDisabledInactiveTrackOpacity);
        // Opaque, so the track does not show through the thumb.
        look.thumb = composite(scaledOpacity(p.onSurface, kDisabledOpacity), p.surface);
        look.activeTick = scaledOpacity(p.onSurface, kTickOpacity);
        look.inactiveTick = scaledOpacity(p.onSurface, kTickOpacity);
        look.shadow = Qt::transparent;
    } else {
        look.activeTrack = active;
        look.inactiveTrack = o.inactiveColor.value_or(p.surfaceContainerHighest);
        look.secondaryTrack =
            o.secondaryActiveColor.value_or(scaledOpacity(active, kSecondaryTrackOpacity));
        look.thumb = o.thumbColor.value_or(active);
        look.activeTick = scaledOpacity(p.onPrimary, kTickOpacity);
        look.inactiveTick = scaledOpacity(p.onSurfaceVariant, kTickOpacity);
        look.shadow = p.shadow;
    }
    look.thumbOutline = p.onPrimary;
    look.stateLayer = materialStateLayer(o.thumbColor.value_or(active), states, o);
    look.labelContainer = active;
    look.labelText = p.onPrimary;
    return look;
}

// iOS draws a disabled slider as the whole control at half opacity; it has no overlay.
SliderLook cupertinoLook(const SliderPalette& p, const SliderOverrides& o) {
    SliderLook look;
    look.activeTrack = o.activeColor.value_or(p.dark ? kSystemBlueDark : kSystemBlue);
    look.inactiveTrack = o.inactiveColor.value_or(p.dark ? kSystemFillDark : kSystemFill);
    look.secondaryTrack = look.inactiveTrack;
    look.thumb = o.thumbColor.value_or(kWhite);
    look.thumbOutline = Qt::transparent;
    look.stateLayer = Qt::transparent;
    look.activeTick = Qt::transparent;
    look.inactiveTick = Qt::transparent;
    look.labelContainer = look.activeTrack;
    look.labelText = kWhite;
    look.shadow = Qt::black;
    return look;
}

}  // namespace

SliderPalette SliderPalette::from(const ThemeData& theme) {
    SliderPalette p;
    p.dark = theme.isDark();
    p.primary = theme.roleColor(ColorRole::primary);
    p.onPrimary = theme.roleColor(ColorRole::onPrimary);
    p.surface = theme.roleColor(ColorRole::surface);
    p.onSurface = theme.roleColor(ColorRole::onSurface);
    p.onSurfaceVariant = theme.roleColor(ColorRole::onSurfaceVariant);
    p.surfaceContainerHighest = theme.roleColor(ColorRole::surfaceContainerHighest);
    p.shadow = theme.roleColor(ColorRole::shadow);
    return p;
}

SliderLook resolveSliderLook(SliderKind kind, const SliderPalette& palette, WidgetStates states,
                             const SliderOverrides& overrides) {
    return kind == SliderKind::cupertino ? cupertinoLook(palette, overrides)
                                         : materialLook(palette, states, overrides);
}

SliderMetrics sliderMetrics(SliderKind kind) {
    SliderMetrics m;
    if (kind == SliderKind::cupertino) {
        // iOS: a 4 high track and a 28 thumb in a 44 high touch target.
        m.trackHeight = 4;
        m.thumbDiameter = 28;
        m.height = 44;
        m.inset = 14;
    } else {
        // Material 3: a 4 high track, a 20 thumb in a 40 overlay, ticks of 2, a 28 high label.
        // A desktop's compact density takes 8 off the 48 of a touch target.
        m.trackHeight = 4;
        m.thumbDiameter = 20;
        m.stateLayerDiameter = 40;
        m.tickSize = 2;
        m.labelHeight = 28;
        m.height = 40;
        m.inset = 20;
    }
    m.preferredWidth = 144 + 2 * m.inset;
    return m;
}
