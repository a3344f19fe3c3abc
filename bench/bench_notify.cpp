// The popup builds its outline from the mask on every Show; it has to stay well under a frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "notify/MaskScan.h"
#include "notify/Picture.h"

namespace {

// A popup face like the program's own: a tab on the left, a body with rounded corners,
// magenta outside.
ms::MemoryPicture Face() {
    ms::MemoryPicture m(300, 100, ms::kMagenta);
    auto rounded = [&](int l, int t, int r, int b, int radius) {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) {
                const int cx = x < l + radius ? l + radius : (x >= r - radius ? r - radius - 1 : x);
                const int cy = y < t + radius ? t + radius : (y >= b - radius ? b - radius - 1 : y);
                if (std::hypot(x - cx, y - cy) <= radius) m.Set(x, y, ms::RGB(10, 80, 60 + x % 40));
            }
    };
    rounded(0, 0, 150, 40, 8);
    rounded(0, 30, 300, 100, 10);
    return m;
}

void BM_OutlineFromMask300x100(benchmark::State& state) {
    const ms::MemoryPicture mask = Face();
    for (auto _ : state) {
        ms::Region r = ms::OutlineFromMask(mask, ms::kMagenta);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_OutlineFromMask300x100)->Unit(benchmark::kMicrosecond);

void BM_ScanTextRect300x100(benchmark::State& state) {
    ms::MemoryPicture mask(300, 100, 0);
    mask.Fill(20, 56, 271, 95, ms::kMagenta);
    for (auto _ : state) {
        ms::PixelRect r;
        benchmark::DoNotOptimize(ms::ScanTextRect(mask, ms::kMagenta, r));
    }
}
BENCHMARK(BM_ScanTextRect300x100)->Unit(benchmark::kMicrosecond);

}  // namespace
