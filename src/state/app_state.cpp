/*
 * Provides the fixed responsive breakpoints and the control map that every new session starts
 * from.
 */
#include "state/app_state.h"

const SizeBreakpoints& sizeBreakpoints() {
    // Built once on first use and then shared; the list runs from the smallest class up, with "xs"
    // at 0.
    static const SizeBreakpoints breakpoints{
        {QStringLiteral("xs"), 0},   {QStringLiteral("sm"), 576},  {QStringLiteral("md"), 768},
        {QStringLiteral("lg"), 992}, {QStringLiteral("xl"), 1200}, {QStringLiteral("xxl"), 1400},
    };
    return breakpoints;
}

ControlMap AppState::initialControls() {
    ControlMap controls;
    // The map starts with only the root control under kPageControlId, so every tree has its root
    // before any server message adds controls.
    controls.insert(kPageControlId,
                    Control(kPageControlId, QString(), QStringLiteral("page"), QString()));
    return controls;
}
