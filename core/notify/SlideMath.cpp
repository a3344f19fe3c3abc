/*
 * Pure arithmetic for the slide: rounding with halves to even, the panel's side from its
 * rectangle, the tick count and per-tick movement of a slide, and the popup's screen position for
 * a given distance out.
 */
#include "notify/SlideMath.h"

#include <algorithm>
#include <cmath>

namespace ms {

std::int32_t RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    double r = lower;
    // An odd floor rounds a half up: 3.5 → 4, 2.5 stays 2, and −2.5 has floor −3, so fmod gives −1
    // and the result is −2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) r = lower + 1.0;
    return static_cast<std::int32_t>(r);
}

TaskbarSide SideOfTaskbar(const PixelRect& taskbar, std::int32_t screenHeight) {
    const std::int32_t height = taskbar.bottom - taskbar.top;
    if (height >= screenHeight)
        return {taskbar.left < 1 ? EdgeLeft : EdgeRight, taskbar.right - taskbar.left};
    return {taskbar.top < 1 ? EdgeTop : EdgeBottom, height};
}

std::int32_t SlideSteps(std::int32_t distance, std::int32_t time, std::int32_t interval) {
    if (interval <= 0) return 0;
    // With distance 40, time 500 and interval 10, time gives 50 ticks and the result is 40, so no
    // tick moves under one pixel.
    return std::min(distance, RoundHalfEven(static_cast<double>(time) / interval));
}

std::int32_t SlideOut(std::int32_t value, std::int32_t distance, std::int32_t steps,
                      std::int32_t limit) {
    if (steps < 1) return limit;
    // Each tick adds distance/steps; 40 over 40 steps adds 1 per tick until the limit is reached.
    return std::min(limit, RoundHalfEven(value + static_cast<double>(distance) / steps));
}

std::int32_t SlideBack(std::int32_t value, std::int32_t distance, std::int32_t steps) {
    if (steps < 1) return 0;
    return std::max(0, RoundHalfEven(value - static_cast<double>(distance) / steps));
}

PixelPoint PopupPosition(std::int32_t edge, std::int32_t moving, std::int32_t w, std::int32_t h,
                         std::int32_t screenWidth, std::int32_t screenHeight) {
    switch (edge) {
        case EdgeLeft:
            return {moving - w, screenHeight - h};
        case EdgeTop:
            return {screenWidth - w, moving - h};
        case EdgeRight:
            return {screenWidth - moving, screenHeight - h};
        default:
            // Any edge value other than 0–2 is placed as for the bottom edge.
            return {screenWidth - w, screenHeight - moving};
    }
}

}  // namespace ms
