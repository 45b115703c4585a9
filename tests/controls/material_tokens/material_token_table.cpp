/*
 * Builds the table of component design tokens that the Material token tests compare against. It
 * installs the pinned npm package, runs a Python generator over its token files to write JSON, and
 * reads that JSON into a TokenTable of values per component and per token. Each step reports
 * failure as an error text; an empty text means the table is filled.
 */
#include "controls/material_tokens/material_token_table.h"

#include <simdjson.h>

#include <QCoreApplication>
#include <QFile>

#include "support/pinned_npm_package.h"

namespace {

const QString kSources = QStringLiteral(VANU_SOURCE_DIR "/tests/controls/material_tokens");
const QString kInstallDir = QStringLiteral(VANU_BUILD_DIR "/material-tokens");
// The token version the component defaults follow.
const QString kTokenFiles = QStringLiteral("node_modules/@material/web/tokens/versions/v0_192");
const QString kTable = kInstallDir + QStringLiteral("/component-tokens.json");

// Reads the generator's JSON: an object of components, each an object of tokens. Each token value
// is tried as a double, then a std::string, then an object with a string "color", which becomes a
// ColorToken. Other shapes are dropped, and a table left empty counts as an error.
QString parseTable(TokenTable& table, const QString& path) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.load(path.toStdString()).get(root) != simdjson::SUCCESS) {
        return "cannot read " + path;
    }
    simdjson::dom::object components;
    if (root.get_object().get(components) != simdjson::SUCCESS) {
        return path + " is not an object";
    }
    for (auto [component, tokens] : components) {
        // The component's entry is created before its tokens are checked, so an entry may exist
        // even when a later token object fails.
        ComponentTokens& values = table[std::string(component)];
        simdjson::dom::object tokenObject;
        if (tokens.get_object().get(tokenObject) != simdjson::SUCCESS) {
            return "tokens of " + QString::fromUtf8(component.data(), int(component.size())) +
                   " are not an object";
        }
        for (auto [name, value] : tokenObject) {
            double number = 0;
            std::string_view text;
            simdjson::dom::object color;
            if (value.get_double().get(number) == simdjson::SUCCESS) {
                values[std::string(name)] = number;
            } else if (value.get_string().get(text) == simdjson::SUCCESS) {
                values[std::string(name)] = std::string(text);
            } else if (value.get_object().get(color) == simdjson::SUCCESS &&
                       color["color"].get_string().get(text) == simdjson::SUCCESS) {
                values[std::string(name)] = ColorToken{std::string(text)};
            }
        }
    }
    return table.empty() ? "no components in " + path : QString();
}

}  // namespace

QString loadMaterialTokenTable(TokenTable& table) {
    const QString installed =
        installPinnedNpmPackages(kSources, kInstallDir, kTokenFiles + "/_index.scss");
    if (!installed.isEmpty()) {
        return installed;
    }
    // Test processes run side by side: each writes and reads a table of its own, so that none
    // reads a table another is still writing.
    const QString path =
        kTable + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid());
    const ProgramRun generator =
        runProgram(QStringLiteral(VANU_SYSTEM_PYTHON),
                   {kSources + "/generate_token_table.py", kInstallDir + "/" + kTokenFiles, path});
    if (!generator.ok) {
        // A failed run may leave a partial file behind. It is removed before the generator's
        // output is returned.
        QFile::remove(path);
        return "the token table generator failed: " + generator.output;
    }
    const QString error = parseTable(table, path);
    // The JSON file is only a carrier: it is removed once read, whether parsing succeeded or not.
    QFile::remove(path);
    return error;
}
