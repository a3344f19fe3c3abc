// The computed times against published tables of the Diyanet, and at the places where the
// rule runs out: clock changes abroad, the far north and south, both sides of the date line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hesap/VakitHesabi.h"

namespace ms {
namespace {

// Parses "HH:MM" by fixed positions into minutes after midnight, e.g. "13:15" gives 13*60+15 =
// 795. The format is not checked.
int Dakika(const std::string& hhmm) {
    return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

// Turns minutes back into "HH:MM" for failure messages, e.g. 795 gives "13:15". It is meant for 0
// to 1439.
std::string Saat(int dk) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d", dk / 60, dk % 60);
    return b;
}

// Reads "YYYY-MM-DD" by position and asks for that single day, e.g. "2024-03-31" becomes Gun(2024,
// 3, 31).
HesapGunu GunOf(const VakitHesabi& h, const std::string& tarih) {
    return h.Gun(std::stoi(tarih.substr(0, 4)), std::stoi(tarih.substr(5, 2)),
                 std::stoi(tarih.substr(8, 2)));
}

// The points the Diyanet computes for (fitted from its own tables).
const HesapYeri kIstanbul{41.0140, 28.9731, QTimeZone("Europe/Istanbul")};
const HesapYeri kAnkara{39.9345, 32.8474, QTimeZone("Europe/Istanbul")};
const HesapYeri kIzmir{38.4258, 27.1364, QTimeZone("Europe/Istanbul")};
const HesapYeri kVan{38.4972, 43.3826, QTimeZone("Europe/Istanbul")};
// Hamburg is the only place here with clock changes and far-north summers. The approximate-times
// test recognises its rows by this object's address.
const HesapYeri kHamburg{53.5600, 10.0144, QTimeZone("Europe/Berlin")};

// One published day: the place by reference, so its address can be compared; the date as
// YYYY-MM-DD; and six HH:MM times in the order the calculator returns them.
struct Yayin {
    const HesapYeri& yer;
    const char* tarih;
    std::vector<std::string> vakit;
};

// Published days over the seasons and years; Hamburg's include both clock changes of 2024 and
// 2025 and days of the summer rule and of its hand-over.
const std::vector<Yayin> kYayinlar = {
    {kIstanbul, "2023-01-08", {"06:51", "08:22", "13:15", "15:38", "17:59", "19:25"}},
    {kIstanbul, "2024-02-15", {"06:27", "07:53", "13:23", "16:16", "18:44", "20:04"}},
    {kIstanbul, "2025-03-22", {"05:32", "06:57", "13:16", "16:42", "19:25", "20:45"}},
    {kIstanbul, "2026-04-02", {"05:12", "06:39", "13:13", "16:47", "19:36", "20:58"}},
    {kIstanbul, "2022-05-09", {"04:03", "05:46", "13:06", "16:59", "20:15", "21:51"}},
    {kIstanbul, "2023-06-16", {"03:24", "05:24", "13:10", "17:10", "20:45", "22:36"}},
    {kIstanbul, "2024-07-23", {"03:55", "05:45", "13:16", "17:12", "20:36", "22:18"}},
    {kIstanbul, "2025-08-03", {"04:12", "05:55", "13:15", "17:09", "20:26", "22:02"}},
    {kIstanbul, "2026-09-10", {"05:05", "06:32", "13:06", "16:41", "19:30", "20:52"}},
    {kIstanbul, "2022-10-17", {"05:46", "07:10", "12:55", "15:57", "18:29", "19:48"}},
    {kIstanbul, "2023-11-24", {"06:25", "07:54", "12:56", "15:24", "17:47", "19:11"}},
    {kIstanbul, "2024-12-04", {"06:34", "08:06", "12:59", "15:22", "17:43", "19:09"}},
    {kAnkara, "2024-01-11", {"06:34", "08:03", "13:01", "15:28", "17:49", "19:13"}},
    {kAnkara, "2025-02-18", {"06:07", "07:31", "13:08", "16:05", "18:34", "19:53"}},
    {kAnkara, "2026-03-25", {"05:13", "06:38", "13:00", "16:28", "19:12", "20:31"}},
    {kAnkara, "2022-04-05", {"04:53", "06:20", "12:56", "16:32", "19:23", "20:44"}},
    {kAnkara, "2023-05-12", {"03:49", "05:30", "12:50", "16:43", "20:00", "21:34"}},
    {kAnkara, "2024-06-19", {"03:17", "05:13", "12:55", "16:53", "20:27", "22:14"}},
    {kAnkara, "2025-07-26", {"03:50", "05:35", "13:00", "16:54", "20:16", "21:53"}},
    {kAnkara, "2026-08-06", {"04:05", "05:45", "13:00", "16:51", "20:05", "21:37"}},
    {kAnkara, "2022-09-13", {"04:55", "06:20", "12:50", "16:22", "19:09", "20:29"}},
    {kAnkara, "2023-10-20", {"05:33", "06:57", "12:39", "15:40", "18:10", "19:28"}},
    {kAnkara, "2024-11-27", {"06:11", "07:40", "12:41", "15:10", "17:32", "18:56"}},
    {kAnkara, "2025-12-07", {"06:20", "07:50", "12:45", "15:09", "17:30", "18:55"}},
    {kIzmir, "2025-01-14", {"06:54", "08:21", "13:25", "15:58", "18:20", "19:41"}},
    {kIzmir, "2026-02-21", {"06:27", "07:48", "13:30", "16:33", "19:02", "20:18"}},
    {kIzmir, "2022-03-01", {"06:16", "07:37", "13:29", "16:38", "19:11", "20:26"}},
    {kIzmir, "2023-04-08", {"05:15", "06:40", "13:19", "16:56", "19:47", "21:07"}},
    {kIzmir, "2024-05-15", {"04:14", "05:53", "13:13", "17:04", "20:23", "21:55"}},
    {kIzmir, "2025-06-22", {"03:51", "05:41", "13:18", "17:13", "20:46", "22:28"}},
    {kIzmir, "2026-07-02", {"03:55", "05:45", "13:20", "17:15", "20:46", "22:27"}},
    {kIzmir, "2022-08-09", {"04:39", "06:13", "13:22", "17:10", "20:21", "21:49"}},
    {kIzmir, "2023-09-16", {"05:24", "06:46", "13:12", "16:42", "19:27", "20:44"}},
    {kIzmir, "2024-10-23", {"06:00", "07:22", "13:01", "16:01", "18:30", "19:47"}},
    {kIzmir, "2025-11-03", {"06:10", "07:33", "13:00", "15:51", "18:17", "19:35"}},
    {kIzmir, "2025-12-10", {"06:43", "08:11", "13:09", "15:37", "17:58", "19:20"}},
    {kVan, "2026-01-17", {"05:49", "07:15", "12:21", "14:56", "17:18", "18:39"}},
    {kVan, "2022-02-24", {"05:18", "06:39", "12:25", "15:30", "18:00", "19:16"}},
    {kVan, "2023-03-04", {"05:07", "06:28", "12:23", "15:35", "18:08", "19:24"}},
    {kVan, "2024-04-11", {"04:03", "05:29", "12:13", "15:52", "18:46", "20:06"}},
    {kVan, "2025-05-18", {"03:05", "04:46", "12:08", "16:00", "19:20", "20:54"}},
    {kVan, "2026-06-25", {"02:46", "04:37", "12:14", "16:09", "19:42", "21:24"}},
    {kVan, "2022-07-05", {"02:52", "04:41", "12:16", "16:10", "19:41", "21:22"}},
    {kVan, "2023-08-12", {"03:37", "05:11", "12:17", "16:04", "19:13", "20:40"}},
    {kVan, "2024-09-19", {"04:22", "05:45", "12:05", "15:33", "18:16", "19:33"}},
    {kVan, "2025-10-26", {"04:58", "06:20", "11:55", "14:53", "17:21", "18:38"}},
    {kVan, "2025-11-06", {"05:08", "06:31", "11:55", "14:44", "17:09", "18:27"}},
    {kVan, "2022-12-13", {"05:40", "07:08", "12:05", "14:32", "16:53", "18:16"}},
    {kHamburg, "2024-01-10", {"06:24", "08:26", "12:32", "14:08", "16:28", "18:16"}},
    {kHamburg, "2024-02-20", {"05:33", "07:23", "12:39", "15:08", "17:45", "19:21"}},
    {kHamburg, "2024-03-30", {"03:53", "05:51", "12:29", "15:57", "18:58", "20:40"}},
    {kHamburg, "2024-03-31", {"04:50", "06:48", "13:29", "16:58", "20:00", "21:42"}},
    {kHamburg, "2024-10-26", {"06:10", "08:01", "13:09", "15:33", "18:07", "19:44"}},
    {kHamburg, "2024-10-27", {"05:12", "07:03", "12:09", "14:31", "17:05", "18:42"}},
    {kHamburg, "2024-11-15", {"05:43", "07:39", "12:10", "14:04", "16:30", "18:13"}},
    {kHamburg, "2024-12-21", {"06:23", "08:27", "12:23", "13:51", "16:09", "17:59"}},
    {kHamburg, "2025-01-05", {"06:25", "08:28", "12:30", "14:03", "16:22", "18:11"}},
    {kHamburg, "2025-03-30", {"04:54", "06:51", "13:29", "16:57", "19:58", "21:39"}},
    {kHamburg, "2025-10-26", {"05:10", "07:01", "12:09", "14:33", "17:07", "18:45"}},
    {kHamburg, "2025-12-31", {"06:26", "08:30", "12:28", "13:58", "16:16", "18:06"}},
    {kHamburg, "2024-05-01", {"03:45", "05:38", "13:22", "17:26", "20:56", "22:36"}},
    {kHamburg, "2024-06-21", {"03:19", "04:43", "13:27", "17:53", "22:00", "23:15"}},
    {kHamburg, "2024-07-15", {"03:33", "05:03", "13:31", "17:52", "21:49", "23:09"}},
    {kHamburg, "2025-05-20", {"03:35", "05:04", "13:21", "17:39", "21:28", "22:48"}},
    {kHamburg, "2025-06-21", {"03:24", "04:43", "13:27", "17:53", "22:00", "23:11"}},
    {kHamburg, "2025-08-10", {"03:58", "05:44", "13:30", "17:35", "21:07", "22:42"}},
    {kHamburg, "2025-09-01", {"04:15", "06:22", "13:25", "17:08", "20:18", "22:07"}},
};

// Every time must be within one minute of the table. Separately, at least 92 % must match exactly:
// with 67 days × 6 = 402 times, tam*100 >= 402*92 needs at least 370 exact.
TEST(VakitHesabi, PublishedDaysAreMetToTheMinute) {
    int tam = 0, toplam = 0;
    for (const Yayin& y : kYayinlar) {
        // A calculator is built per row because rows name different places.
        const VakitHesabi hesap(y.yer);
        const HesapGunu g = GunOf(hesap, y.tarih);
        for (std::size_t k = 0; k < 6; ++k) {
            // Signed difference in minutes; positive means the computed time is later than the
            // published one.
            const int fark = g.dakika[k] - Dakika(y.vakit[k]);
            EXPECT_LE(std::abs(fark), 1) << y.tarih << " time " << k << ": computed "
                                         << Saat(g.dakika[k]) << ", published " << y.vakit[k];
            tam += fark == 0;
            ++toplam;
        }
    }
    // The method is exact on about 97 % of the published times; far less means a broken rule.
    EXPECT_GE(tam * 100, toplam * 92) << tam << " of " << toplam << " exact";
}

// Only times 0 and 5 may ever be flagged approximate, and only on Hamburg's rows from May through
// August. Times 1 to 4 must never be flagged on any row.
TEST(VakitHesabi, OnlyTheNorthernSummerIsApproximate) {
    for (const Yayin& y : kYayinlar) {
        const HesapGunu g = GunOf(VakitHesabi(y.yer), y.tarih);
        const std::string t = y.tarih;
        // The month is compared as a two-character string, which orders correctly because it is
        // zero-padded: "05" through "08" match May to August.
        const bool yaz = &y.yer == &kHamburg && t.substr(5, 2) >= "05" && t.substr(5, 2) <= "08";
        EXPECT_EQ(g.yaklasik[0], yaz) << t;
        EXPECT_EQ(g.yaklasik[5], yaz) << t;
        for (std::size_t k = 1; k < 5; ++k) EXPECT_FALSE(g.yaklasik[k]) << t << " time " << k;
    }
}

// Whatever the day, the six times are within the day and in order.
void SiraliMi(const HesapGunu& g, const std::string& ne) {
    // Each time must be a minute of the day, 0 to 1439, and none may precede the one before it.
    // Equal neighbours pass, as in polar winter where İkindi equals Öğle.
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_GE(g.dakika[k], 0) << ne;
        EXPECT_LE(g.dakika[k], 1439) << ne;
        if (k > 0) {
            EXPECT_LE(g.dakika[k - 1], g.dakika[k]) << ne << " time " << k;
        }
    }
}

// On each clock-change day, every time must sit about the shift away from the day before, within 3
// minutes to allow for the Sun's own daily drift. For example, New York on 2025-03-09 should be
// about 60 minutes later than on 03-08.
TEST(VakitHesabi, ClockChangeDaysAbroadTakeTheNewOffset) {
    struct Durum {
        HesapYeri yer;
        int yil, ay, gun;  // the day the clock changes
        int kayma;         // minutes
    };
    const std::vector<Durum> durumlar = {
        {{40.71, -74.01, QTimeZone("America/New_York")}, 2025, 3, 9, 60},
        {{40.71, -74.01, QTimeZone("America/New_York")}, 2025, 11, 2, -60},
        {{-33.87, 151.21, QTimeZone("Australia/Sydney")}, 2025, 4, 6, -60},
        {{-33.87, 151.21, QTimeZone("Australia/Sydney")}, 2025, 10, 5, 60},
    };
    for (const Durum& d : durumlar) {
        // Two consecutive days starting the day before the change. gun - 1 stays a valid day
        // because none of these changes fall on the first of a month.
        const std::vector<HesapGunu> g = VakitHesabi(d.yer).Gunler(d.yil, d.ay, d.gun - 1, 2);
        // Every time of the day falls after the change at 2 or 3 in the night.
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(g[1].dakika[k] - g[0].dakika[k], d.kayma, 3)
                << d.yil << "-" << d.ay << "-" << d.gun << " time " << k;
        }
    }
}

// Covers a place west of Greenwich, one south of the equator and one near 180°. Index 1 is Güneş,
// 2 Öğle and 4 Akşam, and each must come within 2 minutes of the almanac after undoing its offset.
// For example, New York's Güneş should be near 05:18 so that +7 gives 05:25.
TEST(VakitHesabi, WestOfGreenwichSouthOfTheEquatorAndNearTheDateLine) {
    // Sunrise, solar noon and sunset as almanacs give them; Güneş is sunrise - 7 minutes,
    // Öğle noon + 5, Akşam sunset + 7.
    struct Durum {
        HesapYeri yer;
        int yil, ay, gun;
        const char *dogus, *ogle, *batis;
    };
    const std::vector<Durum> durumlar = {
        {{40.71, -74.01, QTimeZone("America/New_York")}, 2025, 6, 21, "05:25", "12:58", "20:31"},
        {{-33.87, 151.21, QTimeZone("Australia/Sydney")}, 2025, 1, 1, "05:47", "12:59", "20:09"},
        {{-36.85, 174.76, QTimeZone("Pacific/Auckland")}, 2025, 1, 1, "06:05", "13:24", "20:43"},
    };
    for (const Durum& d : durumlar) {
        const HesapGunu g = VakitHesabi(d.yer).Gun(d.yil, d.ay, d.gun);
        EXPECT_NEAR(g.dakika[1] + 7, Dakika(d.dogus), 2) << d.dogus;
        EXPECT_NEAR(g.dakika[2] - 5, Dakika(d.ogle), 2) << d.ogle;
        EXPECT_NEAR(g.dakika[4] - 7, Dakika(d.batis), 2) << d.batis;
        SiraliMi(g, d.dogus);
    }
    // Kiritimati keeps UTC+14 at 157° W: its noon is the transit of the same date, around
    // half past twelve, and moves by seconds a day, also over the turn of the year.
    const VakitHesabi kiritimati({1.87, -157.47, QTimeZone("Pacific/Kiritimati")});
    // -1 marks that no earlier day exists yet, so the first day skips the day-to-day comparison.
    int onceki = -1;
    // Twenty days from 20 December run into January, so the turn of the year is crossed.
    for (const HesapGunu& g : kiritimati.Gunler(2025, 12, 20, 20)) {
        EXPECT_GT(g.dakika[2], 12 * 60);
        EXPECT_LT(g.dakika[2], 13 * 60);
        if (onceki >= 0) {
            EXPECT_LE(std::abs(g.dakika[2] - onceki), 1);
        }
        onceki = g.dakika[2];
        // No time of these days may be approximate, since at 1.87° the Sun rises, sets and reaches
        // twilight every day.
        EXPECT_FALSE(g.Yaklasik());
    }
}

// At 60° N, the sunrise time must read the same for 19 days from 5 June, each flagged approximate.
// Reykjavik on the solstice must still give ordered times, with İmsak and Yatsı approximate.
TEST(VakitHesabi, HighLatitudeSummerFollowsTheShareOfTheNight) {
    // Helsinki's Güneş stays at 03:57 for three weeks around the solstice: the day is held to
    // 19 hours around the solstice's Öğle.
    const VakitHesabi helsinki({60.17, 24.94, QTimeZone("Europe/Helsinki")});
    for (const HesapGunu& g : helsinki.Gunler(2026, 6, 5, 19)) {
        EXPECT_EQ(Saat(g.dakika[1]), "03:57") << g.ay << "-" << g.gun;
        EXPECT_TRUE(g.yaklasik[1]);
    }
    const HesapGunu r =
        VakitHesabi({64.15, -21.94, QTimeZone("Atlantic/Reykjavik")}).Gun(2026, 6, 21);
    SiraliMi(r, "Reykjavik");
    EXPECT_TRUE(r.yaklasik[0]);
    EXPECT_TRUE(r.yaklasik[5]);
}

// At 69.65° N, the summer day spans 19 hours from Güneş to Akşam, with both flagged and Öğle real.
// The winter day is built around Öğle.
TEST(VakitHesabi, PolarDayAndNightKeepAFiveToNineteenHourDay) {
    const VakitHesabi tromso({69.65, 18.96, QTimeZone("Europe/Oslo")});
    const HesapGunu yaz = tromso.Gun(2026, 6, 21);  // the Sun does not set
    SiraliMi(yaz, "Tromsø summer");
    EXPECT_NEAR(yaz.dakika[4] - yaz.dakika[1], 19 * 60, 1);
    EXPECT_TRUE(yaz.yaklasik[1] && yaz.yaklasik[4]);
    EXPECT_FALSE(yaz.yaklasik[2]);

    const HesapGunu kis = tromso.Gun(2026, 12, 21);  // the Sun does not rise
    SiraliMi(kis, "Tromsø winter");
    // Güneş and Akşam sit 150 minutes on either side of Öğle, giving a five-hour day. For example,
    // with Öğle at 12:00 they fall at 09:30 and 14:30.
    EXPECT_NEAR(kis.dakika[1], kis.dakika[2] - 150, 1);
    EXPECT_NEAR(kis.dakika[4], kis.dakika[2] + 150, 1);
    EXPECT_EQ(kis.dakika[3], kis.dakika[2]);  // no İkindi without the Sun: Öğle
    EXPECT_TRUE(kis.yaklasik[1] && kis.yaklasik[3] && kis.yaklasik[4]);
    EXPECT_FALSE(kis.yaklasik[0]);  // the night still reaches -18° at noon's far side
}

// At 54.8° S in December, İmsak and Yatsı are pinned to the first and last minute of the day, 0
// and 1439, and flagged. Sunrise and sunset stay real, so their flags must be false.
TEST(VakitHesabi, TheFarSouthWithoutNightfallHoldsTheDayEnds) {
    const HesapGunu g =
        VakitHesabi({-54.80, -68.30, QTimeZone("America/Argentina/Ushuaia")}).Gun(2026, 12, 21);
    EXPECT_EQ(g.dakika[0], 0);
    EXPECT_EQ(g.dakika[5], 1439);
    EXPECT_TRUE(g.yaklasik[0] && g.yaklasik[5]);
    EXPECT_FALSE(g.yaklasik[1] || g.yaklasik[4]);
}

// Sweeps latitudes from -90 to 90 in steps of 7.5 over eight zones and every day of 2026. That is
// 25 latitudes × 8 × 365 = 73000 days, each checked by SiraliMi.
TEST(VakitHesabi, EveryLatitudeAndZoneGivesOrderedTimesWithinTheDay) {
    const std::vector<std::pair<double, const char*>> dilimler = {
        {-171.76, "Pacific/Apia"},
        {-157.47, "Pacific/Kiritimati"},
        {-149.9, "America/Anchorage"},
        {-74.0, "America/New_York"},
        {0.0, "UTC"},
        {28.97, "Europe/Istanbul"},
        {100.5, "Asia/Bangkok"},
        {174.76, "Pacific/Auckland"},
    };
    // 7.5 is exact in binary, so the loop lands exactly on 90 and includes both poles.
    for (double enlem = -90.0; enlem <= 90.0; enlem += 7.5) {
        for (const auto& [boylam, dilim] : dilimler) {
            const VakitHesabi h({enlem, boylam, QTimeZone(dilim)});
            for (const HesapGunu& g : h.Gunler(2026, 1, 1, 365)) {
                SiraliMi(g, std::to_string(enlem) + " " + dilim + " " + std::to_string(g.ay) + "-" +
                                std::to_string(g.gun));
                // Stops at the first failure so that a broken rule reports one day, not thousands.
                if (HasFailure()) return;
            }
        }
    }
}

// Every day of 2026 in Istanbul must come out with no approximate time; ASSERT stops at the first
// day that has one.
TEST(VakitHesabi, TurkeyNeedsNoApproximateTime) {
    const VakitHesabi hesap(kIstanbul);
    for (const HesapGunu& g : hesap.Gunler(2026, 1, 1, 365))
        ASSERT_FALSE(g.Yaklasik()) << g.ay << "-" << g.gun;
}

// A zone name the system does not know leaves the calculator invalid, while a known zone makes it
// valid.
TEST(VakitHesabi, AZoneThisMachineDoesNotKnowComputesNothing) {
    EXPECT_FALSE(VakitHesabi({41.0, 29.0, QTimeZone("Nowhere/Atlantis")}).Gecerli());
    EXPECT_TRUE(VakitHesabi(kIstanbul).Gecerli());
}

}  // namespace
}  // namespace ms
