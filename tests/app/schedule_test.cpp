#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "data/VakitVerileri.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "platform/SaatDilimi.h"
#include "settings/clsAppINI.h"
#include "support/FakeMessageBox.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms {
namespace {

using Times = std::array<std::string, 6>;
// İmsak 05:30, Güneş 06:45, Öğle 12:30, İkindi 15:10, Akşam 17:40, Yatsı 19:05.
const Times kDay = {"05 30", "06 45", "12 30", "15 10", "17 40", "19 05"};
const DateTime kFirst = DateTime::FromCivil(2026, 12, 1);

DateTime At(int day, int h, int m, int s = 0) {
    return DateTime::FromCivil(2026, 12, day, h, m, s);
}

std::string Clock(DateTime t) {
    const CivilDateTime c = t.ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d %02d:%02d:%02d", c.day, c.hour, c.minute, c.second);
    return buf;
}

class ScheduleTest : public ::testing::Test {
protected:
    void SetUp() override { Make(locale); }

    void Make(const LocaleValues& l, SaatDilimi dilim = SaatDilimi()) {
        locale = l;
        metinler = OrtakMetinler::FromLocale(locale);
        z.reset();
        vakitler.reset();
        ayarlar = std::make_unique<clsAppINI>(dir.path().string(), metinler.KisaTarihBicimi,
                                              metinler.Adlar, /*writable=*/false);
        ezanFile = dir.File("ezan.mp3");
        ASSERT_EQ(WriteFileAtomic(ezanFile, "ID3"), 0);
        for (int s = 0; s < 5; ++s) {
            ayarlar->EzanOkuAyari[static_cast<std::size_t>(s)] = "1";
            ayarlar->EzanPencereGoster[static_cast<std::size_t>(s)] = "0";
            ayarlar->EzanYeri[static_cast<std::size_t>(s)] = ezanFile;
        }
        ayarlar->IkindiKerahetHatirlat = false;
        vakitler =
            std::make_unique<VakitVerileri>(form, messages, metinler, locale, dir.path().string());
        z = std::make_unique<Zamanlayici>(*vakitler, *ayarlar, metinler, form, sound, surfaces,
                                          std::move(dilim));
    }

    // Loads a month and starts the day of `now`, as the program does at start.
    bool Start(DateTime now, const std::string& text) {
        vakitler->VakitleriOku(text);
        return z->GunuBaslat(now);
    }
    bool Start(DateTime now, int days = 31) {
        return Start(now, test::MonthText(kFirst, days, kDay));
    }

    // Ticks every 500 ms from `from` up to and including `to`, logging what happened.
    void Run(DateTime from, DateTime to) {
        for (std::int64_t half = from.Seconds() * 2; half <= to.Seconds() * 2 + 1; ++half) {
            Tick(DateTime::FromSeconds(half / 2));
        }
    }
    // Ticks every `step` seconds: enough to see every minute over days.
    void RunEvery(DateTime from, DateTime to, int step) {
        for (std::int64_t s = from.Seconds(); s <= to.Seconds(); s += step) {
            Tick(DateTime::FromSeconds(s));
        }
    }
    void Tick(DateTime now) {
        const std::size_t calls = sound.calls.size(), popups = surfaces.popups.size(),
                          windows = surfaces.windows.size(), notices = surfaces.notices.size();
        z->TimerEvent(now);
        for (std::size_t i = calls; i < sound.calls.size(); ++i) {
            if (sound.calls[i].what == "play")
                log.push_back(Clock(now) + " " + sound.calls[i].alias);
        }
        for (std::size_t i = popups; i < surfaces.popups.size(); ++i) {
            log.push_back(Clock(now) + " popup " + Cp1254ToUtf8(surfaces.popups[i]));
        }
        for (std::size_t i = windows; i < surfaces.windows.size(); ++i) {
            log.push_back(Clock(now) + " window " +
                          Cp1254ToUtf8(surfaces.windows[i]->txtHatirlatma));
        }
        for (std::size_t i = notices; i < surfaces.notices.size(); ++i) {
            log.push_back(Clock(now) + " notice " + Cp1254ToUtf8(surfaces.notices[i].hatirlatma));
        }
    }
    void NoReminders() { ayarlar->Hatirlat.fill(false); }
    void NoEzans() { ayarlar->EzanOkuAyari.fill("0"); }

    test::TempDir dir;
    LocaleValues locale;
    OrtakMetinler metinler;
    frmMainState form;
    test::FakeMessageBox messages;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    std::string ezanFile;
    std::unique_ptr<clsAppINI> ayarlar;
    std::unique_ptr<VakitVerileri> vakitler;
    std::unique_ptr<Zamanlayici> z;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ScheduleTest, OgleEntersAfterItsSecond) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 12, 29)));
    EXPECT_TRUE(form.Timer1Enabled);
    Run(At(12, 12, 29), At(12, 12, 30, 0));
    EXPECT_EQ(surfaces.lblVakit, "00:00:00");
    EXPECT_TRUE(log.empty());
    Run(At(12, 12, 30, 1), At(12, 12, 35));
    EXPECT_EQ(log, (Log{"12 12:30:01 MyAlias1"}));
    EXPECT_EQ(surfaces.lblVakit, "02:35:00");  // towards İkindi 15:10
}

TEST_F(ScheduleTest, MorningEzanOnceInItsMinute) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 5, 0)));
    Run(At(12, 5, 0), At(12, 7, 0));
    EXPECT_EQ(log, (Log{"12 06:15:00 MyAlias0"}));
}

TEST_F(ScheduleTest, NoMorningEzanWhenImsakIsTooLate) {
    NoReminders();
    ASSERT_TRUE(Start(
        At(12, 5, 0),
        test::MonthText(kFirst, 31, Times{"06 20", "06 45", "12 30", "15 10", "17 40", "19 05"})));
    Run(At(12, 5, 0), At(12, 7, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(ScheduleTest, PastTimesNeverPlayAtStart) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 15, 0)));
    Run(At(12, 15, 0), At(12, 19, 10));
    // Öğle at 12:30 passed before the start; İkindi at 15:10 is the first to call
    EXPECT_EQ(log, (Log{"12 15:10:01 MyAlias2", "12 17:40:01 MyAlias3", "12 19:05:01 MyAlias4"}));
}

TEST_F(ScheduleTest, AfterASleepOnlyTheLastEnteredTimePlays) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 12, 40)));
    Run(At(12, 12, 40), At(12, 12, 41));
    Tick(At(12, 19, 0));  // woke up: İkindi and Akşam passed meanwhile
    Tick(At(12, 19, 0));
    EXPECT_EQ(log, (Log{"12 19:00:00 MyAlias3"}));
    EXPECT_EQ(z->SonVakit, 4);
}

TEST_F(ScheduleTest, MidnightKeepsTheCountdownSmooth) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 23, 59)));
    Tick(At(12, 23, 59, 59));
    EXPECT_EQ(surfaces.lblVakit, "05:30:01");
    Tick(At(13, 0, 0, 0));
    EXPECT_EQ(surfaces.lblVakit, "05:30:00");
    EXPECT_EQ(z->SonVakit, -1);
    EXPECT_EQ(vakitler->GununTarihi, DateTime::FromCivil(2026, 12, 13));
    EXPECT_TRUE(log.empty());
}

TEST_F(ScheduleTest, CountdownIsADurationNotATimeOfDay) {
    Make(LocaleValues::FromQLocale(QLocale(QStringLiteral("en_US"))));
    NoReminders();
    EXPECT_EQ(Zamanlayici::SureBicimi("h:mm:ss tt"), "H:mm:ss");
    EXPECT_EQ(Zamanlayici::SureBicimi("tt hh:mm:ss"), "HH:mm:ss");
    EXPECT_EQ(Zamanlayici::SureBicimi("HH:mm:ss"), "HH:mm:ss");
    ASSERT_TRUE(Start(At(12, 12, 25)));
    Tick(At(12, 12, 25));
    EXPECT_EQ(surfaces.lblVakit, "0:05:00");
    Tick(At(12, 19, 10));  // towards tomorrow's İmsak, more than 12 hours away
    EXPECT_EQ(surfaces.lblVakit, "10:20:00");
}

struct ReminderCase {
    const char* name;
    int slot;
    int minutes;
    DateTime from, to;
    Log expected;
};

TEST_F(ScheduleTest, RemindersFollowTheTable) {
    const std::vector<ReminderCase> cases = {
        {"Öğle 30 before",
         2,
         30,
         At(12, 11, 58),
         At(12, 12, 2),
         {"12 12:00:00 popup Öğle Vaktine 30 dak. kaldı"}},
        {"İmsak after Yatsı counts to tomorrow",
         0,
         360,
         At(12, 23, 29),
         At(12, 23, 31),
         {"12 23:30:00 popup İmsak Vaktine 360 dak. kaldı"}},
        {"İmsak before dawn",
         0,
         20,
         At(12, 5, 0),
         At(12, 5, 11),
         {"12 05:10:00 popup İmsak Vaktine 20 dak. kaldı"}},
        {"Güneş speaks of Sabah",
         1,
         15,
         At(12, 6, 29),
         At(12, 6, 31),
         {"12 06:30:00 popup Sabah Vaktine 15 dak. kaldı"}},
        {"zero minutes: in the minute the time enters",
         2,
         0,
         At(12, 12, 29),
         At(12, 12, 31),
         {"12 12:30:00 popup Öğle Vaktine 0 dak. kaldı", "12 12:30:01 MyAlias1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SetUp();
        NoReminders();
        ayarlar->Hatirlat[static_cast<std::size_t>(c.slot)] = true;
        ayarlar->DakikaOnce[static_cast<std::size_t>(c.slot)] =
            static_cast<std::int16_t>(c.minutes);
        ASSERT_TRUE(Start(c.from));
        Run(c.from, c.to);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ScheduleTest, SwitchedOffTimesAreNotReminded) {
    NoReminders();
    ayarlar->DakikaOnce.fill(30);
    ayarlar->Hatirlat[3] = true;
    ASSERT_TRUE(Start(At(12, 11, 0)));
    Run(At(12, 11, 0), At(12, 16, 0));
    EXPECT_EQ(log, (Log{"12 12:30:01 MyAlias1", "12 14:40:00 popup İkindi Vaktine 30 dak. kaldı",
                        "12 15:10:01 MyAlias2"}));
}

TEST_F(ScheduleTest, ReminderWindowsAndTheirRepeat) {
    ayarlar->EzanPencereSekli = -1;
    ayarlar->DakikaOnce.fill(30);
    ayarlar->EzanOkuAyari.fill("0");
    ASSERT_TRUE(Start(At(12, 11, 59)));
    Run(At(12, 11, 59), At(12, 12, 1));
    ASSERT_EQ(surfaces.windows.size(), 1u);
    HatirlatmaPenceresi& first = *surfaces.windows[0];
    EXPECT_EQ(first.dtHatirlatma, At(12, 12, 0));
    EXPECT_EQ(first.cmbDakika.size(), 5u);
    first.cmdTekrarHatirlat_Click();  // first entry: 5 minutes after the window opened
    Run(At(12, 12, 1), At(12, 15, 0));
    EXPECT_EQ(log, (Log{"12 12:00:00 window Öğle Vaktine 30 dak. kaldı",
                        "12 12:05:00 window Öğle Vaktine 25 dak. kaldı",
                        "12 14:40:00 window İkindi Vaktine 30 dak. kaldı"}));
    EXPECT_EQ(surfaces.windows.size(), 3u);  // each reminder its own window
}

TEST_F(ScheduleTest, ChangedMinutesTakeEffectTheSameDay) {
    NoReminders();
    ayarlar->Hatirlat[2] = true;
    ayarlar->DakikaOnce[2] = 60;
    ASSERT_TRUE(Start(At(12, 11, 0)));
    Run(At(12, 11, 0), At(12, 11, 20));
    ayarlar->DakikaOnce[2] = 10;
    z->HatirlatmalariHesapla(At(12, 11, 50));
    Run(At(12, 11, 50), At(12, 12, 25));
    EXPECT_EQ(log, (Log{"12 12:20:00 popup Öğle Vaktine 10 dak. kaldı"}));
}

TEST_F(ScheduleTest, KerahetReminderOnceADay) {
    NoReminders();
    NoEzans();
    ayarlar->IkindiKerahetHatirlat = true;
    ayarlar->IkindiKerahetZamani = 45;
    ASSERT_TRUE(Start(At(12, 16, 50)));
    Run(At(12, 16, 50), At(12, 17, 0));
    EXPECT_EQ(log, (Log{"12 16:55:00 popup Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı"}));
    ayarlar->EzanPencereSekli = -1;
    log.clear();
    Run(At(13, 16, 50), At(13, 17, 0));
    ASSERT_EQ(log, (Log{"13 16:55:00 window Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı"}));
    EXPECT_FALSE(surfaces.windows.back()->tekrarGorunur);
}

TEST_F(ScheduleTest, LastDayOfTheTable) {
    ayarlar->DakikaOnce.fill(30);
    ayarlar->DakikaOnce[0] = 360;  // would fall at 23:30, before tomorrow's İmsak
    ASSERT_TRUE(Start(At(3, 19, 0), test::MonthText(kFirst, 3, kDay)));
    EXPECT_NE(form.lblMinareSaatTxt.find(ansi("Vakit bilgileri bugün bitiyor")), std::string::npos);
    Run(At(3, 19, 0), At(3, 23, 59, 59));
    EXPECT_EQ(log, (Log{"03 19:05:01 MyAlias4"}));  // and no İmsak reminder
    EXPECT_EQ(surfaces.lblVakit, "--:--:--");
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("Bilgisayarinizdaki vakit bilgileri aktuel degil. Internet'den indiriniz"));
    Tick(At(4, 0, 0, 0));  // the table has no next day: the tick stops
    EXPECT_FALSE(form.Timer1Enabled);
    Run(At(4, 12, 29), At(4, 12, 31));  // a late tick calls nothing from the day before
    EXPECT_EQ(log, (Log{"03 19:05:01 MyAlias4"}));
}

TEST_F(ScheduleTest, MonthEndIsAnnouncedThreeDaysAhead) {
    ASSERT_TRUE(Start(At(27, 10, 0)));
    EXPECT_EQ(form.lblMinareSaatTxt, vakitler->YuklemeMetni);
    Tick(At(28, 0, 0, 0));
    EXPECT_EQ(form.lblMinareSaatTxt,
              vakitler->YuklemeMetni +
                  ansi(" Vakit bilgileri 3 gün sonra bitiyor. Yeni ayın vakitlerini Internet'den "
                       "indiriniz."));
}

TEST_F(ScheduleTest, AClockSetBackCallsNothingTwice) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 17, 0)));
    Run(At(12, 17, 0), At(12, 19, 30));
    EXPECT_EQ(log, (Log{"12 17:40:01 MyAlias3", "12 19:05:01 MyAlias4"}));
    Tick(At(12, 16, 0));  // set back over the last two times of the day
    EXPECT_EQ(z->SonVakit, 3);
    EXPECT_EQ(surfaces.lblVakit, "01:40:00");
    Run(At(12, 16, 0), At(12, 19, 30));  // and forward again
    Tick(At(11, 19, 30));                // a day back and forth again
    Tick(At(12, 19, 30));
    EXPECT_EQ(log, (Log{"12 17:40:01 MyAlias3", "12 19:05:01 MyAlias4"}));
}

// Timer off without usable times, running after a load that holds today, off again when the
// table runs out.
TEST_F(ScheduleTest, TheTickRunsOnlyWithTodaysRow) {
    EXPECT_FALSE(z->Baslat(At(12, 10, 0)));
    EXPECT_FALSE(form.Timer1Enabled);
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("Bilgisayariniza henüz vakit bilgileri yüklenmemis. Ulke ve Sehir seciniz ve "
                   "sonra aylik bilgileri indiriniz."));
    {
        clsCrypt crypt(messages);
        ASSERT_TRUE(crypt.DoEncrypt(vakitler->TimesFilePath(),
                                    test::MonthText(DateTime::FromCivil(2026, 11, 1), 30, kDay)));
    }
    EXPECT_FALSE(z->Baslat(At(12, 10, 0)));  // last month's times
    EXPECT_FALSE(form.Timer1Enabled);
    {
        clsCrypt crypt(messages);
        ASSERT_TRUE(crypt.DoEncrypt(vakitler->TimesFilePath(), test::MonthText(kFirst, 31, kDay)));
    }
    EXPECT_TRUE(z->Baslat(At(12, 10, 0)));
    EXPECT_TRUE(form.Timer1Enabled);
    Tick(At(31, 23, 59, 59));
    EXPECT_TRUE(form.Timer1Enabled);
    Tick(DateTime::FromCivil(2027, 1, 1, 0, 0, 0));
    EXPECT_FALSE(form.Timer1Enabled);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ScheduleTest, AWholeMonthCallsEveryEzanOnce) {
    ayarlar->DakikaOnce.fill(30);
    ayarlar->IkindiKerahetHatirlat = true;
    ASSERT_TRUE(Start(At(1, 0, 0)));
    // Ticks every 5 s still see every minute; the month is long enough as it is.
    for (std::int64_t s = At(1, 0, 0).Seconds(); s < At(31, 23, 59, 59).Seconds(); s += 5) {
        Tick(DateTime::FromSeconds(s));
    }
    std::map<std::string, int> counts;
    for (const std::string& line : log) ++counts[line.substr(12)];
    EXPECT_EQ(counts["MyAlias0"], 31);
    EXPECT_EQ(counts["MyAlias1"], 31);
    EXPECT_EQ(counts["MyAlias4"], 31);
    EXPECT_EQ(counts["popup Öğle Vaktine 30 dak. kaldı"], 31);
    EXPECT_EQ(counts["popup Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı"], 31);
    // İmsak is reminded before each day's İmsak, 31 times, though the month's first came at 05:00
    EXPECT_EQ(counts["popup İmsak Vaktine 30 dak. kaldı"], 31);
    EXPECT_EQ(log.size(), 31u * (5 + 6 + 1));
}

// A sleep that spans midnight wakes on another day: the time that entered last that day calls
// its ezan, as after a sleep within one day. A clock set back, within the day or to the day
// before, calls nothing.
TEST_F(ScheduleTest, WakingOnALaterDayCallsTheTimeThatEnteredLast) {
    struct Case {
        const char* name;
        DateTime sleep, wake;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"asleep 21:00, awake 14:00 the next day",
         At(10, 21, 0),
         At(11, 14, 0),
         {"11 14:00:00 MyAlias1"}},
        {"asleep 20:00, awake 16:45 the next day",
         At(10, 20, 0),
         At(11, 16, 45),
         {"11 16:45:00 MyAlias2"}},
        {"asleep before Yatsı, awake after the next Yatsı",
         At(10, 19, 0),
         At(11, 20, 0),
         {"11 20:00:00 MyAlias4"}},
        {"asleep three days", At(10, 20, 0), At(13, 18, 0), {"13 18:00:00 MyAlias3"}},
        {"awake after İmsak, before Güneş: İmsak has no ezan", At(10, 20, 0), At(11, 5, 40), {}},
        {"clock set back from the evening to the afternoon", At(10, 19, 30), At(10, 16, 0), {}},
        {"clock set back to the evening before", At(11, 16, 0), At(10, 20, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        NoReminders();
        ASSERT_TRUE(Start(c.sleep.AddSeconds(-60)));
        Run(c.sleep.AddSeconds(-60), c.sleep);
        log.clear();
        Run(c.wake, c.wake.AddSeconds(1));
        EXPECT_EQ(log, c.expected);
    }
}

// Far north in summer İmsak comes soon after midnight, and a long lead puts its reminder on the
// evening before. Every İmsak is reminded once, its moment before, at or after midnight, and
// also while Yatsı has not yet entered.
TEST_F(ScheduleTest, EveryImsakIsRemindedOnceWhereverItsMomentFalls) {
    const Times kNorth = {"01 30", "03 10", "13 20", "17 40", "21 50", "23 00"};
    const Times kShortNight = {"01 30", "03 10", "13 20", "17 40", "21 50", "23 45"};
    struct Case {
        const char* name;
        Times times;
        int minutes;
        const char* clock;  // the moment on each day, HH:MM
        int firstDay;       // the day of the first moment
    };
    const std::vector<Case> cases = {
        {"120 before: 23:30 the evening before", kNorth, 120, "23:30", 10},
        {"91 before: the last minute before midnight", kNorth, 91, "23:59", 10},
        {"90 before: midnight itself", kNorth, 90, "00:00", 11},
        {"60 before: after midnight", kNorth, 60, "00:30", 11},
        {"120 before, Yatsı not yet entered at 23:30", kShortNight, 120, "23:30", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SetUp();
        NoReminders();
        NoEzans();
        ayarlar->Hatirlat[0] = true;
        ayarlar->DakikaOnce[0] = static_cast<std::int16_t>(c.minutes);
        ASSERT_TRUE(Start(At(10, 12, 0), test::MonthText(kFirst, 31, c.times)));
        RunEvery(At(10, 12, 0), At(13, 12, 0), 5);
        Log expected;
        for (int day = c.firstDay; day < c.firstDay + 3; ++day) {
            char line[96];
            std::snprintf(line, sizeof line, "%02d %s:00 popup ", day, c.clock);
            expected.push_back(line + ("İmsak Vaktine " + std::to_string(c.minutes)) +
                               " dak. kaldı");
        }
        EXPECT_EQ(log, expected);
    }
}

// Within İmsak's own minute today's İmsak is meant; from the next minute on, tomorrow's.
TEST_F(ScheduleTest, ImsakReminderAtTheEdgeOfItsMinute) {
    ayarlar->DakikaOnce[0] = 30;
    ASSERT_TRUE(Start(At(12, 5, 0)));
    z->HatirlatmalariHesapla(At(12, 5, 30, 59));
    EXPECT_EQ(z->Hatirlatma.HatirlatmaZamanlari[0], At(12, 5, 0));
    z->HatirlatmalariHesapla(At(12, 5, 31, 0));
    EXPECT_EQ(z->Hatirlatma.HatirlatmaZamanlari[0], At(13, 5, 0));

    // Without a lead the reminder's minute is İmsak's own: a start in it still reminds, once.
    SetUp();
    NoReminders();
    NoEzans();
    ayarlar->Hatirlat[0] = true;
    ayarlar->DakikaOnce[0] = 0;
    ASSERT_TRUE(Start(At(12, 5, 30, 0)));
    Run(At(12, 5, 30, 0), At(12, 5, 32, 0));
    EXPECT_EQ(log, (Log{"12 05:30:00 popup İmsak Vaktine 0 dak. kaldı"}));
}

// Tomorrow is the row dated tomorrow, wherever it stands; a row without times is unknown.
TEST_F(ScheduleTest, TomorrowIsTheRowDatedTomorrow) {
    const std::string head = ansi("TÜRKİYE") + "\xA0\r\n" + ansi("İSTANBUL") + "\xA0\r\n";
    const auto day = [](int d, const Times& t = kDay) { return test::DayLine(At(d, 0, 0), t); };
    std::string blankDate = day(13);
    blankDate.replace(0, 10, "          ");
    const std::string header = "Tarih\xA0   " + ansi("İmsak") + "\xA0\r\n";
    const std::string damaged = "13.12.2026\xA0   05 30\xA0   06 45\xA0   12 30\xA0\r\n";
    const std::string reminder = "12 23:30:00 popup İmsak Vaktine 360 dak. kaldı";
    struct Case {
        const char* name;
        std::string text;
        const char* countdown;  // at 20:00
        Log expected;
    };
    const std::vector<Case> cases = {
        {"next line", head + day(12) + day(13) + "\r\n", "09:30:00", {reminder}},
        {"a header line between",
         head + day(12) + header + day(13) + "\r\n",
         "09:30:00",
         {reminder}},
        {"a line without a date between",
         head + day(12) + blankDate + day(13) + "\r\n",
         "09:30:00",
         {reminder}},
        {"tomorrow before today",
         head + day(13) + day(11) + day(12) + day(14) + "\r\n",
         "09:30:00",
         {reminder}},
        {"tomorrow's line damaged", head + day(12) + damaged + day(14) + "\r\n", "--:--:--", {}},
        {"tomorrow's line with 24 00",
         head + day(12) + day(13, {"05 30", "06 45", "12 30", "15 10", "17 40", "24 00"}) + "\r\n",
         "--:--:--",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SetUp();
        NoReminders();
        NoEzans();
        ayarlar->Hatirlat[0] = true;
        ayarlar->DakikaOnce[0] = 360;
        ASSERT_TRUE(Start(At(12, 19, 59), c.text));
        Run(At(12, 19, 59), At(12, 20, 0));
        EXPECT_EQ(surfaces.lblVakit, c.countdown);
        RunEvery(At(12, 20, 0), At(12, 23, 59, 55), 5);
        EXPECT_EQ(log, c.expected);
        const bool known = std::string(c.countdown) != "--:--:--";
        EXPECT_EQ(form.lblMinareSaatTxt == VakitVerileri::AktuelDegilMetni(), !known);
    }
}

// The time left is real time: on the night the clocks change it is an hour shorter or longer
// than the wall-clock difference, while the times still enter at their wall-clock moments.
TEST_F(ScheduleTest, TimeLeftIsRealTimeAcrossADaylightSavingChange) {
    const Times spring = {"05 58", "07 30", "13 30", "17 00", "19 45", "21 10"};
    const Times autumn = {"06 30", "08 00", "13 10", "16 10", "18 20", "19 45"};
    const auto on = [](int y, int mo, int d, int h, int mi) {
        return DateTime::FromCivil(y, mo, d, h, mi);
    };
    struct Case {
        const char* name;
        Times times;
        DateTime first, now;
        const char* countdown;
    };
    const std::vector<Case> cases = {
        {"spring night, before the change", spring, on(2026, 3, 27, 0, 0), on(2026, 3, 29, 1, 30),
         "03:28:00"},
        {"spring evening before, after Yatsı", spring, on(2026, 3, 27, 0, 0),
         on(2026, 3, 28, 22, 0), "06:58:00"},
        {"spring night, after the change", spring, on(2026, 3, 27, 0, 0), on(2026, 3, 29, 3, 0),
         "02:58:00"},
        {"autumn night, before the change", autumn, on(2026, 10, 24, 0, 0), on(2026, 10, 25, 1, 30),
         "06:00:00"},
        {"an ordinary day", spring, on(2026, 3, 27, 0, 0), on(2026, 3, 29, 12, 0), "01:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(locale, SaatDilimi("Europe/Berlin"));
        NoReminders();
        ASSERT_TRUE(Start(c.now, test::MonthText(c.first, 5, c.times)));
        Tick(c.now);
        EXPECT_EQ(surfaces.lblVakit, c.countdown);
    }

    // A reminder says how much real time is left; it comes at its wall-clock minute.
    log.clear();
    Make(locale, SaatDilimi("Europe/Berlin"));
    NoReminders();
    NoEzans();
    ayarlar->Hatirlat[0] = true;
    ayarlar->DakikaOnce[0] = 360;
    ASSERT_TRUE(Start(on(2026, 3, 28, 23, 57), test::MonthText(on(2026, 3, 27, 0, 0), 5, spring)));
    Run(on(2026, 3, 28, 23, 57), on(2026, 3, 28, 23, 59));
    EXPECT_EQ(log, (Log{"28 23:58:00 popup İmsak Vaktine 300 dak. kaldı"}));
}

// The countdown never shows a time already past as time still to come.
TEST_F(ScheduleTest, APastNextTimeShowsNothingLeft) {
    NoReminders();
    ASSERT_TRUE(Start(At(12, 12, 29)));
    Tick(At(12, 12, 29, 59));
    EXPECT_EQ(surfaces.lblVakit, "00:00:01");
    // Asked for a later moment with no tick between: Öğle is past, not five minutes away.
    EXPECT_EQ(z->KalanSaniye(At(12, 12, 35)), -300);
    EXPECT_EQ(z->SayacMetni(At(12, 12, 35)), "00:00:00");
}

// The kerahat reminder comes only in its own minute (16:55 here): a start or a wake after it
// never shows it late.
TEST_F(ScheduleTest, KerahetReminderOnlyInItsMinute) {
    struct Case {
        const char* name;
        DateTime start, from;  // `from`: the first tick after the start's
        Log expected;
    };
    const std::vector<Case> cases = {
        {"running through it",
         At(12, 16, 50),
         At(12, 16, 50),
         {"12 16:55:00 popup Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı"}},
        {"started within its minute",
         At(12, 16, 55, 40),
         At(12, 16, 55, 40),
         {"12 16:55:40 popup Kerahet vakti girdi. Akşam Vaktine 45 dak. kaldı"}},
        {"started three minutes late", At(12, 16, 58), At(12, 16, 58), {}},
        {"woken three minutes late", At(12, 16, 0), At(12, 16, 58), {}},
        {"started after Akşam", At(12, 17, 45), At(12, 17, 45), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SetUp();
        NoReminders();
        NoEzans();
        ayarlar->IkindiKerahetHatirlat = true;
        ayarlar->IkindiKerahetZamani = 45;
        ASSERT_TRUE(Start(c.start));
        Tick(c.start);
        Run(c.from, At(12, 18, 0));
        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
}  // namespace ms
