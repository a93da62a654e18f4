/*
 * Times the number-text core with Google Benchmark: one full recalculation per reference run, plus
 * single reads and formats of fixed sample texts and values.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "calc/number_text.hpp"
#include "calc/recalculate.hpp"
#include "tests/support/reference_runs.hpp"

namespace {

void BM_Recalculate(benchmark::State& state) {
  // state.range(0) is the run's index; the DenseRange below registers one case for each reference
  // run, from 0 to size - 1.
  const auto& run = calc::testing::kReferenceRuns[static_cast<std::size_t>(state.range(0))];
  calc::testing::NamedInputSheet sheet(run.inputs);
  for (auto _ : state) {
    calc::Recalculate(sheet);
    // Consuming the result texts keeps the optimiser from dropping the recalculation as unused.
    benchmark::DoNotOptimize(sheet.ResultTexts());
  }
}
BENCHMARK(BM_Recalculate)
    ->DenseRange(0, static_cast<int>(calc::testing::kReferenceRuns.size()) - 1);

void BM_ReadInput(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc::ReadInput("147.5"));
  }
}
BENCHMARK(BM_ReadInput);

void BM_FormatFixed4(benchmark::State& state) {
  double value = 2.574434;
  for (auto _ : state) {
    // Passing the value through DoNotOptimize on each pass keeps the compiler from treating it as
    // a constant and folding the format away.
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(calc::FormatFixed4(value));
  }
}
BENCHMARK(BM_FormatFixed4);

void BM_FormatGeneral(benchmark::State& state) {
  double value = 14.633333333333335;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(calc::FormatGeneral(value));
  }
}
BENCHMARK(BM_FormatGeneral);

void BM_ReadDisplayed(benchmark::State& state) {
  const std::string text = "0.1920";
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc::ReadDisplayed(text));
  }
}
BENCHMARK(BM_ReadDisplayed);

}  // namespace

BENCHMARK_MAIN();
