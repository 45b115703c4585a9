#!/usr/bin/python3
"""Builds the icon name tables and the icon font files from the fetched npm packages.

Material: every name of the codepoints list, in each of the four styles whose font has the
glyph, keyed in lower case with leading digits spelled out ("10k" -> "ten_k").
Cupertino: every ligature glyph of the Framework7 icon font, keyed "cupertino_" + name. That font
reaches its glyphs only through ligatures, so the copy we ship gets a private-use code point per
glyph, in name order.

Usage: generate_icon_tables.py NODE_MODULES_DIR OUTPUT_CPP FONTS_DIR
"""
import re
import sys
from pathlib import Path

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("generate_icon_tables: python3-fonttools is missing (scripts/install-deps installs it)")

MATERIAL_STYLES = [
    # (npm font file, key suffix, enum value, shipped file name)
    ("material-icons.woff", "", "materialFilled", "MaterialIcons-Regular.ttf"),
    ("material-icons-sharp.woff", "_sharp", "materialSharp", "MaterialIconsSharp-Regular.ttf"),
    ("material-icons-round.woff", "_rounded", "materialRounded", "MaterialIconsRound-Regular.ttf"),
    ("material-icons-outlined.woff", "_outlined", "materialOutlined",
     "MaterialIconsOutlined-Regular.ttf"),
]
CUPERTINO_FONT = "Framework7Icons-Regular.ttf"
CUPERTINO_SHIPPED = "CupertinoIcons-Regular.ttf"
CUPERTINO_FIRST_CODE_POINT = 0xE000

# Older iOS icon names quoted by the server's icon set whose glyph the font has under its newer
# name. Only names whose picture is the same glyph are listed.
CUPERTINO_ALIASES = {
    "add": "plus",
    "left_chevron": "chevron_left",
    "right_chevron": "chevron_right",
    "share_solid": "square_arrow_up_fill",
}

UNITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
         "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
         "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]
# Whole-number names that read as one word.
SPELLED_WHOLE = {"123": "onetwothree", "360": "threesixty"}
# Names that would be reserved words in the server's language carry a trailing "_" there.
RESERVED = {"class", "switch", "try", "new", "default", "do", "in", "is", "for", "if", "return",
            "var", "void", "null", "true", "false", "this", "super", "with", "case", "catch",
            "const", "continue", "else", "enum", "extends", "final", "finally", "throw", "while"}


def spell_number(number):
    if number < 20:
        return UNITS[number]
    if number < 100:
        tens, units = divmod(number, 10)
        return TENS[tens] + ("_" + UNITS[units] if units else "")
    raise ValueError(f"no spelling for {number}")


def material_key(name):
    name = name.lower()
    if name in SPELLED_WHOLE:
        return SPELLED_WHOLE[name]
    if name in RESERVED:
        return name + "_"
    match = re.match(r"^(\d+)(.*)$", name)
    if not match:
        return name
    digits, rest = match.groups()
    words = spell_number(int(digits))
    # "3d" is one word: "3d_rotation" -> "threed_rotation".
    if rest == "d" or rest.startswith("d_"):
        return words + rest
    rest = rest.lstrip("_")
    return f"{words}_{rest}" if rest else words


def read_material_codepoints(package):
    text = (package / "css" / "_codepoints.scss").read_text()
    entries = re.findall(r'"([^"]+)":\s*([0-9a-fA-F]+)', text)
    if not entries:
        sys.exit("generate_icon_tables: no code points in material-icons/css/_codepoints.scss")
    return [(name, int(code, 16)) for name, code in entries]


def material_rows(package, fonts_dir):
    codepoints = read_material_codepoints(package)
    rows = []
    for font_file, suffix, style, shipped in MATERIAL_STYLES:
        font = TTFont(package / "iconfont" / font_file)
        cmap = font.getBestCmap()
        for name, code in codepoints:
            if code in cmap:
                rows.append((material_key(name) + suffix, code, style))
        font.flavor = None  # plain TrueType for the font loader
        font.save(fonts_dir / shipped)
    return rows


def ligature_glyphs(font):
    """Name -> glyph for every ligature of the font's GSUB table."""
    characters = {glyph: chr(code) for code, glyph in font.getBestCmap().items()}
    glyphs = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for subtable in lookup.SubTable:
            if subtable.LookupType == 7:  # extension: unwrap
                subtable = subtable.ExtSubTable
            if subtable.LookupType != 4:
                continue
            for first, ligatures in subtable.ligatures.items():
                for ligature in ligatures:
                    parts = [first] + ligature.Component
                    if all(part in characters for part in parts):
                        glyphs["".join(characters[p] for p in parts)] = ligature.LigGlyph
    return glyphs


def cupertino_rows(package, fonts_dir):
    font = TTFont(package / "fonts" / CUPERTINO_FONT)
    glyphs = ligature_glyphs(font)
    if not glyphs:
        sys.exit("generate_icon_tables: no ligatures in the Framework7 icon font")
    names = sorted(glyphs)
    code_of = {}
    for index, name in enumerate(names):
        code_of[name] = CUPERTINO_FIRST_CODE_POINT + index
    for table in font["cmap"].tables:
        if table.isUnicode():
            for name in names:
                table.cmap[code_of[name]] = glyphs[name]
    font.save(fonts_dir / CUPERTINO_SHIPPED)
    rows = [("cupertino_" + name, code_of[name], "cupertino") for name in names]
    for alias, target in CUPERTINO_ALIASES.items():
        if target in code_of and alias not in code_of:
            rows.append(("cupertino_" + alias, code_of[target], "cupertino"))
    return rows


def write_table(out, variable, rows):
    out.write(f"constexpr IconTableEntry {variable}[] = {{\n")
    seen = set()
    for key, code, style in rows:
        if key in seen:
            continue  # the first spelling of a key wins
        seen.add(key)
        out.write(f'    {{"{key}", 0x{code:04x}, IconFont::{style}}},\n')
    out.write("};\n\n")
    return len(seen)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    modules, output, fonts_dir = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    fonts_dir.mkdir(parents=True, exist_ok=True)
    material = material_rows(modules / "material-icons", fonts_dir)
    cupertino = cupertino_rows(modules / "framework7-icons", fonts_dir)
    with open(output, "w") as out:
        out.write("// Generated by scripts/generate_icon_tables.py. Do not edit.\n")
        out.write('#include "style/icon_tables.h"\n\nnamespace {\n\n')
        material_count = write_table(out, "materialEntries", material)
        cupertino_count = write_table(out, "cupertinoEntries", cupertino)
        out.write("}  // namespace\n\n")
        out.write("std::span<const IconTableEntry> materialIconTable() { return materialEntries; }\n")
        out.write("std::span<const IconTableEntry> cupertinoIconTable() { return cupertinoEntries; }\n")
    print(f"icon tables: {material_count} Material keys, {cupertino_count} iOS keys")


if __name__ == "__main__":
    main()
