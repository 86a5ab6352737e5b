// Speed of the thermal-emission model beside its floor: a bare loop of one std::exp per grid point.
//   bench_model_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "model/Emission.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kHcOverK = 0.014387773538277204;  // [m*K]
constexpr double kComparisonTemperatures[] = {5700, 3045, 705, 373, 310, 273};

void TemperatureArgs(benchmark::internal::Benchmark* b) {
    for (int t : {273, 1000, 5700, 10000}) b->Arg(t);
}

// The floor: one std::exp per grid point of arguments a/lambda as a spectrum at that temperature has them
// (computed beforehand), the results stored as the spectrum's samples are.
void BM_ExpFloor(benchmark::State& state) {
    const double a = kHcOverK / static_cast<double>(state.range(0));
    std::vector<double> exponents;
    for (int nm : model::WavelengthGrid()) exponents.push_back(a / (nm * 1e-09));
    std::vector<double> out(exponents.size());
    for (auto _ : state) {
        for (size_t k = 0; k < exponents.size(); ++k) out[k] = std::exp(exponents[k]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * model::kGridPoints);
}
BENCHMARK(BM_ExpFloor)->Apply(TemperatureArgs);

void BM_FillSpectrum(benchmark::State& state) {
    const double temperatureK = static_cast<double>(state.range(0));
    std::vector<double> row(model::kSpectrumSize, 0.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::FillSpectrum(temperatureK, row));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * model::kGridPoints);
}
BENCHMARK(BM_FillSpectrum)->Apply(TemperatureArgs);

// What the window computes once at start-up: the six comparison objects' spectra, peaks, totals and bands.
void BM_SixComparisonSpectra(benchmark::State& state) {
    std::vector<std::vector<double>> rows(6, std::vector<double>(model::kSpectrumSize, 0.0));
    std::vector<model::BandRow> shares(6);
    const model::BandRow edges = model::DefaultBandEdges();
    for (auto _ : state) {
        for (int o = 0; o < 6; ++o) {
            const double t = kComparisonTemperatures[o];
            benchmark::DoNotOptimize(model::FillSpectrum(t, rows[o]));
            benchmark::DoNotOptimize(model::PeakWavelength(t));
            benchmark::DoNotOptimize(static_cast<std::int64_t>(model::TotalEmission(t)));
            model::BandPercentages(rows[o], edges, shares[o]);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SixComparisonSpectra);

void BM_BandPercentages(benchmark::State& state) {
    std::vector<double> row(model::kSpectrumSize, 0.0);
    model::FillSpectrum(5700, row);
    const model::BandRow edges = model::DefaultBandEdges();
    model::BandRow percent{};
    for (auto _ : state) {
        model::BandPercentages(row, edges, percent);
        benchmark::DoNotOptimize(percent.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BandPercentages);

}  // namespace

BENCHMARK_MAIN();
