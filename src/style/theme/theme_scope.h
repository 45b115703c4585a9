#pragma once

#include <optional>

#include "style/brightness.h"
#include "style/color_scheme_lookup.h"
#include "style/text_style.h"
#include "style/theme/theme_data.h"
#include "style/theme/theme_parser.h"

// A theme in effect for a subtree. A scope without a theme of its own passes its parent's on,
// so color role and text style names resolve against the nearest theme above. The parent must
// outlive the scope.
class ThemeScope : public ColorSchemeLookup, public TextThemeLookup {
public:
    explicit ThemeScope(const ThemeScope* parent = nullptr) : parent_(parent) {}
    ThemeScope(const ThemeScope* parent, ThemeData theme)
        : parent_(parent), theme_(std::move(theme)) {}

    const ThemeScope* parent() const { return parent_; }
    bool hasOwnTheme() const { return theme_.has_value(); }
    void setTheme(std::optional<ThemeData> theme) { theme_ = std::move(theme); }

    // The nearest theme: this scope's own, else the closest ancestor's, else the default light
    // theme (blue seed, Material 3).
    const ThemeData& theme() const;

    QColor roleColor(ColorRole role) const override { return theme().roleColor(role); }
    bool isDark() const override { return theme().isDark(); }
    std::optional<TextStyle> textStyle(TextThemeRole role) const override {
        return theme().textStyle(role);
    }

private:
    const ThemeScope* parent_ = nullptr;
    std::optional<ThemeData> theme_;
};

// The brightness a theme mode gives: light and dark as named, system (or none) the platform's.
Brightness themeModeBrightness(std::optional<ThemeMode> mode, Brightness platform);

// A version number no theme in effect has had before: children rebuild when it changes.
quint64 nextThemeVersion();
