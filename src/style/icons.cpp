/*
 * Resolves icon names to glyphs of the shipped icon fonts and maps each font set to its resource
 * file and its registered family. The Material and iOS-style name tables are built from the
 * generated entries on first use and kept for the program's life. parseIcon lowercases a name and
 * checks Material first, and the per-state readers send every state value through it.
 * iconFontFamily registers all five fonts on its first call and caches the families.
 */
#include "style/icons.h"

#include <QFontDatabase>
#include <QHash>
#include <array>

#include "base/attribute_json.h"
#include "base/control.h"

namespace {

using IconTable = QHash<QString, IconGlyph>;

IconTable buildTable(std::span<const IconTableEntry> entries) {
    IconTable table;
    table.reserve(qsizetype(entries.size()));
    for (const IconTableEntry& entry : entries) {
        // QHash::insert replaces an existing key, so of two entries with the same name in one
        // table the later one wins.
        table.insert(QString::fromLatin1(entry.name), IconGlyph{entry.font, entry.codePoint});
    }
    return table;
}

const IconTable& materialIcons() {
    static const IconTable table = buildTable(materialIconTable());
    return table;
}

const IconTable& cupertinoIcons() {
    static const IconTable table = buildTable(cupertinoIconTable());
    return table;
}

}  // namespace

std::optional<IconGlyph> parseIcon(const std::optional<QString>& name) {
    if (!name) {
        return std::nullopt;
    }
    const QString key = name->toLower();
    // A name present in both tables resolves to its Material glyph.
    if (const auto hit = materialIcons().constFind(key); hit != materialIcons().cend()) {
        return *hit;
    }
    if (const auto hit = cupertinoIcons().constFind(key); hit != cupertinoIcons().cend()) {
        return *hit;
    }
    return std::nullopt;
}

std::optional<WidgetStateProperty<IconGlyph>> widgetStateIconFromJson(
    std::optional<JsonValue> json) {
    // Each state's value is read as text and looked up as an icon name.
    return parseWidgetStateProperty<IconGlyph>(
        json, [](JsonValue value) { return parseIcon(jsonToText(value)); });
}

std::optional<WidgetStateProperty<IconGlyph>> parseWidgetStateIcon(const Control& control,
                                                                   const QString& attributeName) {
    return readAttributeJson<WidgetStateProperty<IconGlyph>>(
        control.attrString(attributeName),
        [](JsonValue root) { return widgetStateIconFromJson(root); });
}

QString iconFontResource(IconFont font) {
    // Indexed by the IconFont value, so this order must match the enum's order: filled, sharp,
    // rounded, outlined, then the iOS-style set.
    static const std::array<const char*, 5> files = {
        "MaterialIcons-Regular.ttf",      "MaterialIconsSharp-Regular.ttf",
        "MaterialIconsRound-Regular.ttf", "MaterialIconsOutlined-Regular.ttf",
        "CupertinoIcons-Regular.ttf",
    };
    return QStringLiteral(":/vanu/fonts/") + QLatin1String(files[std::size_t(font)]);
}

QString iconFontFamily(IconFont font) {
    static const std::array<QString, 5> families = [] {
        std::array<QString, 5> registered;
        for (std::size_t i = 0; i < registered.size(); ++i) {
            // addApplicationFont returns -1 on failure, whose family list is empty, so the family
            // is empty; the static keeps that result, so a failed font is not retried.
            const int id = QFontDatabase::addApplicationFont(iconFontResource(IconFont(i)));
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            registered[i] = names.isEmpty() ? QString() : names.front();
        }
        return registered;
    }();
    return families[std::size_t(font)];
}
