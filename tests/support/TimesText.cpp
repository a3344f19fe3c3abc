#include "support/TimesText.h"

#include <cstdio>

namespace ms::test {

std::string DayLine(DateTime day, const std::array<std::string, 6>& times) {
    const CivilDateTime c = day.ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", c.day, c.month, c.year);
    std::string line = buf;
    for (const std::string& t : times) line += "\xA0   " + t;
    line += "\xA0\r\n";
    return line;
}

std::string DayLine(DateTime day, int firstMinuteOfDay, int stepMinutes) {
    std::array<std::string, 6> times;
    for (int k = 0; k < 6; ++k) {
        const int minute = (firstMinuteOfDay + k * stepMinutes) % 1440;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d %02d", minute / 60, minute % 60);
        times[static_cast<std::size_t>(k)] = buf;
    }
    return DayLine(day, times);
}

std::string MonthText(DateTime first, int days, const std::string& country,
                      const std::string& city) {
    std::string text = country + "\xA0\r\n" + city + "\xA0\r\n";
    for (int d = 0; d < days; ++d) text += DayLine(first.AddDays(d));
    text += "\r\n";
    return text;
}

std::string MonthText(DateTime first, int days, const std::array<std::string, 6>& times) {
    std::string text = "T\xDCRK\xDDYE\xA0\r\n\xDDSTANBUL\xA0\r\n";
    for (int d = 0; d < days; ++d) text += DayLine(first.AddDays(d), times);
    text += "\r\n";
    return text;
}

}  // namespace ms::test
