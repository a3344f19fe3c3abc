#pragma once
// Locale queries and the dd.mm.yyyy dates of the times text.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/DateTime.h"
#include "platform/LocaleValues.h"

namespace ms {

// The locale values the program asks for, by their Windows numbers.
inline constexpr std::uint32_t LOCALE_SABBREVLANGNAME = 0x3;
inline constexpr std::uint32_t LOCALE_STIME = 0x1E;
inline constexpr std::uint32_t LOCALE_SSHORTDATE = 0x1F;
inline constexpr std::uint32_t LOCALE_STIMEFORMAT = 0x1003;

// The value, or the empty text for a value the program never asks for.
std::string GetUserLocaleInfo(const LocaleValues& locale, std::uint32_t lcType);
// The same, for values of at most 29 characters (longer ones are cut there).
std::string GetUserLocaleInfoShort(const LocaleValues& locale, std::uint32_t lcType);

// True exactly when Text has 10 characters with "." as the 3rd and the 6th.
bool IsDateDMY(std::string_view text);

// Day, month and year of a dd.mm.yyyy text, out-of-range values rolling over (31.04.2009 is
// 1 May 2009). A field that is not a number gives the zero date.
DateTime ParseDateDMY(std::string_view text);

// True when Text reads as a date in Format and writing that date with Format gives Text back.
bool IsDateInFormat(std::string_view text, std::string_view format,
                    const DateNames& names = DateNames::English());

// Today's date, time part zero. Taken from the clock's own fields so that no locale pattern
// (a two-digit year, say) can turn it into another day.
inline DateTime TodayOf(DateTime now) { return now.Date(); }

}  // namespace ms
