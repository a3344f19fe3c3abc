#pragma once
// What the notifier reads from its two masks: the window's outline (every pixel that is not
// the transparent colour) and the text rectangle (the pixels of the marking colour).

#include <cstdint>
#include <vector>

#include "notify/Picture.h"

namespace ms {

// Pixel rectangle; right and bottom lie outside it.
struct PixelRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

// A region as disjoint rectangles: runs of one row, with rows whose runs are alike joined
// into bands, top to bottom and left to right.
using Region = std::vector<PixelRect>;

// The union of all pixels whose colour differs from `transparent`, built in one pass.
Region OutlineFromMask(const Picture& mask, std::uint32_t transparent);

// Scans row by row for pixels of `marking`: the first gives left and top, every later one
// raises right to its x and bottom to its y when they are larger. Right and bottom are never
// lowered; with no such pixel `rect` stays as it was. True when a pixel was found.
bool ScanTextRect(const Picture& mask, std::uint32_t marking, PixelRect& rect);

// Whether the point lies in the region.
bool RegionContains(const Region& region, int x, int y);
std::int64_t RegionArea(const Region& region);

}  // namespace ms
