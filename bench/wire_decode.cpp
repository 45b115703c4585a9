// Decoding a "registerWebClient" response that carries a whole tree of 10,000 controls, next to
// a bare simdjson parse of the same bytes. Decoding should stay within three times the parse.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>

#include "protocol/message.h"
#include "support/registration_response.h"

namespace {

constexpr int rowCount = 2500;  // a row with a text, a text field and a button: 10,000 controls

const std::string& responseBytes() {
    static const std::string bytes = benchRegistrationResponse(rowCount);
    return bytes;
}

void BM_BareSimdjsonParse(benchmark::State& state) {
    const std::string& bytes = responseBytes();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes.data(), bytes.size()).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("parse failed");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_DecodeRegistrationResponse(benchmark::State& state) {
    const std::string& bytes = responseBytes();
    MessageDecoder decoder;
    for (auto _ : state) {
        auto message = decoder.decode(std::string_view(bytes));
        if (!message.ok()) {
            state.SkipWithError("decode failed");
            return;
        }
        benchmark::DoNotOptimize(message);
        // Freeing the previous tree is the store's cost, not decoding's.
        state.PauseTiming();
        message = DecodeError();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["controls"] = rowCount * 4 + 1;
    state.counters["kilobytes"] = double(bytes.size()) / 1000;
}

}  // namespace

BENCHMARK(BM_BareSimdjsonParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRegistrationResponse)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
