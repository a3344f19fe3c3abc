// How long computing the times takes: a month and a year for a place, each from scratch (the
// year's summer rule and the zone's transitions included), in Türkiye and in the north where
// the summer rule applies.

#include <benchmark/benchmark.h>

#include "hesap/AyMetni.h"
#include "hesap/VakitHesabi.h"

namespace ms {
namespace {

const HesapYeri kIstanbul{41.014, 28.9731, QTimeZone("Europe/Istanbul")};
const HesapYeri kHamburg{53.56, 10.0144, QTimeZone("Europe/Berlin")};

void BM_Ay(benchmark::State& state, const HesapYeri& yer, int ay) {
    for (auto _ : state) {
        const VakitHesabi hesap(yer);
        benchmark::DoNotOptimize(hesap.Ay(2026, ay));
    }
}
BENCHMARK_CAPTURE(BM_Ay, Istanbul_March, kIstanbul, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Ay, Hamburg_June, kHamburg, 6)->Unit(benchmark::kMicrosecond);
// April hands over to the summer rule: the search for the hand-over's first day comes with it.
BENCHMARK_CAPTURE(BM_Ay, Hamburg_April, kHamburg, 4)->Unit(benchmark::kMicrosecond);

void BM_Yil(benchmark::State& state, const HesapYeri& yer) {
    for (auto _ : state) {
        const VakitHesabi hesap(yer);
        benchmark::DoNotOptimize(hesap.Gunler(2026, 1, 1, 365));
    }
}
BENCHMARK_CAPTURE(BM_Yil, Istanbul, kIstanbul)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Yil, Hamburg, kHamburg)->Unit(benchmark::kMicrosecond);

// The month as the program writes it: computed and turned into the times file's text.
void BM_AyMetni(benchmark::State& state) {
    for (auto _ : state) {
        const VakitHesabi hesap(kIstanbul);
        benchmark::DoNotOptimize(AyMetni("T\xDCRK\xDDYE", "\xDDSTANBUL", hesap.Ay(2026, 3)));
    }
}
BENCHMARK(BM_AyMetni)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ms
