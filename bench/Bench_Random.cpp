#include "state/Random.h"

#include <benchmark/benchmark.h>

// The generator sits under every rule of the day step; keep it cheap.
static void BM_Random(benchmark::State& state)
{
    SeedRandom(1);
    for (auto _ : state) benchmark::DoNotOptimize(Random(100));
}
BENCHMARK(BM_Random);
