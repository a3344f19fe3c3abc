#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/modDateTime.h"
#include "platform/LocaleValues.h"
#include "platform/SaatDilimi.h"

namespace ms {
namespace {

TEST(DateTime, ZeroDateAndCivilRoundTrip) {
    const CivilDateTime zero = DateTime().ToCivil();
    EXPECT_EQ(zero.year, 1899);
    EXPECT_EQ(zero.month, 12);
    EXPECT_EQ(zero.day, 30);
    for (std::int64_t day = -800000; day < 800000; day += 997) {
        const DateTime d = DateTime::FromSeconds(day * 86400 + 3723);
        const CivilDateTime c = d.ToCivil();
        EXPECT_EQ(DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second), d);
    }
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 12).ToCivil().dayOfWeek, 6);  // a Saturday
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 31, 23, 59, 60), DateTime::FromCivil(2027, 1, 1));
}

struct FormatCase {
    std::string pattern;
    std::string expected;
};

TEST(DateTime, FormatsWindowsPatterns) {
    const DateTime t = DateTime::FromCivil(2026, 3, 7, 17, 5, 9);
    const std::vector<FormatCase> cases = {
        {"dd.MM.yyyy", "07.03.2026"},
        {"d.M.yy", "7.3.26"},
        {"M/d/yyyy", "3/7/2026"},
        {"HH:mm:ss", "17:05:09"},
        {"h:mm:ss tt", "5:05:09 PM"},
        {"H.mm", "17.05"},
        {"d MMM yyyy", "7 Mar 2026"},
        {"dddd, MMMM d", "Saturday, March 7"},
        {"'Saat' HH", "Saat 17"},
        {"yyyy-MM-dd", "2026-03-07"},
        {"hh t", "05 P"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(t, c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(FormatDateTime(DateTime::FromCivil(2026, 1, 1, 0, 0, 0), "h:mm tt"), "12:00 AM");
}

TEST(DateTime, ParsesWhatItFormats) {
    const DateTime t = DateTime::FromCivil(2026, 12, 12, 18, 3, 0);
    for (const char* p :
         {"dd.MM.yyyy HH:mm:ss", "M/d/yyyy h:mm:ss tt", "d MMM yyyy", "yyyy-MM-dd"}) {
        DateTime back;
        ASSERT_TRUE(ParseDateTime(FormatDateTime(t, p), p, back)) << p;
        EXPECT_EQ(FormatDateTime(back, p), FormatDateTime(t, p)) << p;
    }
    DateTime out;
    EXPECT_FALSE(ParseDateTime("31.02.2026", "dd.MM.yyyy", out));
    // Leap years: every fourth, but not a century unless it divides by 400.
    for (const char* day : {"29.02.2000", "29.02.2024", "29.02.1600"}) {
        EXPECT_TRUE(ParseDateTime(day, "dd.MM.yyyy", out)) << day;
        EXPECT_EQ(FormatDateTime(out, "dd.MM.yyyy"), day);
        EXPECT_TRUE(IsDateInFormat(day, "dd.MM.yyyy")) << day;
    }
    for (const char* day : {"29.02.1900", "29.02.2100", "29.02.2026"}) {
        EXPECT_FALSE(ParseDateTime(day, "dd.MM.yyyy", out)) << day;
        EXPECT_FALSE(IsDateInFormat(day, "dd.MM.yyyy")) << day;
    }
    EXPECT_FALSE(ParseDateTime("01.01.2026x", "dd.MM.yyyy", out));
    EXPECT_FALSE(ParseDateTime("01/01/2026", "dd.MM.yyyy", out));
    EXPECT_FALSE(ParseDateTime("", "dd.MM.yyyy", out));
}

// The day lines' dates roll over out-of-range days as calendar arithmetic does, with the same
// leap-year rule: 29.02.2000 is a day, 29.02.1900 is 1 March.
TEST(DateTime, DayLineDatesFollowTheGregorianCalendar) {
    struct Case {
        const char* text;
        int year, month, day;
    };
    const std::vector<Case> cases = {
        {"29.02.2000", 2000, 2, 29}, {"29.02.1900", 1900, 3, 1},  {"29.02.2100", 2100, 3, 1},
        {"29.02.2024", 2024, 2, 29}, {"29.02.2026", 2026, 3, 1},  {"31.04.2009", 2009, 5, 1},
        {"01.03.2000", 2000, 3, 1},  {"00.03.2000", 2000, 2, 29}, {"00.03.1900", 1900, 2, 28},
    };
    for (const auto& c : cases) {
        const CivilDateTime got = ParseDateDMY(c.text).ToCivil();
        EXPECT_EQ(got.year, c.year) << c.text;
        EXPECT_EQ(got.month, c.month) << c.text;
        EXPECT_EQ(got.day, c.day) << c.text;
    }
    // 1 March minus 28 February: two days in a leap year, one in a century that is not one.
    EXPECT_EQ(ParseDateDMY("01.03.2000").DayNumber() - ParseDateDMY("28.02.2000").DayNumber(), 2);
    EXPECT_EQ(ParseDateDMY("01.03.1900").DayNumber() - ParseDateDMY("28.02.1900").DayNumber(), 1);
    // The zero date is 30.12.1899 and 1 January 1970 lies 25,569 days after it.
    EXPECT_EQ(ParseDateDMY("01.01.1970").DayNumber(), 25569);
}

TEST(DateTime, IsDateInFormatWantsTheExactText) {
    EXPECT_TRUE(IsDateInFormat("01.01.2001", "dd.MM.yyyy"));
    EXPECT_FALSE(IsDateInFormat("1.1.2001", "dd.MM.yyyy"));    // reads, but writes back otherwise
    EXPECT_FALSE(IsDateInFormat("01/01/2001", "dd.MM.yyyy"));  // another separator
    EXPECT_FALSE(IsDateInFormat("30.02.2001", "dd.MM.yyyy"));
    EXPECT_TRUE(IsDateInFormat("1.01.2001", "d.MM.yyyy"));
}

// Wall-clock moments in real time, across the two changes of a year in Berlin (29 March and
// 25 October 2026), by zone name, by POSIX rule and as the system's zone.
TEST(SaatDilimi, WallClockMomentsInRealTime) {
    const auto at = [](int mo, int d, int h, int mi) {
        return DateTime::FromCivil(2026, mo, d, h, mi);
    };
    struct Case {
        const char* name;
        DateTime wall;
        std::int64_t utc;
    };
    const std::vector<Case> cases = {
        {"winter time", at(3, 29, 1, 30), 1774744200},
        {"skipped hour: on the offset before", at(3, 29, 2, 30), 1774747800},
        {"summer time", at(3, 29, 3, 30), 1774747800},
        {"summer time, autumn night", at(10, 25, 1, 30), 1792884600},
        {"repeated hour: its first occurrence", at(10, 25, 2, 30), 1792888200},
        {"winter time again", at(10, 25, 3, 30), 1792895400},
    };
    const SaatDilimi berlin("Europe/Berlin");
    const SaatDilimi rule("CET-1CEST,M3.5.0,M10.5.0/3");
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const SaatDilimi sistem;
    for (const auto& c : cases) {
        EXPECT_EQ(berlin.UtcSaniye(c.wall), c.utc) << c.name;
        EXPECT_EQ(rule.UtcSaniye(c.wall), c.utc) << c.name;
        EXPECT_EQ(sistem.UtcSaniye(c.wall), c.utc) << c.name;
    }
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(berlin.GecenSaniye(at(3, 29, 1, 30), at(3, 29, 5, 58)), 3 * 3600 + 28 * 60);
    EXPECT_EQ(berlin.GecenSaniye(at(3, 29, 5, 58), at(3, 29, 1, 30)), -(3 * 3600 + 28 * 60));
    const SaatDilimi bilinmeyen("Nowhere/Else");  // taken as UTC
    EXPECT_EQ(bilinmeyen.UtcSaniye(DateTime::FromCivil(1970, 1, 2)), 86400);
}

struct LocaleCase {
    const char* name;
    const char* shortDate;
    const char* timeFormat;
    const char* separator;
    const char* language;
};

TEST(Locale, WindowsStylePatternsFromTheDesktopLocale) {
    const std::vector<LocaleCase> cases = {
        {"tr_TR", "d.MM.yyyy", "HH:mm:ss", ":", "TRK"},
        {"de_DE", "dd.MM.yyyy", "HH:mm:ss", ":", "DEU"},
        {"en_US", "M/d/yyyy", "h:mm:ss tt", ":", "ENU"},
        {"C", "d MMM yyyy", "HH:mm:ss", ":", "ENU"},
        {"fi_FI", "d.M.yyyy", "H.mm.ss", ".", "FIN"},
    };
    for (const auto& c : cases) {
        const LocaleValues v = LocaleValues::FromQLocale(QLocale(QString::fromLatin1(c.name)));
        EXPECT_EQ(v.shortDate, c.shortDate) << c.name;
        EXPECT_EQ(v.timeFormat, c.timeFormat) << c.name;
        EXPECT_EQ(v.timeSeparator, c.separator) << c.name;
        EXPECT_EQ(v.languageAbbrev, c.language) << c.name;
    }
}

// Today's date, written with the user's pattern and read back, is still today in 2026, not 1926.
TEST(Locale, TodaySurvivesTheShortDatePattern) {
    const DateTime now = DateTime::FromCivil(2026, 12, 12, 23, 59, 59);
    for (const char* name : {"tr_TR", "de_DE", "en_US", "C", "ko_KR", "ja_JP"}) {
        const LocaleValues v = LocaleValues::FromQLocale(QLocale(QString::fromLatin1(name)));
        const std::string text = FormatDateTime(now, v.shortDate, v.names);
        DateTime back;
        ASSERT_TRUE(ParseDateTime(text, v.shortDate, back, v.names)) << name << " " << text;
        EXPECT_EQ(back, TodayOf(now)) << name << " " << text;
        EXPECT_TRUE(IsDateInFormat(text, v.shortDate, v.names)) << name;
    }
}

}  // namespace
}  // namespace ms
