#pragma once

#include <cstdint>
#include <span>

// The icon fonts the shell ships, one per Material style plus the iOS-style set.
enum class IconFont : std::uint8_t {
    materialFilled,
    materialSharp,
    materialRounded,
    materialOutlined,
    cupertino,
};

struct IconTableEntry {
    const char* name;  // lower case, e.g. "zoom_in_map_rounded", "cupertino_heart_fill"
    std::uint32_t codePoint;
    IconFont font;
};

// Generated at build time from the icon fonts' own data (scripts/generate_icon_tables.py).
std::span<const IconTableEntry> materialIconTable();
std::span<const IconTableEntry> cupertinoIconTable();
