#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/KomutSatiri.h"
#include "app/frmMainMantigi.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms {
namespace {

TEST(frmMainMantigi, LoadsSettingsAndStartsWhenTodayIsThere) {
    test::TempDir dir;
    // A city of the service's lists that the program cannot compute: no times without a file.
    ASSERT_EQ(WriteFileAtomic(dir.File("MinareSaat.INI"),
                              "[Vakit Bilgileri]\r\nCookie=ABC=1\r\nSehir=4B415241434159\r\n"),
              0);
    frmMainState form;
    test::FakeMessageBox boxes;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    test::FakeClock clock(DateTime::FromCivil(2026, 12, 12, 12, 0, 0));
    {
        frmMainMantigi ana({form, boxes, sound, surfaces, nullptr, clock}, dir.path().string(),
                           LocaleValues());
        EXPECT_EQ(ana.Oturum().AktifCookie, "ABC=1");
        EXPECT_FALSE(ana.Oturum().CookieAlindi);
        EXPECT_EQ(ana.Zaman().SonVakit, -2);
        EXPECT_FALSE(ana.Form_Load());  // no times file yet
        EXPECT_FALSE(form.Timer1Enabled);

        clsCrypt crypt(boxes);
        ASSERT_TRUE(crypt.DoEncrypt(dir.File("MinareSaat.cry"),
                                    test::MonthText(DateTime::FromCivil(2026, 12, 1), 31)));
        EXPECT_TRUE(ana.Baslat());
        EXPECT_TRUE(form.Timer1Enabled);
        ana.Timer1_Timer();
        EXPECT_FALSE(surfaces.lblVakit.empty());
    }
    // the settings were written at creation and once more at the end, the cookie kept
    const std::string ini = ReadTextFile(dir.File("MinareSaat.INI"));
    EXPECT_NE(ini.find("Cookie=ABC=1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Son Indirme Tarihi=01.01.2001\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.shown.empty());
}

// What the desktop shell has: the main window's controls, the sound and the surfaces, and its
// two timers, Timer1 (500 ms) and the check of today's date (once a minute) while the core asks
// for it. The clock is the fake one.
class Shell {
public:
    explicit Shell(const test::TempDir& dir, DateTime boot)
        : clock(boot),
          ana({form, boxes, sound, surfaces, nullptr, clock}, dir.path().string(), LocaleValues()) {
    }
    // What the shell's timers do between `from` and `to` (the clock set to each moment),
    // Timer1 seen every `step` seconds; logs what was played and shown, by day and minute.
    void Run(DateTime from, DateTime to, int step = 5) {
        for (std::int64_t s = from.Seconds(); s <= to.Seconds(); s += step) {
            clock.Set(DateTime::FromSeconds(s));
            if (form.GunDenetimi && (s - from.Seconds()) % 60 == 0) ana.GunuDenetle();
            if (form.Timer1Enabled) Timer1();
        }
    }
    void Timer1() {
        const std::size_t calls = sound.calls.size(), popups = surfaces.popups.size();
        ana.Timer1_Timer();
        const CivilDateTime c = clock.Now().ToCivil();
        char at[16];
        std::snprintf(at, sizeof at, "%02d %02d:%02d ", c.day, c.hour, c.minute);
        for (std::size_t i = calls; i < sound.calls.size(); ++i) {
            if (sound.calls[i].what == "play") log.push_back(at + sound.calls[i].alias);
        }
        for (std::size_t i = popups; i < surfaces.popups.size(); ++i) {
            log.push_back(at + Cp1254ToUtf8(surfaces.popups[i]));
        }
    }

    test::FakeClock clock;
    frmMainState form;
    test::FakeMessageBox boxes;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    frmMainMantigi ana;
    std::vector<std::string> log;
};

void WriteTimes(const test::TempDir& dir, const std::string& text) {
    test::FakeMessageBox boxes;
    clsCrypt crypt(boxes);
    ASSERT_TRUE(crypt.DoEncrypt(dir.File("MinareSaat.cry"), text));
}

// A city of the service's lists that the program cannot compute (KARACAY): its times come
// from downloads only.
const char* const kHesaplanamayanSehir = "[Vakit Bilgileri]\r\nSehir=4B415241434159\r\n";

// Settings that play every ezan from `ezan` and show no notice for it, for a city whose times
// only a download brings; the rest at defaults.
void WriteEzanSettings(const test::TempDir& dir) {
    const std::string ezan = dir.File("ezan.mp3");
    ASSERT_EQ(WriteFileAtomic(ezan, "ID3"), 0);
    std::string ini = kHesaplanamayanSehir + std::string("[Ezan]\r\n");
    for (int n = 1; n <= 5; ++n) {
        const std::string k = std::to_string(n);
        ini += "Ezan Yeri " + k + "=" + ezan + "\r\nEzan Oku " + k + "=1\r\nEzan Pencere Goster " +
               k + "=0\r\n";
    }
    ASSERT_EQ(WriteFileAtomic(dir.File("MinareSaat.INI"), ini), 0);
}

const std::array<std::string, 6> kDay = {"05 30", "06 45", "12 30", "15 10", "17 40", "19 05"};

DateTime Dec(int day, int h, int m, int s = 0) {
    return DateTime::FromCivil(2026, 12, day, h, m, s);
}

// A clock that is wrong at boot, or jumps out of the table for a while, stops the tick; the
// check once a minute starts it again as soon as today is in the table, without calling what
// entered meanwhile and without reading the file while it waits.
TEST(frmMainMantigi, TheTickComesBackWhenTodayIsInTheTableAgain) {
    test::TempDir dir;
    WriteEzanSettings(dir);
    WriteTimes(dir, test::MonthText(Dec(1, 0, 0), 31, kDay));
    Shell shell(dir, DateTime::FromCivil(2001, 1, 1, 10, 0));
    EXPECT_FALSE(shell.ana.Form_Load());
    EXPECT_FALSE(shell.form.Timer1Enabled);
    EXPECT_TRUE(shell.form.GunDenetimi);
    EXPECT_EQ(shell.form.lblMinareSaatTxt, VakitVerileri::AktuelDegilMetni());

    shell.form.Text3.clear();
    shell.clock.Set(DateTime::FromCivil(2001, 1, 1, 10, 1));
    EXPECT_FALSE(shell.ana.GunuDenetle());  // still wrong
    EXPECT_TRUE(shell.form.GunDenetimi);
    EXPECT_TRUE(shell.form.Text3.empty()) << "the file is not read while the clock is wrong";

    shell.clock.Set(Dec(12, 15, 0));  // set right; Öğle at 12:30 has passed
    EXPECT_TRUE(shell.ana.GunuDenetle());
    EXPECT_TRUE(shell.form.Timer1Enabled);
    EXPECT_FALSE(shell.form.GunDenetimi);
    EXPECT_EQ(shell.form.lblMinareSaatTxt, shell.ana.Vakitler().YuklemeMetni);
    EXPECT_FALSE(shell.ana.GunuDenetle()) << "nothing to do while the tick runs";
    shell.Run(Dec(12, 15, 0), Dec(12, 15, 20));
    EXPECT_EQ(shell.log, (std::vector<std::string>{"12 15:10 MyAlias2"}));

    // A jump out of the table and back while running: off, then on again within a minute.
    shell.log.clear();
    shell.clock.Set(DateTime::FromCivil(2030, 6, 1, 15, 21));
    shell.Timer1();
    EXPECT_FALSE(shell.form.Timer1Enabled);
    EXPECT_TRUE(shell.form.GunDenetimi);
    shell.Run(Dec(12, 15, 22), Dec(12, 17, 45));
    EXPECT_TRUE(shell.form.Timer1Enabled);
    EXPECT_EQ(shell.log, (std::vector<std::string>{
                             "12 16:55 Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı",
                             "12 17:10 Akşam Vaktine 30 dak. kaldı", "12 17:40 MyAlias3"}));
}

// Without a times file only a download helps: nothing asks to be checked.
TEST(frmMainMantigi, NoTimesFileAsksForNoCheck) {
    test::TempDir dir;
    ASSERT_EQ(WriteFileAtomic(dir.File("MinareSaat.INI"), kHesaplanamayanSehir), 0);
    Shell shell(dir, Dec(12, 10, 0));
    EXPECT_FALSE(shell.ana.Form_Load());
    EXPECT_FALSE(shell.form.GunDenetimi);
    EXPECT_FALSE(shell.ana.GunuDenetle());
    EXPECT_FALSE(shell.form.Timer1Enabled);
}

// A month as the program lives it: the clock is wrong at boot, the machine sleeps across a
// midnight, and one day line is damaged (and a header line stands between two days). Every
// ezan is called once and every reminder shown once, in its minute, except what fell into the
// sleep and the damaged day; waking calls the time that entered last.
TEST(frmMainMantigi, AMonthWithAWrongClockASleepAndADamagedLine) {
    test::TempDir dir;
    WriteEzanSettings(dir);
    std::string text = ansi("TÜRKİYE") + "\xA0\r\n" + ansi("İSTANBUL") + "\xA0\r\n";
    for (int d = 1; d <= 31; ++d) {
        if (d == 20) {
            text += "20.12.2026\xA0   05 30\xA0   06 45\xA0\r\n";
        } else {
            text += test::DayLine(Dec(d, 0, 0), kDay);
        }
        if (d == 9) text += "Tarih\xA0   " + ansi("İmsak") + "\xA0\r\n";
    }
    WriteTimes(dir, text + "\r\n");

    Shell shell(dir, DateTime::FromCivil(2001, 1, 1, 10, 0, 0));
    EXPECT_FALSE(shell.ana.Form_Load());
    shell.Run(DateTime::FromCivil(2001, 1, 1, 10, 0, 0),
              DateTime::FromCivil(2001, 1, 1, 10, 0, 40));
    // Set right at 00:00:20 on the 1st, which the next check finds.
    shell.Run(Dec(1, 0, 0, 20), Dec(10, 21, 0, 0));
    EXPECT_EQ(shell.form.lblMinareSaatTxt.find(VakitVerileri::AktuelDegilMetni()),
              std::string::npos);
    shell.Run(Dec(11, 14, 0, 0), Dec(31, 23, 59, 55));  // asleep from 21:00 to 14:00

    const std::vector<std::pair<std::string, std::string>> daily = {
        {"05:00", "İmsak Vaktine 30 dak. kaldı"},
        {"06:15", "Sabah Vaktine 30 dak. kaldı"},
        {"06:15", "MyAlias0"},
        {"12:00", "Öğle Vaktine 30 dak. kaldı"},
        {"12:30", "MyAlias1"},
        {"14:40", "İkindi Vaktine 30 dak. kaldı"},
        {"15:10", "MyAlias2"},
        {"16:55", "Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı"},
        {"17:10", "Akşam Vaktine 30 dak. kaldı"},
        {"17:40", "MyAlias3"},
        {"18:35", "Yatsı Vaktine 30 dak. kaldı"},
        {"19:05", "MyAlias4"},
    };
    std::map<std::string, int> expected;
    for (int d = 1; d <= 31; ++d) {
        if (d == 20) continue;  // no times that day
        char day[4];
        std::snprintf(day, sizeof day, "%02d", d);
        for (const auto& [at, what] : daily) {
            if (d == 11 && at < "14:00") continue;  // asleep
            expected[std::string(day) + " " + at + " " + what] = 1;
        }
    }
    expected["11 14:00 MyAlias1"] = 1;  // Öğle had entered when the machine woke
    std::map<std::string, int> seen;
    for (const std::string& line : shell.log) ++seen[line];
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(shell.boxes.shown.empty());
}

}  // namespace
}  // namespace ms
