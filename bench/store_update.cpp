// One attribute update against a store of 10,000 controls, each watched by a mounted selection,
// next to applying the whole 10,000-control registration. The update should cost at least 100
// times less: it copies one record and wakes the selections of that control and its parent.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "state/store.h"
#include "state/store_selection.h"
#include "protocol/message.h"
#include "support/registration_response.h"

namespace {

constexpr int kRows = 2500;  // 10,000 controls

const std::string& registrationBytes() {
    static const std::string bytes = benchRegistrationResponse(kRows);
    return bytes;
}

AppAction decodeAction(MessageDecoder& decoder, std::string_view bytes) {
    auto message = decoder.decode(bytes);
    return *actionForMessage(std::move(message).value());
}

// Every control mounted: one selection each, as the widgets of a page would hold.
struct MountedPage {
    explicit MountedPage(Store& store) {
        for (const Control& control : store.state().controls) {
            selections.push_back(withControls(store, {control.id()}, [this](const auto&) { ++rebuilds; }));
        }
    }
    std::vector<std::unique_ptr<StoreSelection<ControlsViewModel>>> selections;
    int rebuilds = 0;
};

void BM_ApplyWholeRegistration(benchmark::State& state) {
    MessageDecoder decoder;
    Store store;
    MountedPage page(store);
    for (auto _ : state) {
        store.dispatch(decodeAction(decoder, registrationBytes()));
        // The new tree builds a view model for every control.
        for (const Control& control : store.state().controls) {
            benchmark::DoNotOptimize(ControlViewModel::fromStore(store, control.id()));
        }
    }
    state.counters["controls"] = double(store.state().controls.size());
}

void BM_ApplyOneUpdate(benchmark::State& state) {
    MessageDecoder decoder;
    Store store;
    store.dispatch(decodeAction(decoder, registrationBytes()));
    MountedPage page(store);
    const std::string updates[] = {
        R"({"action":"updateControlProps","payload":{"props":[{"i":"_t1234","value":"A"}]}})",
        R"({"action":"updateControlProps","payload":{"props":[{"i":"_t1234","value":"B"}]}})",
    };
    int i = 0;
    for (auto _ : state) {
        store.dispatch(decodeAction(decoder, updates[i++ & 1]));
    }
    state.counters["rebuilds/update"] =
        double(page.rebuilds) / double(std::max<int64_t>(1, state.iterations()));
}

}  // namespace

BENCHMARK(BM_ApplyWholeRegistration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOneUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
