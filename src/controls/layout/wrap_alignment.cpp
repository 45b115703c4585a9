/*
 * Maps each wrap alignment onto the main-axis alignment of the same name.
 */
#include "controls/layout/wrap_alignment.h"

MainAxisAlignment fromWrapAlignment(WrapAlignment alignment) {
    switch (alignment) {
        case WrapAlignment::start:
            return MainAxisAlignment::Start;
        case WrapAlignment::end:
            return MainAxisAlignment::End;
        case WrapAlignment::center:
            return MainAxisAlignment::Center;
        case WrapAlignment::spaceBetween:
            return MainAxisAlignment::SpaceBetween;
        case WrapAlignment::spaceAround:
            return MainAxisAlignment::SpaceAround;
        case WrapAlignment::spaceEvenly:
            return MainAxisAlignment::SpaceEvenly;
    }
    // Reached only for a value outside the listed enumerators, which is then placed at the start.
    return MainAxisAlignment::Start;
}
