#pragma once
// The two comparisons the schedule and the reminders share.

#include <cstdint>

#include "data/DateTime.h"

namespace ms {

// Clock-minute boundaries from a to b, seconds dropped: 0 within the same minute whatever the
// seconds, positive when b lies in a later minute.
inline std::int64_t MinutesBetween(DateTime a, DateTime b) {
    auto minuteOf = [](DateTime t) {
        const std::int64_t s = t.Seconds();
        return s >= 0 ? s / 60 : -((-s + 59) / 60);
    };
    return minuteOf(b) - minuteOf(a);
}

// A time has entered when now is strictly later than it; at its very second it has not.
inline bool HasEntered(DateTime now, DateTime t) { return now > t; }

}  // namespace ms
