#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "Comparison.h"
#include "engine/rx/ReactiveProperty.h"

namespace {

// The work both subscribers do: fold the value into a sum the optimiser must keep.
void Accumulate(long& sum, int value) {
  sum += value;
  benchmark::DoNotOptimize(sum);
}

// Baseline: the same work reached through a plain std::function call.
void BM_Baseline_StdFunctionCall(benchmark::State& state) {
  long sum = 0;
  const std::function<void(int)> handler = [&sum](int value) { Accumulate(sum, value); };
  int value = 0;
  for (auto _ : state) {
    value ^= 1;  // alternate as the property benchmark must, so both loops do the same bookkeeping
    benchmark::DoNotOptimize(value);
    handler(value);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Baseline_StdFunctionCall);

// ReactiveProperty<int>::SetValue with one subscriber, alternating values so every call notifies.
void BM_ReactivePropertyNotify(benchmark::State& state) {
  long sum = 0;
  auto property = std::make_shared<engine::rx::ReactiveProperty<int>>(0);
  property->Subscribe([&sum](int value) { Accumulate(sum, value); });
  int value = 0;
  for (auto _ : state) {
    value ^= 1;
    benchmark::DoNotOptimize(value);
    property->SetValue(value);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReactivePropertyNotify);

BENCH_COMPARE(BM_ReactivePropertyNotify, BM_Baseline_StdFunctionCall, 3.0);

}  // namespace
