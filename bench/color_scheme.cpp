// Building a Material 3 color scheme from a seed: cold (nothing remembered) and remembered.
#include "style/color_scheme.h"

#include <benchmark/benchmark.h>

namespace {

const QColor kSeeds[] = {QColor(0x4c, 0xaf, 0x50), QColor(0x21, 0x96, 0xf3),
                         QColor(0xf4, 0x43, 0x36), QColor(0x67, 0x3a, 0xb7)};

// The four seeds are used in turn, so the remembered run cycles through four schemes rather than
// asking for one; the fifth iteration asks for the first seed again.
void colorSchemeCold(benchmark::State& state) {
    // Argument 0 builds light schemes and 1 builds dark ones; ArgName labels the argument "dark"
    // in the report.
    const Brightness brightness = state.range(0) ? Brightness::dark : Brightness::light;
    size_t i = 0;
    for (auto _ : state) {
        // The cache is cleared inside the timed loop, so every build starts from nothing and the
        // clear is counted in the time too.
        clearColorSchemeCache();
        benchmark::DoNotOptimize(colorSchemeFromSeed(kSeeds[i++ % std::size(kSeeds)], brightness));
    }
}
BENCHMARK(colorSchemeCold)->ArgName("dark")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void colorSchemeCached(benchmark::State& state) {
    const Brightness brightness = state.range(0) ? Brightness::dark : Brightness::light;
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(colorSchemeFromSeed(kSeeds[i++ % std::size(kSeeds)], brightness));
}
BENCHMARK(colorSchemeCached)->ArgName("dark")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
