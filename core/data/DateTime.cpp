#include "data/DateTime.h"

#include <cstdio>

namespace ms {
namespace {

constexpr std::int64_t kZeroDateOffset = 25569;  // days from 30.12.1899 to 01.01.1970

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 01.01.1970 of a proleptic Gregorian date (month 1–12).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
    return kDays[m - 1];
}

// Length of the run of character c at the start of p.
std::size_t RunLength(std::string_view p, std::size_t i) {
    std::size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i]) ++n;
    return n;
}

void AppendNumber(std::string& out, int value, int minDigits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", minDigits, value);
    out += buf;
}

unsigned char FoldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool StartsWithFolded(std::string_view text, std::size_t pos, std::string_view word) {
    if (word.empty() || pos + word.size() > text.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (FoldAscii(text[pos + k]) != FoldAscii(word[k])) return false;
    }
    return true;
}

}  // namespace

DateTime DateTime::FromCivil(std::int64_t year, std::int64_t month, std::int64_t day,
                             std::int64_t hour, std::int64_t minute, std::int64_t second) {
    year += FloorDiv(month - 1, 12);
    month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
    const std::int64_t days = DaysFromCivil(year, month, 1) + (day - 1) + kZeroDateOffset;
    return FromSeconds(days * 86400 + hour * 3600 + minute * 60 + second);
}

std::int64_t DateTime::DayNumber() const { return FloorDiv(secs_, 86400); }

CivilDateTime DateTime::ToCivil() const {
    CivilDateTime c;
    const std::int64_t days = DayNumber();
    CivilFromDays(days - kZeroDateOffset, c.year, c.month, c.day);
    const int sod = SecondOfDay();
    c.hour = sod / 3600;
    c.minute = sod / 60 % 60;
    c.second = sod % 60;
    // 30.12.1899 was a Saturday.
    c.dayOfWeek = static_cast<int>((days % 7 + 7 + 6) % 7);
    return c;
}

const DateNames& DateNames::English() {
    static const DateNames names = [] {
        DateNames n;
        const char* months[] = {"January",   "February", "March",    "April",
                                "May",       "June",     "July",     "August",
                                "September", "October",  "November", "December"};
        const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                              "Thursday", "Friday", "Saturday"};
        for (int i = 0; i < 12; ++i) {
            n.months[i] = months[i];
            n.monthsShort[i] = std::string(months[i]).substr(0, 3);
        }
        for (int i = 0; i < 7; ++i) {
            n.days[i] = days[i];
            n.daysShort[i] = std::string(days[i]).substr(0, 3);
        }
        return n;
    }();
    return names;
}

std::string FormatDateTime(DateTime value, std::string_view p, const DateNames& names) {
    const CivilDateTime c = value.ToCivil();
    std::string out;
    out.reserve(p.size() + 8);
    std::size_t i = 0;
    while (i < p.size()) {
        const char ch = p[i];
        if (ch == '\'') {
            std::size_t j = i + 1;
            if (j < p.size() && p[j] == '\'') {
                out.push_back('\'');
                i = j + 1;
                continue;
            }
            while (j < p.size() && p[j] != '\'') out.push_back(p[j++]);
            i = j + 1;
            continue;
        }
        const std::size_t n = RunLength(p, i);
        switch (ch) {
            case 'd':
                if (n <= 2)
                    AppendNumber(out, c.day, static_cast<int>(n));
                else
                    out += n == 3 ? names.daysShort[c.dayOfWeek] : names.days[c.dayOfWeek];
                break;
            case 'M':
                if (n <= 2)
                    AppendNumber(out, c.month, static_cast<int>(n));
                else
                    out += n == 3 ? names.monthsShort[c.month - 1] : names.months[c.month - 1];
                break;
            case 'y':
                if (n <= 2)
                    AppendNumber(out, c.year % 100, static_cast<int>(n));
                else
                    AppendNumber(out, c.year, 4);
                break;
            case 'h':
                AppendNumber(out, c.hour % 12 == 0 ? 12 : c.hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'H':
                AppendNumber(out, c.hour, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendNumber(out, c.minute, n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendNumber(out, c.second, n >= 2 ? 2 : 1);
                break;
            case 't': {
                const std::string& marker = c.hour < 12 ? names.am : names.pm;
                out += n == 1 ? marker.substr(0, 1) : marker;
                break;
            }
            default:
                out.append(n, ch);
                break;
        }
        i += n;
    }
    return out;
}

bool ParseDateTime(std::string_view text, std::string_view p, DateTime& out,
                   const DateNames& names) {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    int pm = -1;  // -1: no marker, 0: AM, 1: PM
    bool twelveHour = false;
    std::size_t t = 0;

    auto readNumber = [&](std::size_t maxDigits, int& value) {
        std::size_t k = 0;
        int v = 0;
        while (k < maxDigits && t + k < text.size() && text[t + k] >= '0' && text[t + k] <= '9') {
            v = v * 10 + (text[t + k] - '0');
            ++k;
        }
        if (k == 0) return false;
        t += k;
        value = v;
        return true;
    };
    auto readName = [&](const std::string* list, int count, int& index) {
        // Longest match first so that "June" is not taken as "Jun" leaving "e".
        std::size_t best = 0;
        for (int k = 0; k < count; ++k) {
            if (list[k].size() > best && StartsWithFolded(text, t, list[k])) {
                best = list[k].size();
                index = k;
            }
        }
        if (best == 0) return false;
        t += best;
        return true;
    };

    std::size_t i = 0;
    while (i < p.size()) {
        const char ch = p[i];
        if (ch == '\'') {
            std::size_t j = i + 1;
            if (j < p.size() && p[j] == '\'') {
                if (t >= text.size() || text[t] != '\'') return false;
                ++t;
                i = j + 1;
                continue;
            }
            while (j < p.size() && p[j] != '\'') {
                if (t >= text.size() || text[t] != p[j]) return false;
                ++t;
                ++j;
            }
            i = j + 1;
            continue;
        }
        const std::size_t n = RunLength(p, i);
        bool ok = true;
        switch (ch) {
            case 'd':
                if (n <= 2) {
                    ok = readNumber(2, day);
                } else {
                    int ignored = 0;
                    ok = readName(n == 3 ? names.daysShort : names.days, 7, ignored);
                }
                break;
            case 'M':
                if (n <= 2) {
                    ok = readNumber(2, month);
                } else {
                    int idx = 0;
                    ok = readName(n == 3 ? names.monthsShort : names.months, 12, idx);
                    month = idx + 1;
                }
                break;
            case 'y':
                if (n <= 2) {
                    ok = readNumber(2, year);
                    year += year < 30 ? 2000 : 1900;
                } else {
                    ok = readNumber(4, year);
                }
                break;
            case 'h':
                twelveHour = true;
                ok = readNumber(2, hour);
                break;
            case 'H':
                ok = readNumber(2, hour);
                break;
            case 'm':
                ok = readNumber(2, minute);
                break;
            case 's':
                ok = readNumber(2, second);
                break;
            case 't': {
                const std::string am = n == 1 ? names.am.substr(0, 1) : names.am;
                const std::string pmText = n == 1 ? names.pm.substr(0, 1) : names.pm;
                if (StartsWithFolded(text, t, am)) {
                    pm = 0;
                    t += am.size();
                } else if (StartsWithFolded(text, t, pmText)) {
                    pm = 1;
                    t += pmText.size();
                } else {
                    ok = false;
                }
                break;
            }
            default:
                for (std::size_t k = 0; k < n; ++k) {
                    if (t >= text.size() || text[t] != ch) return false;
                    ++t;
                }
                break;
        }
        if (!ok) return false;
        i += n;
    }
    if (t != text.size()) return false;
    if (month < 1 || month > 12 || year < 1 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    if (twelveHour) {
        if (hour < 1 || hour > 12) return false;
        if (pm >= 0) hour = hour % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    out = DateTime::FromCivil(year, month, day, hour, minute, second);
    return true;
}

}  // namespace ms
