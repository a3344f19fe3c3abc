#pragma once
// The arithmetic of the notifier's slide: where the panel stands, how many ticks a slide takes,
// and where the popup sits for a given distance out.

#include <cstdint>

#include "notify/MaskScan.h"

namespace ms {

// Nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2).
std::int32_t RoundHalfEven(double value);

enum TaskbarEdge : std::int32_t { EdgeLeft = 0, EdgeTop = 1, EdgeRight = 2, EdgeBottom = 3 };

struct TaskbarSide {
    std::int32_t edge = EdgeLeft;
    std::int32_t thickness = 0;
};

// A panel as tall as the screen stands at a side (left when it starts at x < 1), else at the
// top (y < 1) or the bottom; its thickness is its width or height accordingly.
TaskbarSide SideOfTaskbar(const PixelRect& taskbar, std::int32_t screenHeight);

// Ticks of one slide over `distance` pixels in `time` ms: the smaller of the distance and the
// time in ticks. Below 1 (a time under half a tick, or no distance) the slide must be done in
// one step instead of dividing by it.
std::int32_t SlideSteps(std::int32_t distance, std::int32_t time, std::int32_t interval);

// The moving value one tick further out (held at `limit`) or back (held at 0).
std::int32_t SlideOut(std::int32_t value, std::int32_t distance, std::int32_t steps,
                      std::int32_t limit);
std::int32_t SlideBack(std::int32_t value, std::int32_t distance, std::int32_t steps);

struct PixelPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Screen position of a W × H popup that has come `moving` pixels out of the panel's edge:
// bottom-left for a left panel, top-right for a top one, bottom-right otherwise.
PixelPoint PopupPosition(std::int32_t edge, std::int32_t moving, std::int32_t w, std::int32_t h,
                         std::int32_t screenWidth, std::int32_t screenHeight);

}  // namespace ms
