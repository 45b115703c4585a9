/*
 * Turns a SelectionCause into its name, spelled as the enumerator is.
 */
#include "items/text/text_selection.h"

QString selectionCauseName(SelectionCause cause) {
    switch (cause) {
        case SelectionCause::tap:
            return QStringLiteral("tap");
        case SelectionCause::doubleTap:
            return QStringLiteral("doubleTap");
        case SelectionCause::longPress:
            return QStringLiteral("longPress");
        case SelectionCause::forcePress:
            return QStringLiteral("forcePress");
        case SelectionCause::keyboard:
            return QStringLiteral("keyboard");
        case SelectionCause::toolbar:
            return QStringLiteral("toolbar");
        case SelectionCause::drag:
            return QStringLiteral("drag");
        case SelectionCause::stylusHandwriting:
            return QStringLiteral("stylusHandwriting");
        // Breaks out rather than returning, so `unknown` shares the fallback below with any value
        // outside the enumerators, which an enum class can hold after a cast.
        case SelectionCause::unknown:
            break;
    }
    return QStringLiteral("unknown");
}
