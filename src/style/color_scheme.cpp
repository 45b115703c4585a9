/*
 * Builds a Material color scheme from a seed color and a brightness, and memoizes results in a
 * process-wide hash guarded by a mutex. colorSchemeFromSeed checks the cache under the lock,
 * builds outside it, then inserts under the lock again.
 */
#include "style/color_scheme.h"

#include <QHash>
#include <mutex>

#include "style/color_science/role_tones.h"
#include "style/color_science/tonal_spot.h"

namespace {

using namespace color_science;

ColorScheme buildColorScheme(Argb seed, Brightness brightness) {
    const TonalSpotPalettes palettes = tonalSpotPalettes(seed);
    const auto tones = tonalSpotRoleTones(brightness);
    ColorScheme scheme;
    scheme.brightness = brightness;
    for (size_t i = 0; i < kColorRoleCount; ++i)
        scheme.colors[i] = palettes[tonalSpotRole(ColorRole(i)).palette].tone(tones[i]);
    return scheme;
}

// Pages use a handful of seeds; the bound only guards against a stream of distinct ones.
constexpr qsizetype kCacheLimit = 64;

struct SchemeCache {
    std::mutex mutex;
    QHash<quint64, ColorScheme> schemes;
};

SchemeCache& schemeCache() {
    static SchemeCache cache;
    return cache;
}

}  // namespace

ColorScheme colorSchemeFromSeed(QColor seed, Brightness brightness) {
    // Alpha is forced to 0xff, so seeds that differ only in alpha share one entry.
    const Argb rgb = seed.rgb() | 0xff000000u;
    // The brightness sits in bit 32 above the 32-bit color. For example, a dark seed 0x80336699
    // becomes rgb 0xFF336699 and key 0x1FF336699; the light one keys to 0xFF336699.
    const quint64 key = (quint64(brightness == Brightness::dark) << 32) | rgb;
    SchemeCache& cache = schemeCache();
    {
        std::lock_guard lock(cache.mutex);
        if (const auto found = cache.schemes.constFind(key); found != cache.schemes.constEnd())
            return *found;
    }
    ColorScheme scheme = buildColorScheme(rgb, brightness);
    std::lock_guard lock(cache.mutex);
    // The whole hash is dropped on reaching the limit rather than evicting one entry, so it never
    // holds more than 64 schemes.
    if (cache.schemes.size() >= kCacheLimit)
        cache.schemes.clear();
    cache.schemes.insert(key, scheme);
    return scheme;
}

void clearColorSchemeCache() {
    SchemeCache& cache = schemeCache();
    std::lock_guard lock(cache.mutex);
    cache.schemes.clear();
}
