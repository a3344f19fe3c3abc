#pragma once
// Wall-clock moments of one time zone turned into real time. The month table and the clock
// speak wall-clock time, and a prayer time enters at its wall-clock moment; but the time left
// to it is real time, which differs from the plain difference of two wall-clock values when a
// daylight-saving change lies between them.

#include <QTimeZone>
#include <cstdint>
#include <string_view>

#include "data/DateTime.h"

namespace ms {

class SaatDilimi {
public:
    // The system's zone, read the way SystemClock reads the local time.
    SaatDilimi() = default;
    // A zone by its IANA name ("Europe/Berlin") or a POSIX rule; an unknown one is UTC.
    explicit SaatDilimi(std::string_view id);

    // Seconds since 1970-01-01 00:00 UTC of a wall-clock moment. A moment the clock skips (in
    // the hour a spring change jumps over) is counted on the offset before the change; a moment
    // the clock shows twice (in the hour an autumn change repeats) is taken at its first
    // occurrence, since the wall-clock value alone cannot tell the two apart.
    std::int64_t UtcSaniye(DateTime wall) const;
    // Real seconds from `from` to `to`; negative when `to` comes first.
    std::int64_t GecenSaniye(DateTime from, DateTime to) const {
        return UtcSaniye(to) - UtcSaniye(from);
    }

private:
    // The zone's offset from UTC, in seconds, at an instant.
    std::int64_t Fark(std::int64_t utc) const;

    bool sistem_ = true;
    QTimeZone tz_;
};

}  // namespace ms
