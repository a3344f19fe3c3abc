// The month that is always there: computed when the times file has no row for today, written
// like a downloaded one with its mark, replaced only by the rules of a computed month; the
// built-in lists in the country and city dialog; the command line's computed month.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "app/Hesapla.h"
#include "app/frmMainMantigi.h"
#include "data/HesapIsareti.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "data/modString.h"
#include "hesap/YerListesi.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms {
namespace {

const char* const kHesaplandi = "TÜRKİYE/İSTANBUL icin namaz vakitleri bu bilgisayarda hesaplandı.";

class HesapliAyTest : public ::testing::Test {
protected:
    std::unique_ptr<frmMainMantigi> Ac() {
        return std::make_unique<frmMainMantigi>(
            frmMainMantigi::Hizmetler{form, boxes, sound, surfaces, nullptr, clock},
            dir.path().string(), LocaleValues());
    }
    void Yer(const char* ulke, const char* sehir) {
        clsAppINI ayarlar(dir.path().string(), "dd.MM.yyyy");
        ayarlar.Ulke = StrToHex(ansi(ulke));
        ayarlar.Sehir = StrToHex(ansi(sehir));
    }
    std::string Dosya() {
        clsCrypt crypt(boxes);
        return crypt.DoDecrypt(dir.File("MinareSaat.cry"));
    }
    void Yaz(const std::string& metin) {
        clsCrypt crypt(boxes);
        ASSERT_TRUE(crypt.DoEncrypt(dir.File("MinareSaat.cry"), metin));
    }

    test::TempDir dir;
    frmMainState form;
    test::FakeMessageBox boxes;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    test::FakeClock clock{DateTime::FromCivil(2026, 12, 12, 10, 0, 0)};
};

TEST_F(HesapliAyTest, WithoutATimesFileTheMonthIsComputedWrittenAndRun) {
    auto ana = Ac();
    ASSERT_TRUE(ana->Form_Load());
    EXPECT_TRUE(form.Timer1Enabled);
    EXPECT_EQ(form.lblMinareSaatTxt, ansi(kHesaplandi));
    EXPECT_TRUE(ana->Vakitler().Hesaplandi);

    // The file reads as any times file: the mark is a line the loader skips.
    const std::string metin = Dosya();
    ASSERT_EQ(metin.find(ansi("TÜRKİYE") + "\xA0\r\n" + ansi("İSTANBUL") + "\xA0\r\n" +
                         HesapIsareti(false) + "\xA0\r\n"),
              0u);
    VakitVerileri okunan(form, boxes, ana->Metinler(), ana->Locale(), dir.path().string());
    okunan.VakitleriOku(metin);
    int gunler = 0;
    for (const VakitSatiri& s : okunan.Tablo) gunler += !s.Tarih.IsZero();
    EXPECT_EQ(gunler, 32);  // December and the first of January, for the night after the 31st
    // Today's row holds the computed times of the Diyanet's İstanbul point.
    const HesapGunu g =
        VakitHesabi({41.014, 28.9731, QTimeZone("Europe/Istanbul")}).Gun(2026, 12, 12);
    const VakitSatiri& bugun = ana->Vakitler().GununSatiri;
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(bugun.Vakit[k], DateTime::FromCivil(2026, 12, 12, 0, g.dakika[k])) << k;
    }
}

TEST_F(HesapliAyTest, ADownloadedMonthHoldingTodayIsNeverReplaced) {
    const std::string indirilen = test::MonthText(DateTime::FromCivil(2026, 12, 1), 31);
    Yaz(indirilen);
    auto ana = Ac();
    ASSERT_TRUE(ana->Form_Load());
    EXPECT_FALSE(ana->Vakitler().Hesaplandi);
    EXPECT_EQ(form.lblMinareSaatTxt.find(ansi("bilgisayarinizdan yüklendi")) != std::string::npos,
              true);
    // the last day of a downloaded month still warns, and the file is the same
    clock.Set(DateTime::FromCivil(2026, 12, 31, 10, 0, 0));
    ana->Timer1_Timer();
    EXPECT_NE(form.lblMinareSaatTxt.find(ansi("bugün bitiyor")), std::string::npos);
    EXPECT_EQ(Dosya(), indirilen);
}

TEST_F(HesapliAyTest, AnOldOrDamagedMonthGivesWayToTheComputedOne) {
    for (const bool hasar : {false, true}) {
        SCOPED_TRACE(hasar ? "damaged" : "old");
        Yaz(test::MonthText(DateTime::FromCivil(2026, 11, 1), 30));
        if (hasar) {
            std::string bytes = ReadTextFile(dir.File("MinareSaat.cry"));
            bytes[20] ^= 1;
            ASSERT_EQ(WriteFileAtomic(dir.File("MinareSaat.cry"), bytes), 0);
        }
        auto ana = Ac();
        EXPECT_TRUE(ana->Form_Load());
        EXPECT_EQ(form.lblMinareSaatTxt, ansi(kHesaplandi));
        EXPECT_EQ(Dosya().find(ansi("TÜRKİYE") + "\xA0\r\n" + ansi("İSTANBUL") + "\xA0\r\n" +
                               HesapIsareti(false)),
                  0u);
    }
}

TEST_F(HesapliAyTest, AClockSetBackKeepsTheDownloadedMonthForWhenItIsRightAgain) {
    const std::string indirilen = test::MonthText(DateTime::FromCivil(2026, 12, 1), 31);
    Yaz(indirilen);
    clock.Set(DateTime::FromCivil(2001, 1, 1, 10, 0, 0));  // a machine that lost its clock
    auto ana = Ac();
    ASSERT_TRUE(ana->Form_Load());  // a computed month stands in, from memory only
    EXPECT_TRUE(ana->Vakitler().Hesaplandi);
    EXPECT_EQ(Dosya(), indirilen);
    clock.Set(DateTime::FromCivil(2026, 12, 12, 10, 0, 0));  // set right
    ana->Timer1_Timer();
    EXPECT_FALSE(ana->Vakitler().Hesaplandi);
    EXPECT_NE(form.lblMinareSaatTxt.find(ansi("bilgisayarinizdan yüklendi")), std::string::npos);
    EXPECT_EQ(ana->Vakitler().GununSatiri.Tarih, DateTime::FromCivil(2026, 12, 12));
    EXPECT_EQ(Dosya(), indirilen);
}

TEST_F(HesapliAyTest, AComputedMonthRollsIntoTheNextWithoutAWarning) {
    clock.Set(DateTime::FromCivil(2026, 12, 31, 18, 0, 0));
    auto ana = Ac();
    ASSERT_TRUE(ana->Form_Load());
    ana->Timer1_Timer();
    EXPECT_EQ(form.lblMinareSaatTxt, ansi(kHesaplandi));  // no "bitiyor", no "aktuel degil"
    clock.Set(DateTime::FromCivil(2026, 12, 31, 23, 59, 0));
    ana->Timer1_Timer();
    EXPECT_TRUE(ana->Zaman().SiradakiVakit().bilinir);  // tomorrow's İmsak is there
    clock.Set(DateTime::FromCivil(2027, 1, 1, 0, 0, 1));
    ana->Timer1_Timer();
    EXPECT_TRUE(form.Timer1Enabled);
    EXPECT_EQ(ana->Vakitler().GununSatiri.Tarih, DateTime::FromCivil(2027, 1, 1));
    EXPECT_NE(Dosya().find("31.01.2027"), std::string::npos);
    EXPECT_NE(Dosya().find("01.02.2027"), std::string::npos);
    // A clock that jumps months ahead computes that month.
    clock.Set(DateTime::FromCivil(2027, 7, 4, 12, 0, 0));
    ana->Timer1_Timer();
    EXPECT_EQ(ana->Vakitler().GununSatiri.Tarih, DateTime::FromCivil(2027, 7, 4));
}

TEST_F(HesapliAyTest, AnotherPlaceChosenInTheDialogIsComputedAtOnce) {
    auto ana = Ac();
    ASSERT_TRUE(ana->Form_Load());
    auto dialog = ana->UlkeSehirAc();
    dialog->Form_Load();  // selecting the saved place again computes nothing new
    EXPECT_EQ(form.lblMinareSaatTxt, ansi(kHesaplandi));
    const auto& ulkeler = dialog->Combo1.items;
    const auto almanya = std::find(ulkeler.begin(), ulkeler.end(), "ALMANYA") - ulkeler.begin();
    dialog->Combo1_Click(static_cast<int>(almanya));  // chooses its first city
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("ALMANYA/AACHEN icin namaz vakitleri bu bilgisayarda hesaplandı."));
    const auto& sehirler = dialog->Combo2.items;
    dialog->Combo2_Click(static_cast<int>(std::find(sehirler.begin(), sehirler.end(), "HAMBURG") -
                                          sehirler.begin()));
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("ALMANYA/HAMBURG icin namaz vakitleri bu bilgisayarda hesaplandı."));
    EXPECT_EQ(Dosya().find("ALMANYA\xA0\r\nHAMBURG\xA0\r\n"), 0u);
    dialog->cmdOK_Click();
    EXPECT_EQ(Dosya().find("ALMANYA\xA0\r\nHAMBURG\xA0\r\n"), 0u);
    EXPECT_TRUE(form.Timer1Enabled);
}

TEST_F(HesapliAyTest, ABuiltInPlaceChosenWhileThereWereNoTimesStartsThem) {
    Yer("TÜRKİYE", "KARAÇAY");
    auto ana = Ac();
    ASSERT_FALSE(ana->Form_Load());
    auto dialog = ana->UlkeSehirAc();
    // TÜRKİYE is found by name; KARAÇAY is not there, so the saved position 41 decides.
    dialog->Form_Load();
    EXPECT_EQ(dialog->Combo2.Text(), ansi("İZMİR"));
    dialog->cmdOK_Click();
    EXPECT_TRUE(form.Timer1Enabled);
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("TÜRKİYE/İZMİR icin namaz vakitleri bu bilgisayarda hesaplandı."));
}

TEST_F(HesapliAyTest, ClosingTheDialogKeepsADownloadedMonthOfTheOldPlace) {
    const std::string indirilen = test::MonthText(DateTime::FromCivil(2026, 12, 1), 31);
    Yaz(indirilen);
    auto ana = Ac();
    ASSERT_TRUE(ana->Form_Load());
    auto dialog = ana->UlkeSehirAc();
    dialog->Form_Load();
    dialog->Combo2_Click(0);  // another city of the built-in list
    dialog->cmdOK_Click();
    EXPECT_FALSE(ana->Vakitler().Hesaplandi);
    EXPECT_EQ(Dosya(), indirilen);
}

TEST_F(HesapliAyTest, ApproximateTimesAreSaidInTheStatusAndKeptInTheFile) {
    Yer("ALMANYA", "HAMBURG");
    clock.Set(DateTime::FromCivil(2026, 6, 10, 12, 0, 0));
    const std::string yaklasik =
        ansi("ALMANYA/HAMBURG icin namaz vakitleri bu bilgisayarda hesaplandı. (yaklaşık)");
    {
        auto ana = Ac();
        ASSERT_TRUE(ana->Form_Load());
        EXPECT_EQ(form.lblMinareSaatTxt, yaklasik);
    }
    form = frmMainState();
    auto ana = Ac();  // the next start reads the file
    ASSERT_TRUE(ana->Form_Load());
    EXPECT_EQ(form.lblMinareSaatTxt, yaklasik);
    EXPECT_TRUE(ana->Vakitler().Yaklasik);
}

TEST_F(HesapliAyTest, APlaceTheProgramCannotComputeKeepsTheMessagesOfDownloadedTimes) {
    Yer("TÜRKİYE", "KARAÇAY");
    {
        auto ana = Ac();
        EXPECT_FALSE(ana->Form_Load());
        EXPECT_EQ(form.lblMinareSaatTxt,
                  ansi("Bilgisayariniza henüz vakit bilgileri yüklenmemis. Ulke ve Sehir seciniz "
                       "ve sonra aylik bilgileri indiriniz."));
    }
    Yaz(test::MonthText(DateTime::FromCivil(2026, 11, 1), 30, ansi("TÜRKİYE"), ansi("KARAÇAY")));
    auto ana = Ac();
    EXPECT_FALSE(ana->Form_Load());
    EXPECT_EQ(form.lblMinareSaatTxt,
              ansi("Bilgisayarinizdaki vakit bilgileri aktuel degil. Internet'den indiriniz"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("MinareSaat2.cry")));
}

// ---- the country and city dialog ----

TEST_F(HesapliAyTest, WithoutAListsFileTheDialogShowsTheBuiltInPlacesAndFindsTheSavedOne) {
    auto ana = Ac();
    auto dialog = ana->UlkeSehirAc();
    dialog->Form_Load();
    const YerListesi& l = YerListesi::Yerlesik();
    ASSERT_EQ(dialog->Combo1.items.size(), l.Ulkeler().size());
    // The saved position 106/41 of the service's lists names other places here: the names decide.
    EXPECT_EQ(dialog->Combo1.Text(), ansi("TÜRKİYE"));
    EXPECT_EQ(dialog->Combo2.Text(), ansi("İSTANBUL"));
    EXPECT_EQ(dialog->Combo2.items.size(), 81u);
    EXPECT_EQ(dialog->lblMinareSaatTxt, ansi("Ülke ve şehir seçiniz. "));
    EXPECT_EQ(ana->Ayarlar().Sehir, "DD5354414E42554C");
    EXPECT_EQ(ana->Ayarlar().SehirIndx, std::to_string(dialog->Combo2.ListIndex + 1));
    // The lists file was written from them, in the format of the service's lists.
    clsCrypt crypt(boxes);
    EXPECT_EQ(crypt.DoDecrypt(dir.File("MinareSaat2.cry")), l.ListeMetni());
}

TEST(UlkeSehirAdlari, ASavedPositionThatNamesAnotherPlaceIsFoundByName) {
    const std::string liste = ansi("ADANA;ANKARA;İSTANBUL;İZMİR;");
    EXPECT_EQ(frmUlkeSehir::AdlaKonum(liste, ansi("İSTANBUL"), 3), 3);   // names it
    EXPECT_EQ(frmUlkeSehir::AdlaKonum(liste, ansi("İSTANBUL"), 41), 3);  // outside the list
    EXPECT_EQ(frmUlkeSehir::AdlaKonum(liste, ansi("İSTANBUL"), 1), 3);   // another place
    EXPECT_EQ(frmUlkeSehir::AdlaKonum(liste, " ANKARA ", 1), 2);         // blanks around
    EXPECT_EQ(frmUlkeSehir::AdlaKonum(liste, "KARAMAN", 4), 4);          // not there: the position
    EXPECT_EQ(frmUlkeSehir::AdlaKonum("", "KARAMAN", 4), 4);
}

// ---- the command line ----

class HesaplaTest : public ::testing::Test {
protected:
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return HesaplaYaz({dir.path().string(), &clock, std::move(args)}, out, err);
    }
    std::vector<std::string> Satirlar() const {
        std::vector<std::string> s;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) s.push_back(line);
        return s;
    }
    test::TempDir dir;
    test::FakeClock clock{DateTime::FromCivil(2026, 2, 10, 9, 0, 0)};
    std::ostringstream out, err;
};

TEST_F(HesaplaTest, PrintsTheMonthOfThePlaceOfTheSettings) {
    ASSERT_EQ(Run({}), 0);
    const std::vector<std::string> s = Satirlar();
    ASSERT_EQ(s.size(), 28u);
    const std::regex satir(R"(\d\d\.\d\d\.\d{4}( \d\d:\d\d){6})");
    for (const std::string& line : s) EXPECT_TRUE(std::regex_match(line, satir)) << line;
    EXPECT_EQ(s[0].substr(0, 10), "01.02.2026");
    // İstanbul's point; the published table of this day is the same
    EXPECT_EQ(s[9], "10.02.2026 06:32 07:58 13:23 16:11 18:38 19:59");
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // nothing written
}

TEST_F(HesaplaTest, AnyBuiltInPlaceMonthAndPoint) {
    ASSERT_EQ(Run({"--ay", "2025-06", "--yer", "ALMANYA/HAMBURG"}), 0);
    ASSERT_EQ(Satirlar().size(), 30u);
    // Hamburg's published 21 June 2025: 03:24 04:43 13:27 17:53 22:00 23:11
    EXPECT_EQ(Satirlar()[20], "21.06.2025 03:24 04:43 13:27 17:53 22:00 23:11");
    EXPECT_NE(err.str().find("approximate"), std::string::npos);

    ASSERT_EQ(Run({"--yer=hamburg", "--ay=2025-01"}), 0);
    EXPECT_EQ(Satirlar().size(), 31u);
    ASSERT_EQ(Run({"--konum", "41.014,28.9731,Europe/Istanbul", "--ay", "2026-02"}), 0);
    EXPECT_EQ(Satirlar()[9], "10.02.2026 06:32 07:58 13:23 16:11 18:38 19:59");
    // Without a zone, the zone of the nearest built-in place.
    ASSERT_EQ(Run({"--konum", "41.014,28.9731", "--ay", "2026-02"}), 0);
    EXPECT_EQ(Satirlar()[9], "10.02.2026 06:32 07:58 13:23 16:11 18:38 19:59");
}

TEST_F(HesaplaTest, WhatIsWrongIsNamedAndExitsWithTwo) {
    struct Durum {
        std::vector<std::string> args;
        const char* mesaj;
    };
    const std::vector<Durum> durumlar = {
        {{"--yer", "ISTANBL"}, "\"TÜRKİYE/İSTANBUL\""},
        {{"--yer", "Springfield"}, "SPRINGFIELD (MISSOURI)"},
        {{"--ay", "2026-13"}, "YYYY-MM"},
        {{"--ay", "26-1"}, "YYYY-MM"},
        {{"--konum", "91,10"}, "latitude 91"},
        {{"--konum", "10,181"}, "longitude 181"},
        {{"--konum", "abc"}, "LAT,LON"},
        {{"--konum", "41,29,Nowhere/Atlantis"}, "Nowhere/Atlantis"},
        {{"--yer", "A/B", "--konum", "1,2"}, "give one"},
        {{"--gun", "3"}, "unknown option '--gun'"},
        {{"--ay"}, "needs a value"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(Run(d.args), 2) << d.mesaj;
        EXPECT_NE(err.str().find(d.mesaj), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace ms
