// Must not compile: "thikness" is no key of the divider theme. The test that builds this file
// passes only when the compiler names the key check.
#include "style/theme/themed_attribute.h"

double misspeltThickness(const ThemeData& theme) {
    const ThemedComponent<ComponentThemeKind::divider> divider(theme);
    return divider.valueOr("thikness", 1.0);
}
