// Building a theme from its JSON, as every page build does: cold (seed schemes not remembered)
// and with the remembered scheme, for a small theme and for one with many component themes.
#include <benchmark/benchmark.h>

#include "style/theme/theme_parser.h"

namespace {

// The small theme sets only a seed colour. The large one adds scheme overrides, a text theme and
// several component themes, so more of themeFromJson runs.
const char* kSmall = R"({"color_scheme_seed": "deeppurple"})";
const char* kLarge = R"({"color_scheme_seed": "#6750a4", "visual_density": "compact",
  "page_transitions": {"windows": "none"},
  "color_scheme": {"primary": "red", "surface_variant": "#eeeeee"},
  "text_theme": {"body_large": {"size": 18, "weight": "bold"}},
  "scaffold_bgcolor": "surface", "divider_color": "outline",
  "appbar_theme": {"bgcolor": "primary", "elevation": 2, "title_text_style": {"size": 20}},
  "checkbox_theme": {"fill_color": {"selected": "primary", "": "surface"}},
  "elevated_button_theme": {"bgcolor": "secondary", "padding": 12, "shape": {"type": "stadium"}},
  "tabs_theme": {"indicator_color": "primary", "indicator_padding": 2},
  "tooltip_theme": {"exit_duration": 500, "padding": 8},
  "slider_theme": {"active_track_color": "primary", "thumb_size": {"": {"width": 20, "height": 20}}}})";

void build(benchmark::State& state, const char* json, bool cold) {
    // Decoding happens once, outside the timed loop. These four benchmarks therefore time
    // themeFromJson, plus the cache clear when cold.
    const auto document = decodeJsonText(QString::fromUtf8(json));
    for (auto _ : state) {
        if (cold) {
            // The clear runs inside the timed loop. Each cold iteration pays for it and then for
            // building the scheme from the seed again.
            clearColorSchemeCache();
        }
        // DoNotOptimize keeps the returned theme from being dropped as unused, so the build is
        // really timed.
        benchmark::DoNotOptimize(themeFromJson(document->root, Brightness::light));
    }
}

void themeSmallCold(benchmark::State& state) {
    build(state, kSmall, true);
}
void themeSmallCached(benchmark::State& state) {
    build(state, kSmall, false);
}
void themeLargeCold(benchmark::State& state) {
    build(state, kLarge, true);
}
void themeLargeCached(benchmark::State& state) {
    build(state, kLarge, false);
}

// The attribute text decoded on every build, as parseTheme does.
void themeLargeFromText(benchmark::State& state) {
    const QString text = QString::fromUtf8(kLarge);
    for (auto _ : state) {
        // Here decoding is inside the loop and the scheme cache is never cleared. The gap to
        // themeLargeCached is therefore the cost of decoding the text.
        const auto document = decodeJsonText(text);
        benchmark::DoNotOptimize(themeFromJson(document->root, Brightness::light));
    }
}

// Results are reported in microseconds, and the library chooses how many iterations to run.
BENCHMARK(themeSmallCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(themeSmallCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(themeLargeCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(themeLargeCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(themeLargeFromText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
