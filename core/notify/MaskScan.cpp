#include "notify/MaskScan.h"

#include <algorithm>

namespace ms {

namespace {

struct Run {
    std::int32_t left, right;
    bool operator==(const Run&) const = default;
};

}  // namespace

Region OutlineFromMask(const Picture& mask, std::uint32_t transparent) {
    Region out;
    const int w = mask.Width();
    const int h = mask.Height();
    if (w <= 0 || h <= 0) return out;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    std::vector<Run> runs, bandRuns;
    std::int32_t bandTop = 0;
    auto closeBand = [&](std::int32_t bottom) {
        for (const Run& r : bandRuns) out.push_back({r.left, bandTop, r.right, bottom});
    };
    for (int y = 0; y < h; ++y) {
        mask.Row(y, row.data());
        runs.clear();
        int x = 0;
        while (x < w) {
            while (x < w && row[static_cast<std::size_t>(x)] == transparent) ++x;
            if (x == w) break;
            const int start = x;
            while (x < w && row[static_cast<std::size_t>(x)] != transparent) ++x;
            runs.push_back({start, x});
        }
        if (runs != bandRuns) {
            closeBand(y);
            bandRuns.swap(runs);
            bandTop = y;
        }
    }
    closeBand(h);
    return out;
}

bool ScanTextRect(const Picture& mask, std::uint32_t marking, PixelRect& rect) {
    const int w = mask.Width();
    const int h = mask.Height();
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    bool found = false;
    for (int y = 0; y < h; ++y) {
        mask.Row(y, row.data());
        for (int x = 0; x < w; ++x) {
            if (row[static_cast<std::size_t>(x)] != marking) continue;
            if (!found) {
                rect.left = x;
                rect.top = y;
                found = true;
            } else {
                if (x > rect.right) rect.right = x;
                if (y > rect.bottom) rect.bottom = y;
            }
        }
    }
    return found;
}

bool RegionContains(const Region& region, int x, int y) {
    return std::any_of(region.begin(), region.end(), [&](const PixelRect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

std::int64_t RegionArea(const Region& region) {
    std::int64_t a = 0;
    for (const auto& r : region)
        a += static_cast<std::int64_t>(r.right - r.left) * (r.bottom - r.top);
    return a;
}

}  // namespace ms
