#pragma once
// Decides when a long loop of the core hands control to the window's event pump: often enough
// that the window stays responsive, rarely enough that the loop does not notice. The loop reports
// its position every step; only every `Stride` positions is the clock read, and the pump runs
// when `Interval` has passed since the previous pump returned, so that even a slow pump leaves the
// loop that much time to work.

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/IEventPump.h"

namespace ms {

template <class Clock = std::chrono::steady_clock>
class EventPacer {
public:
    static constexpr std::int64_t kStride = 4096;
    static constexpr auto kInterval = std::chrono::milliseconds(5);

    // Without a pump every step costs one comparison.
    explicit EventPacer(IEventPump* pump) : pump_(pump) {
        if (pump_) {
            // A short loop is over before anything could need repainting; a long one lets the
            // events run at its first check already.
            nextCheck_ = kStride;
            lastRun_ = Clock::now() - kInterval;
        }
    }

    void Step(std::int64_t position) {
        if (position < nextCheck_) return;
        nextCheck_ = position + kStride;
        if (Clock::now() - lastRun_ < kInterval) return;
        pump_->ProcessEvents();
        lastRun_ = Clock::now();
    }

private:
    IEventPump* pump_;
    std::int64_t nextCheck_ = std::numeric_limits<std::int64_t>::max();
    typename Clock::time_point lastRun_{};
};

}  // namespace ms
