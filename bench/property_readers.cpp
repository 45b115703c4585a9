// The readers run on every build of every control: color texts, icon names and style JSON.
#include <benchmark/benchmark.h>

#include "style/button_style.h"
#include "style/colors.h"
#include "style/icons.h"

namespace {

// Six texts per iteration, from a hex code to a name that matches nothing, so the timing mixes
// lookups that find a color with one that misses.
void BM_ParseColor(benchmark::State& state) {
    const QStringList texts = {
        "#ff0000", "red100", "white54", "systemgrey2", "deeporangeaccent700,0.5", "nosuchcolor"};
    for (auto _ : state) {
        for (const QString& text : texts) {
            benchmark::DoNotOptimize(parseColor(nullptr, text));
        }
    }
    // Items are texts, not iterations: each iteration counts six, so the reported rate is texts
    // parsed per second.
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ParseColor);

void BM_ParseIcon(benchmark::State& state) {
    // The names vary in case and spelling, and one is unknown, so both matching and missing
    // lookups are timed.
    const QStringList names = {"add", "ZOOM_IN_MAP_ROUNDED", "cupertino_heart_fill",
                               "no_such_icon"};
    for (auto _ : state) {
        for (const QString& name : names) {
            benchmark::DoNotOptimize(parseIcon(name));
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_ParseIcon);

void BM_ButtonStyleFromJson(benchmark::State& state) {
    const QString text = QStringLiteral(
        R"({"color": {"hovered": "blue", "pressed": "red", "": "white"}, "bgcolor": "primary",
            "padding": {"": {"l": 8, "r": 8}}, "side": {"w": 2, "c": "outline"},
            "shape": {"": {"type": "roundedRectangle", "radius": 12}},
            "text_style": {"": {"size": 14, "weight": "w500"}}, "elevation": {"pressed": 0, "": 2}})");
    for (auto _ : state) {
        // Decoding sits inside the loop, so each iteration times the JSON parse as well as
        // building the style from its root.
        const auto document = decodeJsonText(text);
        benchmark::DoNotOptimize(buttonStyleFromJson(nullptr, document->root));
    }
}
BENCHMARK(BM_ButtonStyleFromJson);

}  // namespace

BENCHMARK_MAIN();
