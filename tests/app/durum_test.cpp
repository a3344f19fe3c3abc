#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Durum.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms {
namespace {

class DurumTest : public ::testing::Test {
protected:
    int Run(DateTime now, bool json = false) {
        clock.Set(now);
        out.str("");
        err.str("");
        return DurumYaz({dir.path().string(), LocaleValues(), &clock, json}, out, err);
    }
    void WriteMonth(const std::string& text) {
        test::FakeMessageBox boxes;
        clsCrypt crypt(boxes);
        ASSERT_TRUE(crypt.DoEncrypt(dir.File("MinareSaat.cry"), text));
    }
    test::TempDir dir;
    test::FakeClock clock;
    std::ostringstream out, err;
};

TEST_F(DurumTest, EmptyFolder) {
    // The chosen place (İstanbul by default) is computed on this machine.
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 10, 0)), 0);
    const std::string head =
        "TÜRKİYE/İSTANBUL icin namaz vakitleri bu bilgisayarda hesaplandı.\nBugün: 12.12.2026\n";
    EXPECT_EQ(out.str().substr(0, head.size()), head);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // nothing written, no INI file either
}

TEST_F(DurumTest, TodaysTimesAndTheNextOne) {
    WriteMonth(test::MonthText(DateTime::FromCivil(2026, 12, 1), 31,
                               {"05 30", "06 45", "12 30", "15 10", "17 40", "19 05"}));
    const auto files = [&] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++n;
        return n;
    };
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 11, 6, 15)), 0);
    EXPECT_EQ(out.str(),
              "TÜRKİYE/İSTANBUL icin namaz vakitleri bilgisayarinizdan yüklendi.\n"
              "Bugün: 12.12.2026\n-------------------------\n"
              "İmsak: \t05:30:00\nGüneş: \t06:45:00\nÖğle: \t12:30:00\nİkindi: \t15:10:00\n"
              "Akşam: \t17:40:00\nYatsı: \t19:05:00\n"
              "Öğle 01:23:45\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(files(), 1u);

    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 12, 20, 0), true), 0);
    EXPECT_EQ(out.str(),
              "{\"text\": \"Öğle 00:10:00\", \"tooltip\": \"TÜRKİYE/İSTANBUL icin namaz vakitleri "
              "bilgisayarinizdan yüklendi.\\nİmsak: 05:30:00\\nGüneş: 06:45:00\\nÖğle: "
              "12:30:00\\nİkindi: 15:10:00\\nAkşam: 17:40:00\\nYatsı: 19:05:00\", \"class\": "
              "\"yaklasiyor\"}\n");

    // after Yatsı the next time is tomorrow's İmsak
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 20, 0, 0)), 0);
    EXPECT_NE(out.str().find("\nİmsak 09:30:00\n"), std::string::npos) << out.str();

    // a month that is over gives way to the computed month
    EXPECT_EQ(Run(DateTime::FromCivil(2027, 1, 2, 9, 0), true), 0);
    EXPECT_NE(out.str().find("\"tooltip\": \"TÜRKİYE/İSTANBUL icin namaz vakitleri bu "
                             "bilgisayarda hesaplandı.\\n"),
              std::string::npos)
        << out.str();
}

TEST_F(DurumTest, DamagedFileIsReportedOnStandardError) {
    WriteMonth(test::MonthText(DateTime::FromCivil(2026, 12, 1), 31));
    std::string bytes = ReadTextFile(dir.File("MinareSaat.cry"));
    bytes[20] ^= 1;
    ASSERT_EQ(WriteFileAtomic(dir.File("MinareSaat.cry"), bytes), 0);
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 10, 0)), 0);
    EXPECT_FALSE(err.str().empty());
    EXPECT_EQ(out.str().find("TÜRKİYE/İSTANBUL icin namaz vakitleri bu bilgisayarda hesaplandı.\n"),
              0u)
        << out.str();
}

// A row for today whose times did not load reads like a missing row: no times, no countdown.
TEST_F(DurumTest, ATodayWithoutTimesIsNotCurrent) {
    std::string text = test::MonthText(DateTime::FromCivil(2026, 12, 1), 11);
    text.resize(text.size() - 2);  // the closing CR LF
    text += "12.12.2026\xA0   05 30\xA0   06 45\xA0\r\n" +
            test::DayLine(DateTime::FromCivil(2026, 12, 13)) + "\r\n";
    WriteMonth(text);
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 14, 0)), 1);
    EXPECT_EQ(out.str(),
              "Bilgisayarinizdaki vakit bilgileri aktuel degil. Internet'den indiriniz\n");
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 12, 14, 0), true), 1);
    EXPECT_EQ(out.str(),
              "{\"text\": \"--\", \"tooltip\": \"Bilgisayarinizdaki vakit bilgileri aktuel degil. "
              "Internet'den indiriniz\", \"class\": \"eski\"}\n");
    EXPECT_EQ(Run(DateTime::FromCivil(2026, 12, 13, 14, 0)), 0);  // the day after is fine
}

// The JSON class turns "yaklasiyor" with 15:00 left, not a second earlier.
TEST_F(DurumTest, NearFromFifteenMinutesLeft) {
    WriteMonth(test::MonthText(DateTime::FromCivil(2026, 12, 1), 31,
                               {"05 30", "06 45", "12 30", "15 10", "17 40", "19 05"}));
    struct Case {
        DateTime now;
        const char* sinif;
    };
    const std::vector<Case> cases = {
        {DateTime::FromCivil(2026, 12, 12, 12, 14, 59), "normal"},     // 15:01 left
        {DateTime::FromCivil(2026, 12, 12, 12, 15, 0), "yaklasiyor"},  // 15:00 left
        {DateTime::FromCivil(2026, 12, 12, 12, 30, 0), "yaklasiyor"},  // 00:00 left
        {DateTime::FromCivil(2026, 12, 12, 12, 30, 1), "normal"},      // Öğle has entered
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.now, true), 0);
        EXPECT_NE(out.str().find(std::string("\"class\": \"") + c.sinif + "\""), std::string::npos)
            << out.str();
    }
}

}  // namespace
}  // namespace ms
