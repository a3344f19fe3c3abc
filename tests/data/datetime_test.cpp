#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/modDateTime.h"
#include "platform/LocaleValues.h"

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
    EXPECT_FALSE(ParseDateTime("01.01.2026x", "dd.MM.yyyy", out));
    EXPECT_FALSE(ParseDateTime("01/01/2026", "dd.MM.yyyy", out));
    EXPECT_FALSE(ParseDateTime("", "dd.MM.yyyy", out));
}

TEST(DateTime, IsDateInFormatWantsTheExactText) {
    EXPECT_TRUE(IsDateInFormat("01.01.2001", "dd.MM.yyyy"));
    EXPECT_FALSE(IsDateInFormat("1.1.2001", "dd.MM.yyyy"));    // reads, but writes back otherwise
    EXPECT_FALSE(IsDateInFormat("01/01/2001", "dd.MM.yyyy"));  // another separator
    EXPECT_FALSE(IsDateInFormat("30.02.2001", "dd.MM.yyyy"));
    EXPECT_TRUE(IsDateInFormat("1.01.2001", "d.MM.yyyy"));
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
