/*
 * Resolves color names to QColors from four fixed tables: plain named colors, Material primary
 * swatches, Material accent swatches, and light/dark iOS system colors. Each table is a
 * function-local static, so it is built on the first lookup and read-only afterwards; C++ runs
 * that first construction once even with concurrent callers. A swatch table maps a name to a
 * shade-keyed std::map plus one main shade. The shared swatchColor helper falls back to that main
 * shade when the requested shade is absent. The exported functions return std::nullopt for any
 * name not in their table, so a caller can try one table after another.
 */
#include "style/color_palettes.h"

#include <QHash>
#include <map>

namespace {

using Swatch = std::map<qint64, QRgb>;

// A family of swatches that share one fallback shade. mainShade must be a key of every swatch in
// the table, because swatchColor reads it with std::map::at (which throws std::out_of_range)
// whenever the requested shade misses.
struct SwatchTable {
    // Swatch name to its shades. QHash lookups are exact and case-sensitive.
    QHash<QString, Swatch> swatches;
    // Each table builder sets this itself: 500 for the primary swatches, 200 for the accents.
    qint64 mainShade = 500;
};

// Named colors without shades. Each value carries its own alpha in the top byte, and
// QColor::fromRgba keeps it.
const QHash<QString, QRgb>& plainColors() {
    static const QHash<QString, QRgb> table = {
        {"white10", 0x1AFFFFFF}, {"white12", 0x1FFFFFFF},     {"white24", 0x3DFFFFFF},
        {"white30", 0x4DFFFFFF}, {"white38", 0x62FFFFFF},     {"white54", 0x8AFFFFFF},
        {"white60", 0x99FFFFFF}, {"white70", 0xB3FFFFFF},     {"white", 0xFFFFFFFF},
        {"black12", 0x1F000000}, {"black26", 0x42000000},     {"black38", 0x61000000},
        {"black45", 0x73000000}, {"black54", 0x8A000000},     {"black87", 0xDD000000},
        {"black", 0xFF000000},   {"transparent", 0x00000000},
    };
    return table;
}

// Shades 50, 100, 200 ... 900 of one primary swatch.
Swatch primaryShades(std::initializer_list<QRgb> values) {
    // The i-th value passed is stored under shades[i], so each call must list its colors from
    // shade 50 up to shade 900. A list shorter than ten fills only the first shades.
    static constexpr qint64 shades[] = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    Swatch swatch;
    int i = 0;
    for (const QRgb value : values) {
        swatch[shades[i++]] = value;
    }
    return swatch;
}

const SwatchTable& materialSwatches() {
    // An immediately invoked lambda fills the static table once, on the first call, and leaves it
    // const afterwards.
    static const SwatchTable table = [] {
        SwatchTable t;
        t.mainShade = 500;
        auto& s = t.swatches;
        s["red"] = primaryShades({0xFFFFEBEE, 0xFFFFCDD2, 0xFFEF9A9A, 0xFFE57373, 0xFFEF5350,
                                  0xFFF44336, 0xFFE53935, 0xFFD32F2F, 0xFFC62828, 0xFFB71C1C});
        s["pink"] = primaryShades({0xFFFCE4EC, 0xFFF8BBD0, 0xFFF48FB1, 0xFFF06292, 0xFFEC407A,
                                   0xFFE91E63, 0xFFD81B60, 0xFFC2185B, 0xFFAD1457, 0xFF880E4F});
        s["purple"] = primaryShades({0xFFF3E5F5, 0xFFE1BEE7, 0xFFCE93D8, 0xFFBA68C8, 0xFFAB47BC,
                                     0xFF9C27B0, 0xFF8E24AA, 0xFF7B1FA2, 0xFF6A1B9A, 0xFF4A148C});
        s["deeppurple"] =
            primaryShades({0xFFEDE7F6, 0xFFD1C4E9, 0xFFB39DDB, 0xFF9575CD, 0xFF7E57C2, 0xFF673AB7,
                           0xFF5E35B1, 0xFF512DA8, 0xFF4527A0, 0xFF311B92});
        s["indigo"] = primaryShades({0xFFE8EAF6, 0xFFC5CAE9, 0xFF9FA8DA, 0xFF7986CB, 0xFF5C6BC0,
                                     0xFF3F51B5, 0xFF3949AB, 0xFF303F9F, 0xFF283593, 0xFF1A237E});
        s["blue"] = primaryShades({0xFFE3F2FD, 0xFFBBDEFB, 0xFF90CAF9, 0xFF64B5F6, 0xFF42A5F5,
                                   0xFF2196F3, 0xFF1E88E5, 0xFF1976D2, 0xFF1565C0, 0xFF0D47A1});
        s["lightblue"] =
            primaryShades({0xFFE1F5FE, 0xFFB3E5FC, 0xFF81D4FA, 0xFF4FC3F7, 0xFF29B6F6, 0xFF03A9F4,
                           0xFF039BE5, 0xFF0288D1, 0xFF0277BD, 0xFF01579B});
        s["cyan"] = primaryShades({0xFFE0F7FA, 0xFFB2EBF2, 0xFF80DEEA, 0xFF4DD0E1, 0xFF26C6DA,
                                   0xFF00BCD4, 0xFF00ACC1, 0xFF0097A7, 0xFF00838F, 0xFF006064});
        s["teal"] = primaryShades({0xFFE0F2F1, 0xFFB2DFDB, 0xFF80CBC4, 0xFF4DB6AC, 0xFF26A69A,
                                   0xFF009688, 0xFF00897B, 0xFF00796B, 0xFF00695C, 0xFF004D40});
        s["green"] = primaryShades({0xFFE8F5E9, 0xFFC8E6C9, 0xFFA5D6A7, 0xFF81C784, 0xFF66BB6A,
                                    0xFF4CAF50, 0xFF43A047, 0xFF388E3C, 0xFF2E7D32, 0xFF1B5E20});
        s["lightgreen"] =
            primaryShades({0xFFF1F8E9, 0xFFDCEDC8, 0xFFC5E1A5, 0xFFAED581, 0xFF9CCC65, 0xFF8BC34A,
                           0xFF7CB342, 0xFF689F38, 0xFF558B2F, 0xFF33691E});
        s["lime"] = primaryShades({0xFFF9FBE7, 0xFFF0F4C3, 0xFFE6EE9C, 0xFFDCE775, 0xFFD4E157,
                                   0xFFCDDC39, 0xFFC0CA33, 0xFFAFB42B, 0xFF9E9D24, 0xFF827717});
        s["yellow"] = primaryShades({0xFFFFFDE7, 0xFFFFF9C4, 0xFFFFF59D, 0xFFFFF176, 0xFFFFEE58,
                                     0xFFFFEB3B, 0xFFFDD835, 0xFFFBC02D, 0xFFF9A825, 0xFFF57F17});
        s["amber"] = primaryShades({0xFFFFF8E1, 0xFFFFECB3, 0xFFFFE082, 0xFFFFD54F, 0xFFFFCA28,
                                    0xFFFFC107, 0xFFFFB300, 0xFFFFA000, 0xFFFF8F00, 0xFFFF6F00});
        s["orange"] = primaryShades({0xFFFFF3E0, 0xFFFFE0B2, 0xFFFFCC80, 0xFFFFB74D, 0xFFFFA726,
                                     0xFFFF9800, 0xFFFB8C00, 0xFFF57C00, 0xFFEF6C00, 0xFFE65100});
        s["deeporange"] =
            primaryShades({0xFFFBE9E7, 0xFFFFCCBC, 0xFFFFAB91, 0xFFFF8A65, 0xFFFF7043, 0xFFFF5722,
                           0xFFF4511E, 0xFFE64A19, 0xFFD84315, 0xFFBF360C});
        s["brown"] = primaryShades({0xFFEFEBE9, 0xFFD7CCC8, 0xFFBCAAA4, 0xFFA1887F, 0xFF8D6E63,
                                    0xFF795548, 0xFF6D4C41, 0xFF5D4037, 0xFF4E342E, 0xFF3E2723});
        s["bluegrey"] = primaryShades({0xFFECEFF1, 0xFFCFD8DC, 0xFFB0BEC5, 0xFF90A4AE, 0xFF78909C,
                                       0xFF607D8B, 0xFF546E7A, 0xFF455A64, 0xFF37474F, 0xFF263238});
        s["grey"] = primaryShades({0xFFFAFAFA, 0xFFF5F5F5, 0xFFEEEEEE, 0xFFE0E0E0, 0xFFBDBDBD,
                                   0xFF9E9E9E, 0xFF757575, 0xFF616161, 0xFF424242, 0xFF212121});
        // Grey alone gets two shades between the usual steps. As map keys they sort into place, so
        // grey has twelve shades where every other primary swatch has ten.
        s["grey"][350] = 0xFFD6D6D6;
        s["grey"][850] = 0xFF303030;
        return t;
    }();
    return table;
}

// Shades 100, 200, 400 and 700 of one accent swatch.
Swatch accentShades(QRgb a100, QRgb a200, QRgb a400, QRgb a700) {
    // Accent swatches hold only these four shades. Any other requested shade falls back to the
    // table's main shade.
    return Swatch{{100, a100}, {200, a200}, {400, a400}, {700, a700}};
}

const SwatchTable& accentSwatches() {
    static const SwatchTable table = [] {
        SwatchTable t;
        // Every accent swatch has a 200 entry, so the fallback in swatchColor always finds it. For
        // example, "redaccent" at 500 returns its 200 color.
        t.mainShade = 200;
        auto& s = t.swatches;
        s["redaccent"] = accentShades(0xFFFF8A80, 0xFFFF5252, 0xFFFF1744, 0xFFD50000);
        s["pinkaccent"] = accentShades(0xFFFF80AB, 0xFFFF4081, 0xFFF50057, 0xFFC51162);
        s["purpleaccent"] = accentShades(0xFFEA80FC, 0xFFE040FB, 0xFFD500F9, 0xFFAA00FF);
        s["deeppurpleaccent"] = accentShades(0xFFB388FF, 0xFF7C4DFF, 0xFF651FFF, 0xFF6200EA);
        s["indigoaccent"] = accentShades(0xFF8C9EFF, 0xFF536DFE, 0xFF3D5AFE, 0xFF304FFE);
        s["blueaccent"] = accentShades(0xFF82B1FF, 0xFF448AFF, 0xFF2979FF, 0xFF2962FF);
        s["lightblueaccent"] = accentShades(0xFF80D8FF, 0xFF40C4FF, 0xFF00B0FF, 0xFF0091EA);
        s["cyanaccent"] = accentShades(0xFF84FFFF, 0xFF18FFFF, 0xFF00E5FF, 0xFF00B8D4);
        s["tealaccent"] = accentShades(0xFFA7FFEB, 0xFF64FFDA, 0xFF1DE9B6, 0xFF00BFA5);
        s["greenaccent"] = accentShades(0xFFB9F6CA, 0xFF69F0AE, 0xFF00E676, 0xFF00C853);
        s["lightgreenaccent"] = accentShades(0xFFCCFF90, 0xFFB2FF59, 0xFF76FF03, 0xFF64DD17);
        s["limeaccent"] = accentShades(0xFFF4FF81, 0xFFEEFF41, 0xFFC6FF00, 0xFFAEEA00);
        s["yellowaccent"] = accentShades(0xFFFFFF8D, 0xFFFFFF00, 0xFFFFEA00, 0xFFFFD600);
        s["amberaccent"] = accentShades(0xFFFFE57F, 0xFFFFD740, 0xFFFFC400, 0xFFFFAB00);
        s["orangeaccent"] = accentShades(0xFFFFD180, 0xFFFFAB40, 0xFFFF9100, 0xFFFF6D00);
        s["deeporangeaccent"] = accentShades(0xFFFF9E80, 0xFFFF6E40, 0xFFFF3D00, 0xFFDD2C00);
        return t;
    }();
    return table;
}

// Two-step lookup: an unknown swatch name gives nullopt, and a known name always yields a color.
// For example, ("red", 700) returns the stored 700 shade, ("red", 550) misses and returns red's
// 500 shade, and ("grey", 350) hits grey's extra shade.
std::optional<QColor> swatchColor(const SwatchTable& table, const QString& letters, qint64 shade) {
    const auto swatch = table.swatches.constFind(letters);
    if (swatch == table.swatches.cend()) {
        return std::nullopt;
    }
    // std::map::find matches the shade exactly; there is no rounding to the nearest step, and
    // negative or huge shades simply miss.
    const auto hit = swatch->find(shade);
    return QColor::fromRgba(hit != swatch->end() ? hit->second : swatch->at(table.mainShade));
}

// One iOS color as a light and a dark packed ARGB value. Several entries use the same value for
// both, so the dark flag changes nothing for them.
struct AdaptiveColor {
    QRgb light;
    QRgb dark;
};

// Read only by cupertinoSystemColor. Each value's top byte becomes the QColor's alpha.
const QHash<QString, AdaptiveColor>& cupertinoColors() {
    static const QHash<QString, AdaptiveColor> table = {
        {"activeblue", {0xFF007AFF, 0xFF0A84FF}},
        {"activegreen", {0xFF34C759, 0xFF30D158}},
        {"activeorange", {0xFFFF9500, 0xFFFF9F0A}},
        {"cupertinowhite", {0xFFFFFFFF, 0xFFFFFFFF}},
        {"cupertinoblack", {0xFF000000, 0xFF000000}},
        {"lightbackgroundgray", {0xFFE5E5EA, 0xFFE5E5EA}},
        {"extralightbackgroundgray", {0xFFEFEFF4, 0xFFEFEFF4}},
        {"darkbackgroundgray", {0xFF171717, 0xFF171717}},
        {"inactivegray", {0xFF999999, 0xFF757575}},
        {"destructivered", {0xFFFF3B30, 0xFFFF453A}},
        {"systemblue", {0xFF007AFF, 0xFF0A84FF}},
        {"systemgreen", {0xFF34C759, 0xFF30D158}},
        {"systemmint", {0xFF00C7BE, 0xFF63E6E2}},
        {"systemindigo", {0xFF5856D6, 0xFF5E5CE6}},
        {"systemorange", {0xFFFF9500, 0xFFFF9F0A}},
        {"systempink", {0xFFFF2D55, 0xFFFF375F}},
        {"systembrown", {0xFFA2845E, 0xFFAC8E68}},
        {"systempurple", {0xFFAF52DE, 0xFFBF5AF2}},
        {"systemred", {0xFFFF3B30, 0xFFFF453A}},
        {"systemteal", {0xFF5AC8FA, 0xFF64D2FF}},
        {"systemcyan", {0xFF32ADE6, 0xFF64D2FF}},
        {"systemyellow", {0xFFFFCC00, 0xFFFFD60A}},
        {"systemgrey", {0xFF8E8E93, 0xFF8E8E93}},
        {"systemgrey2", {0xFFAEAEB2, 0xFF636366}},
        {"systemgrey3", {0xFFC7C7CC, 0xFF48484A}},
        {"systemgrey4", {0xFFD1D1D6, 0xFF3A3A3C}},
        {"systemgrey5", {0xFFE5E5EA, 0xFF2C2C2E}},
        {"systemgrey6", {0xFFF2F2F7, 0xFF1C1C1E}},
        {"label", {0xFF000000, 0xFFFFFFFF}},
        {"secondarylabel", {0x993C3C43, 0x99EBEBF5}},
        {"tertiarylabel", {0x4C3C3C43, 0x4CEBEBF5}},
        {"quaternarylabel", {0x2D3C3C43, 0x28EBEBF5}},
        {"systemfill", {0x33787880, 0x5B787880}},
        {"secondarysystemfill", {0x28787880, 0x51787880}},
        {"tertiarysystemfill", {0x1E767680, 0x3D767680}},
        {"quaternarysystemfill", {0x14747480, 0x2D767680}},
        {"placeholdertext", {0x4C3C3C43, 0x4CEBEBF5}},
        {"systembackground", {0xFFFFFFFF, 0xFF000000}},
        {"secondarysystembackground", {0xFFF2F2F7, 0xFF1C1C1E}},
        {"tertiarysystembackground", {0xFFFFFFFF, 0xFF2C2C2E}},
        {"systemgroupedbackground", {0xFFF2F2F7, 0xFF000000}},
        {"secondarysystemgroupedbackground", {0xFFFFFFFF, 0xFF1C1C1E}},
        {"tertiarysystemgroupedbackground", {0xFFF2F2F7, 0xFF2C2C2E}},
        {"separator", {0x493C3C43, 0x99545458}},
        {"opaqueseparator", {0xFFC6C6C8, 0xFF38383A}},
        {"link", {0xFF007AFF, 0xFF0984FF}},
    };
    return table;
}

}  // namespace

// Exact, case-sensitive match, so "White" misses and yields nullopt. Both calls return the same
// static table, so comparing the iterator with its cend() is valid.
std::optional<QColor> plainColor(const QString& name) {
    const auto hit = plainColors().constFind(name);
    if (hit == plainColors().cend()) {
        return std::nullopt;
    }
    return QColor::fromRgba(*hit);
}

// Uses the primary table, so a shade the swatch lacks gives its 500 color.
std::optional<QColor> materialSwatchColor(const QString& letters, qint64 shade) {
    return swatchColor(materialSwatches(), letters, shade);
}

// Uses the accent table, so a shade other than 100, 200, 400 or 700 gives the 200 color.
std::optional<QColor> materialAccentColor(const QString& letters, qint64 shade) {
    return swatchColor(accentSwatches(), letters, shade);
}

// An unknown name gives nullopt whatever the flag. A known name gives the second value of the pair
// when dark is true, and the first otherwise.
std::optional<QColor> cupertinoSystemColor(const QString& name, bool dark) {
    const auto hit = cupertinoColors().constFind(name);
    if (hit == cupertinoColors().cend()) {
        return std::nullopt;
    }
    return QColor::fromRgba(dark ? hit->dark : hit->light);
}
