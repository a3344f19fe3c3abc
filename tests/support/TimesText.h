#pragma once
// Builds plain times texts in the layout the monthly download writes.

#include <array>
#include <string>

#include "data/DateTime.h"

namespace ms::test {

// One day line: "dd.mm.yyyy" then six times "hh mm", each field ended by 0xA0, three blanks
// between fields, the line ended by 0xA0 CR LF. Times start at 05:32 and step by `stepMinutes`.
std::string DayLine(DateTime day, int firstMinuteOfDay = 5 * 60 + 32, int stepMinutes = 127);
// The same with the six times given as "hh mm" texts.
std::string DayLine(DateTime day, const std::array<std::string, 6>& times);

// Country and city lines, `days` day lines from `first`, and the closing CR LF.
std::string MonthText(DateTime first, int days, const std::string& country = "T\xDCRK\xDDYE",
                      const std::string& city = "\xDDSTANBUL");
// The same with every day at the given times.
std::string MonthText(DateTime first, int days, const std::array<std::string, 6>& times);

}  // namespace ms::test
