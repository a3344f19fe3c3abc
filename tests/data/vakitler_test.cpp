#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "data/VakitVerileri.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "support/FakeMessageBox.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms {
namespace {

const std::string kNbspCrLf = "\xA0\r\n";

class MonthTableTest : public ::testing::Test {
protected:
    MonthTableTest() : metinler(OrtakMetinler::FromLocale(locale)) {}

    VakitVerileri Make() { return VakitVerileri(form, messages, metinler, locale, dir.path()); }

    test::TempDir dir;
    LocaleValues locale;  // Turkish defaults: dd.MM.yyyy, HH:mm:ss, ":"
    OrtakMetinler metinler;
    frmMainState form;
    test::FakeMessageBox messages;
};

TEST_F(MonthTableTest, RowsFollowTheLinesOfTheText) {
    const DateTime d1 = DateTime::FromCivil(2026, 12, 1);
    const DateTime d3 = DateTime::FromCivil(2026, 12, 3);
    const std::string text = ansi("TÜRKİYE") + kNbspCrLf + ansi("İSTANBUL") + kNbspCrLf +
                             test::DayLine(d1) + "Tarih\xA0   " + ansi("İmsak") + kNbspCrLf +
                             test::DayLine(d3) + "son satir" + kNbspCrLf + "\r\n";
    VakitVerileri v = Make();
    v.VakitleriOku(text);
    ASSERT_EQ(v.Tablo.size(), 3u);  // trailing lines that are not days add no rows
    EXPECT_EQ(v.Tablo[0].Tarih, d1);
    EXPECT_EQ(v.Tablo[1], VakitSatiri{});
    EXPECT_EQ(v.Tablo[2].Tarih, d3);
    EXPECT_EQ(v.Tablo[0].Vakit[0], DateTime::FromCivil(2026, 12, 1, 5, 32));
    EXPECT_EQ(v.Tablo[2].Vakit[5], DateTime::FromCivil(2026, 12, 3, 16, 7));
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("TÜRKİYE/İSTANBUL icin namaz vakitleri bilgisayarinizdan yüklendi."));
}

TEST_F(MonthTableTest, TimeFieldsWithBlankOrSeparatorAndDamagedLines) {
    const std::string head = "X" + kNbspCrLf + "Y" + kNbspCrLf;
    struct Case {
        std::string line;
        bool timesRead;
    };
    const std::vector<Case> cases = {
        {"01.12.2026\xA0   05 32\xA0   07:01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   18 05",
         true},
        {"01.12.2026\xA0   05:32\xA0   07 01\xA0   12:00\xA0   14:30\xA0   16:40\xA0   18:05",
         true},
        {"01.12.2026\xA0   05 32\xA0   07 01\xA0   12 00", false},  // too few
        {"01.12.2026\xA0   05 32\xA0   07 01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   2x 05",
         false},
        {"01.12.2026\xA0   05 32\xA0   07 01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   25 05",
         false},
        // midnight at the end of a day is not a time of day
        {"01.12.2026\xA0   05 32\xA0   07 01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   24 00",
         false},
        {"01.12.2026\xA0   05 32\xA0   07 01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   23 60",
         false},
        {"01.12.2026\xA0   00 00\xA0   07 01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   23 59",
         true},
        {"01.12.2026\xA0   05 32\xA0   07 01\xA0   12 00\xA0   14 30\xA0   16 40\xA0   ", false},
        {"01.12.2026", false},
    };
    for (const auto& c : cases) {
        VakitVerileri v = Make();
        v.VakitleriOku(head + c.line + kNbspCrLf);
        ASSERT_EQ(v.Tablo.size(), 1u) << c.line;
        EXPECT_EQ(v.Tablo[0].Tarih, DateTime::FromCivil(2026, 12, 1)) << c.line;
        EXPECT_EQ(VakitleriVar(v.Tablo[0]), c.timesRead) << c.line;
        if (c.timesRead && c.line.find("00 00") != std::string::npos) {
            EXPECT_EQ(v.Tablo[0].Vakit[0], DateTime::FromCivil(2026, 12, 1)) << c.line;
            EXPECT_EQ(v.Tablo[0].Vakit[5], DateTime::FromCivil(2026, 12, 1, 23, 59)) << c.line;
        } else if (c.timesRead) {
            EXPECT_EQ(v.Tablo[0].Vakit[0], DateTime::FromCivil(2026, 12, 1, 5, 32)) << c.line;
            EXPECT_EQ(v.Tablo[0].Vakit[1], DateTime::FromCivil(2026, 12, 1, 7, 1)) << c.line;
            EXPECT_EQ(v.Tablo[0].Vakit[5], DateTime::FromCivil(2026, 12, 1, 18, 5)) << c.line;
        } else {
            for (const DateTime& t : v.Tablo[0].Vakit) EXPECT_TRUE(t.IsZero()) << c.line;
        }
    }
}

TEST_F(MonthTableTest, ShortAndEmptyTextsDoNotBreakTheTable) {
    VakitVerileri v = Make();
    v.VakitleriOku(test::MonthText(DateTime::FromCivil(2026, 12, 1), 3));
    ASSERT_EQ(v.Tablo.size(), 3u);

    v.VakitleriOku("");  // a file that could not be read: the table keeps what it held
    EXPECT_EQ(v.Tablo.size(), 3u);
    EXPECT_EQ(form.lblMinareSaatTxt, ansi("/ icin namaz vakitleri bilgisayarinizdan yüklendi."));

    v.VakitleriOku(ansi("TÜRKİYE"));  // a country without a city
    EXPECT_EQ(v.Tablo.size(), 1u);
    EXPECT_EQ(v.Tablo[0], VakitSatiri{});
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("TÜRKİYE/ icin namaz vakitleri bilgisayarinizdan yüklendi."));

    v.VakitleriOku("ab.cd.efgh\xA0\r\n99.99.9999\xA0\r\nab.cd.efgh\xA0   1 1\xA0\r\n");
    for (const auto& row : v.Tablo)
        EXPECT_TRUE(row.Tarih.IsZero() || row.Tarih.ToCivil().year > 9000);
}

TEST_F(MonthTableTest, TodayRowsAndTodaysText) {
    VakitVerileri v = Make();
    int newDays = 0;
    v.YeniGun = [&] { ++newDays; };
    v.VakitleriOku(test::MonthText(DateTime::FromCivil(2026, 12, 1), 31));
    v.GununTarihi = DateTime::FromCivil(2026, 12, 12);
    ASSERT_TRUE(v.Gundegisimi());
    EXPECT_EQ(v.GununIndex, 11);
    EXPECT_EQ(v.GununSatiri.Tarih, DateTime::FromCivil(2026, 12, 12));
    EXPECT_EQ(v.YarinSatiri.Tarih, DateTime::FromCivil(2026, 12, 13));
    EXPECT_TRUE(v.YarinVar());
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(form.txtBuguen,
              ansi("Bugün: 12.12.2026\r\n-------------------------\r\n"
                   "İmsak: \t05:32:00\r\nGüneş: \t07:39:00\r\nÖğle: \t09:46:00\r\n"
                   "İkindi: \t11:53:00\r\nAkşam: \t14:00:00\r\nYatsı: \t16:07:00\r\n"));

    // the next day rewrites the text and starts the day's flags afresh
    v.GununTarihi = DateTime::FromCivil(2026, 12, 13);
    ASSERT_TRUE(v.Gundegisimi());
    EXPECT_EQ(newDays, 2);
    EXPECT_NE(form.txtBuguen.find("13.12.2026"), std::string::npos);

    // the last day of the table has no row after it
    v.GununTarihi = DateTime::FromCivil(2026, 12, 31);
    ASSERT_TRUE(v.Gundegisimi());
    EXPECT_FALSE(v.YarinVar());
    EXPECT_EQ(v.YarinSatiri, VakitSatiri{});

    // a day the table does not hold stops the tick and keeps the old texts
    const std::string before = form.txtBuguen;
    form.Timer1Enabled = true;
    v.GununTarihi = DateTime::FromCivil(2027, 1, 1);
    EXPECT_FALSE(v.Gundegisimi());
    EXPECT_EQ(v.GununIndex, -1);
    EXPECT_FALSE(form.Timer1Enabled);
    EXPECT_EQ(form.txtBuguen, before);
    EXPECT_EQ(newDays, 3);
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("Bilgisayarinizdaki vakit bilgileri aktuel degil. Internet'den indiriniz"));
}

TEST_F(MonthTableTest, TodaysTextFollowsTheUsersPatterns) {
    const LocaleValues us = LocaleValues::FromQLocale(QLocale(QStringLiteral("en_US")));
    const OrtakMetinler usTexts = OrtakMetinler::FromLocale(us);
    VakitVerileri v(form, messages, usTexts, us, dir.path());
    v.VakitleriOku(test::MonthText(DateTime::FromCivil(2026, 12, 1), 2));
    v.GununTarihi = DateTime::FromCivil(2026, 12, 2);
    ASSERT_TRUE(v.Gundegisimi());
    EXPECT_EQ(form.txtBuguen.substr(0, 17), ansi("Bugün: 12/2/2026\r"));
    // names lose the Turkish-only letters off a Turkish system
    EXPECT_NE(form.txtBuguen.find(ansi("Imsak: \t5:32:00 AM")), std::string::npos);
    EXPECT_NE(form.txtBuguen.find(ansi("Günes: \t")), std::string::npos);
}

TEST_F(MonthTableTest, LoadsTheTimesFile) {
    VakitVerileri v = Make();
    EXPECT_FALSE(v.VakitleriYukle());
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("Bilgisayariniza henüz vakit bilgileri yüklenmemis. Ulke ve Sehir seciniz ve "
                   "sonra aylik bilgileri indiriniz."));

    const std::string text = test::MonthText(DateTime::FromCivil(2026, 12, 1), 31);
    {
        clsCrypt crypt(messages);
        ASSERT_TRUE(crypt.DoEncrypt(v.TimesFilePath(), text));
    }
    EXPECT_TRUE(v.VakitleriYukle());
    EXPECT_EQ(form.Text3, text);
    EXPECT_EQ(v.Tablo.size(), 31u);
    EXPECT_FALSE(form.busyCursor);
    EXPECT_TRUE(messages.shown.empty());

    // a damaged file: one message box, an empty text, the table kept, the names gone
    std::string bytes = ReadTextFile(v.TimesFilePath());
    bytes[bytes.size() / 2] ^= 0x55;
    ASSERT_EQ(WriteFileAtomic(v.TimesFilePath(), bytes), 0);
    EXPECT_TRUE(v.VakitleriYukle());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(form.Text3, "");
    EXPECT_EQ(v.Tablo.size(), 31u);
    EXPECT_EQ(form.lblMinareSaatTxt, ansi("/ icin namaz vakitleri bilgisayarinizdan yüklendi."));
}

}  // namespace
}  // namespace ms
