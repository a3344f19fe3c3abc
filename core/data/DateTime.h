#pragma once
// A local wall-clock moment to the second. The zero value is 30 December 1899 00:00:00, the
// "zero date" that never equals a real day of a month table.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ms {

struct CivilDateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 6;  // 0 = Sunday
};

class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromSeconds(std::int64_t s) {
        DateTime d;
        d.secs_ = s;
        return d;
    }
    // Out-of-range fields roll over as in calendar arithmetic: day 32 of January is 1 February,
    // month 13 is January of the next year, second 60 is the next minute.
    static DateTime FromCivil(std::int64_t year, std::int64_t month, std::int64_t day,
                              std::int64_t hour = 0, std::int64_t minute = 0,
                              std::int64_t second = 0);

    constexpr std::int64_t Seconds() const { return secs_; }
    // Whole days since the zero date (floored).
    std::int64_t DayNumber() const;
    DateTime Date() const { return FromSeconds(DayNumber() * 86400); }
    int SecondOfDay() const { return static_cast<int>(secs_ - DayNumber() * 86400); }
    CivilDateTime ToCivil() const;
    constexpr bool IsZero() const { return secs_ == 0; }

    DateTime AddSeconds(std::int64_t s) const { return FromSeconds(secs_ + s); }
    DateTime AddMinutes(std::int64_t m) const { return FromSeconds(secs_ + m * 60); }
    DateTime AddDays(std::int64_t d) const { return FromSeconds(secs_ + d * 86400); }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t secs_ = 0;
};

// Names used by the "MMM", "MMMM", "ddd", "dddd" and "tt" parts of a pattern, Windows-1254 bytes.
struct DateNames {
    std::string months[12];
    std::string monthsShort[12];
    std::string days[7];  // Sunday first
    std::string daysShort[7];
    std::string am = "AM", pm = "PM";
    static const DateNames& English();
};

// Formats with a Windows-style locale pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh (12-hour), H HH (24-hour), m mm, s ss, t tt, 'quoted text'; anything else is literal.
std::string FormatDateTime(DateTime value, std::string_view pattern,
                           const DateNames& names = DateNames::English());

// Reads a text written with `pattern`; false when it does not fit the pattern or names an
// impossible date or time. Parts of the pattern the text does not set default to 30.12.1899
// 00:00:00; a two-digit year is taken as 1930–2029.
bool ParseDateTime(std::string_view text, std::string_view pattern, DateTime& out,
                   const DateNames& names = DateNames::English());

}  // namespace ms
