// A column of 2,500 rows of 4 leaves (10,000 leaves): a full layout of the page next to the
// relayout after one leaf changed. The relayout should not grow with the page: the leaf and
// its row are laid out again, nothing else.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "layout/flex_layout.h"
#include "layout/layout_owner.h"
#include "layout/sized_leaf.h"

namespace {

constexpr int kRows = 2500;
constexpr int kLeavesPerRow = 4;
const BoxConstraints kWindow = BoxConstraints::tight({1280, 800});

struct BenchPage {
    explicit BenchPage(LayoutOwner* owner) {
        FlexSettings columnSettings;
        columnSettings.direction = Axis::Vertical;
        columnSettings.crossAxisAlignment = CrossAxisAlignment::Stretch;
        columnSettings.spacing = 10;
        column.setSettings(columnSettings);
        if (owner != nullptr) {
            owner->setRoot(&column);
        }
        FlexSettings rowSettings;
        rowSettings.spacing = 10;
        rows.reserve(kRows);
        leaves.reserve(kRows * kLeavesPerRow);
        for (int r = 0; r < kRows; ++r) {
            auto row = std::make_unique<FlexLayout>();
            row->setSettings(rowSettings);
            column.insertChild(row.get());
            for (int l = 0; l < kLeavesPerRow; ++l) {
                auto leaf = std::make_unique<SizedLeaf>(QSizeF(60 + l * 10, 20 + l));
                // One expanding leaf per row, as a text filling the rest of a list tile.
                leaf->setFlexData({l == 1 ? 1 : 0, FlexFit::Tight});
                row->insertChild(leaf.get());
                leaves.push_back(std::move(leaf));
            }
            rows.push_back(std::move(row));
        }
        column.layout(kWindow);
    }

    quint64 totalPasses() const {
        quint64 total = column.layoutPasses();
        for (const auto& row : rows) {
            total += row->layoutPasses();
        }
        for (const auto& leaf : leaves) {
            total += leaf->layoutPasses();
        }
        return total;
    }

    FlexLayout column;
    std::vector<std::unique_ptr<FlexLayout>> rows;
    std::vector<std::unique_ptr<SizedLeaf>> leaves;
};

// Every node laid out: each leaf is marked (as after a theme change) and the page relaid.
void BM_FullLayout(benchmark::State& state) {
    BenchPage page(nullptr);
    const quint64 before = page.totalPasses();
    for (auto _ : state) {
        for (const auto& leaf : page.leaves) {
            leaf->markNeedsLayout();
        }
        benchmark::DoNotOptimize(page.column.layout(kWindow));
    }
    state.counters["nodes_laid_out"] = benchmark::Counter(
        static_cast<double>(page.totalPasses() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMillisecond);

// One leaf in the middle of the page changes its width; the owner relays what that affects.
void BM_OneDirtyLeaf(benchmark::State& state) {
    LayoutOwner owner;
    BenchPage page(&owner);
    SizedLeaf& leaf = *page.leaves[(kRows / 2) * kLeavesPerRow];
    const quint64 before = page.totalPasses();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        leaf.setPreferredSize({wide ? 90.0 : 60.0, 20});
        owner.flush();
    }
    state.counters["nodes_laid_out"] = benchmark::Counter(
        static_cast<double>(page.totalPasses() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneDirtyLeaf)->Unit(benchmark::kMicrosecond);

// One leaf grows taller: its row grows, so the column places its 2,500 rows again, but lays
// out none of the others.
void BM_OneTallerLeaf(benchmark::State& state) {
    LayoutOwner owner;
    BenchPage page(&owner);
    SizedLeaf& leaf = *page.leaves[(kRows / 2) * kLeavesPerRow];
    const quint64 before = page.totalPasses();
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        leaf.setPreferredSize({60, tall ? 40.0 : 20.0});
        owner.flush();
    }
    state.counters["nodes_laid_out"] = benchmark::Counter(
        static_cast<double>(page.totalPasses() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneTallerLeaf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
