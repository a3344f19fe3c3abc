#include "data/modDateTime.h"

namespace ms {
namespace {

bool ReadDigits(std::string_view s, int& value) {
    if (s.empty()) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

}  // namespace

std::string GetUserLocaleInfo(const LocaleValues& locale, std::uint32_t lcType) {
    switch (lcType) {
        case LOCALE_SABBREVLANGNAME:
            return locale.languageAbbrev;
        case LOCALE_STIME:
            return locale.timeSeparator;
        case LOCALE_SSHORTDATE:
            return locale.shortDate;
        case LOCALE_STIMEFORMAT:
            return locale.timeFormat;
        default:
            return {};
    }
}

std::string GetUserLocaleInfoShort(const LocaleValues& locale, std::uint32_t lcType) {
    std::string value = GetUserLocaleInfo(locale, lcType);
    if (value.size() > 29) value.resize(29);
    return value;
}

bool IsDateDMY(std::string_view text) {
    return text.size() == 10 && text[2] == '.' && text[5] == '.';
}

DateTime ParseDateDMY(std::string_view text) {
    int day = 0, month = 0, year = 0;
    if (text.size() < 10 || !ReadDigits(text.substr(0, 2), day) ||
        !ReadDigits(text.substr(3, 2), month) || !ReadDigits(text.substr(6, 4), year)) {
        return DateTime();
    }
    return DateTime::FromCivil(year, month, day);
}

bool IsDateInFormat(std::string_view text, std::string_view format, const DateNames& names) {
    DateTime value;
    if (!ParseDateTime(text, format, value, names)) return false;
    return FormatDateTime(value, format, names) == text;
}

}  // namespace ms
