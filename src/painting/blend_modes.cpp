/*
 * Translates the style's BlendMode values into QPainter composition modes. compositionModeFor has
 * a case for each enumerator, maps both modulate and multiply to QPainter's multiply, and returns
 * nothing for the four non-separable modes. compositionModeOrSourceOver wraps it, so its callers
 * always get a mode they can set on a painter.
 */
#include "painting/blend_modes.h"

std::optional<QPainter::CompositionMode> compositionModeFor(BlendMode mode) {
    using CM = QPainter::CompositionMode;
    switch (mode) {
        case BlendMode::clear:
            return CM::CompositionMode_Clear;
        case BlendMode::src:
            return CM::CompositionMode_Source;
        case BlendMode::dst:
            return CM::CompositionMode_Destination;
        case BlendMode::srcOver:
            return CM::CompositionMode_SourceOver;
        case BlendMode::dstOver:
            return CM::CompositionMode_DestinationOver;
        case BlendMode::srcIn:
            return CM::CompositionMode_SourceIn;
        case BlendMode::dstIn:
            return CM::CompositionMode_DestinationIn;
        case BlendMode::srcOut:
            return CM::CompositionMode_SourceOut;
        case BlendMode::dstOut:
            return CM::CompositionMode_DestinationOut;
        case BlendMode::srcATop:
            return CM::CompositionMode_SourceAtop;
        case BlendMode::dstATop:
            return CM::CompositionMode_DestinationAtop;
        case BlendMode::xor_:
            return CM::CompositionMode_Xor;
        case BlendMode::plus:
            return CM::CompositionMode_Plus;
        // Modulate multiplies the channels; QPainter's multiply is the nearest it has.
        case BlendMode::modulate:
            return CM::CompositionMode_Multiply;
        case BlendMode::screen:
            return CM::CompositionMode_Screen;
        case BlendMode::overlay:
            return CM::CompositionMode_Overlay;
        case BlendMode::darken:
            return CM::CompositionMode_Darken;
        case BlendMode::lighten:
            return CM::CompositionMode_Lighten;
        case BlendMode::colorDodge:
            return CM::CompositionMode_ColorDodge;
        case BlendMode::colorBurn:
            return CM::CompositionMode_ColorBurn;
        case BlendMode::hardLight:
            return CM::CompositionMode_HardLight;
        case BlendMode::softLight:
            return CM::CompositionMode_SoftLight;
        case BlendMode::difference:
            return CM::CompositionMode_Difference;
        case BlendMode::exclusion:
            return CM::CompositionMode_Exclusion;
        // Multiply and modulate therefore paint alike.
        case BlendMode::multiply:
            return CM::CompositionMode_Multiply;
        case BlendMode::hue:
        case BlendMode::saturation:
        case BlendMode::color:
        case BlendMode::luminosity:
            return std::nullopt;
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer;
    // it is treated like a mode QPainter lacks.
    return std::nullopt;
}

// An absent mode and a mode with no QPainter counterpart both give SourceOver. For example, hue
// makes compositionModeFor return nullopt and value_or yields SourceOver, while darken passes
// through as Darken.
QPainter::CompositionMode compositionModeOrSourceOver(std::optional<BlendMode> mode) {
    if (!mode) {
        return QPainter::CompositionMode_SourceOver;
    }
    return compositionModeFor(*mode).value_or(QPainter::CompositionMode_SourceOver);
}
