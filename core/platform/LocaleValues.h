#pragma once
// The user's locale as the program asks for it: Windows-style patterns (M month, m minute,
// H 24-hour, h 12-hour, tt marker), Windows-1254 bytes.

#include <QLocale>
#include <string>

#include "data/DateTime.h"

namespace ms {

struct LocaleValues {
    std::string shortDate = "dd.MM.yyyy";  // always with a four-digit year
    std::string timeFormat = "HH:mm:ss";   // with seconds, without a time zone
    std::string timeSeparator = ":";
    std::string languageAbbrev = "TRK";  // three letters, "TRK" on a Turkish system
    DateNames names = DateNames::English();

    // The values of `locale`, turned into the forms above.
    static LocaleValues FromQLocale(const QLocale& locale);
    // The locale the user runs the program in (LC_ALL, LC_TIME, LANG).
    static LocaleValues System();
};

}  // namespace ms
