#pragma once

#include <QColor>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <variant>

// The Material 3 component tokens of the pinned design token package, as the generator in this
// folder writes them: per component ("filled-button"), per token ("label-text-color"), a
// number (logical pixels, opacity, weight, elevation in dp) or a color role ("on-primary").
struct ColorToken {
    std::string role;
};
using TokenValue = std::variant<double, ColorToken, std::string>;
using ComponentTokens = std::map<std::string, TokenValue>;
using TokenTable = std::map<std::string, ComponentTokens>;

// Installs the pinned package into the build tree (unless it is there) and generates the table
// from its token files. An error text on failure, else empty and `table` filled.
QString loadMaterialTokenTable(TokenTable& table);
