#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/OrtakMetinler.h"
#include "data/Windows1254.h"
#include "data/modFile.h"
#include "notify/EzanOku.h"
#include "notify/HatirlatmaPenceresi.h"
#include "settings/clsAppINI.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"

namespace ms {
namespace {

struct ChoiceCase {
    std::int16_t minutes;
    std::vector<std::string> choices;
};

TEST(HatirlatmaPenceresi, OffersTheDelaysBeforeTheTime) {
    const std::vector<ChoiceCase> cases = {
        {30,
         {"5 dakika sonra", "10 dakika sonra", "15 dakika sonra", "20 dakika sonra",
          "25 dakika sonra"}},
        {31,
         {"5 dakika sonra", "10 dakika sonra", "15 dakika sonra", "20 dakika sonra",
          "25 dakika sonra", "30 dakika sonra"}},
        {6, {"5 dakika sonra"}},
        {5, {}},
        {1, {}},
        {0, {}},
        {-4, {}},
    };
    HatirlatmaDurumu durum;
    for (const auto& c : cases) {
        HatirlatmaPenceresi w(durum, 2, ansi("Öğle"), true);
        w.KalanDakika(c.minutes);
        EXPECT_EQ(w.cmbDakika, c.choices) << c.minutes;
        EXPECT_EQ(w.tekrarGorunur, !c.choices.empty()) << c.minutes;
        EXPECT_EQ(w.cmbDakikaListIndex, c.choices.empty() ? -1 : 0) << c.minutes;
        EXPECT_EQ(w.txtHatirlatma,
                  ansi("Öğle Vaktine ") + std::to_string(c.minutes) + ansi(" dak. kaldı"));
    }
}

TEST(HatirlatmaPenceresi, RepeatMovesTheMomentAndClearsTheFlag) {
    HatirlatmaDurumu durum;
    durum.Hatirlatildi.fill(true);
    const DateTime opened = DateTime::FromCivil(2026, 12, 12, 12, 0, 0);
    durum.HatirlatmaZamanlari[2] = opened;

    HatirlatmaPenceresi ok(durum, 2, ansi("Öğle"), true);
    ok.dtHatirlatma = opened;
    ok.KalanDakika(30);
    ok.cmdTamam_Click();
    EXPECT_TRUE(durum.Hatirlatildi[2]);
    EXPECT_EQ(durum.HatirlatmaZamanlari[2], opened);

    HatirlatmaPenceresi again(durum, 2, ansi("Öğle"), true);
    again.dtHatirlatma = opened;
    again.KalanDakika(30);
    again.cmbDakikaListIndex = 2;
    again.cmdTekrarHatirlat_Click();
    EXPECT_FALSE(durum.Hatirlatildi[2]);
    EXPECT_EQ(durum.HatirlatmaZamanlari[2], opened.AddMinutes(15));
    EXPECT_TRUE(durum.Hatirlatildi[0]);  // other times untouched

    // after Yatsı the window reminds of İmsak and postpones İmsak's moment
    HatirlatmaPenceresi imsak(durum, 0, ansi("İmsak"), true);
    imsak.dtHatirlatma = opened;
    imsak.KalanDakika(360);
    imsak.cmdTekrarHatirlat_Click();
    EXPECT_EQ(durum.HatirlatmaZamanlari[0], opened.AddMinutes(5));
}

TEST(HatirlatmaPenceresi, TextsOffATurkishSystem) {
    HatirlatmaDurumu durum;
    HatirlatmaPenceresi w(durum, 3, ansi("İkindi"), false);
    w.KalanDakika(30);
    EXPECT_EQ(w.txtHatirlatma, "Ikindi Vaktine 30 dak. kaldi");
    EXPECT_EQ(w.Caption(), "Hatirlatma");
    EXPECT_EQ(w.TekrarCaption(), "Tekrar Hatirlat");
    EXPECT_EQ(w.txtText,
              ansi("Belli zamanlarda namaz kilmak, mü'minlere farz oldu. \r\n(Nisâ sûresi: 102)"));
}

class EzanOkuTest : public ::testing::Test {
protected:
    EzanOkuTest()
        : metinler(OrtakMetinler::FromLocale(LocaleValues())),
          ayarlar(dir.path().string(), "dd.MM.yyyy", DateNames::English(), false) {
        file = dir.File("Öğle ezanı.mp3");
        EXPECT_EQ(WriteFileAtomic(file, "ID3"), 0);
        ayarlar.EzanYeri[1] = file;
    }
    test::TempDir dir;
    OrtakMetinler metinler;
    clsAppINI ayarlar;
    std::string file;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
};

TEST_F(EzanOkuTest, SoundWithoutNotice) {
    ayarlar.EzanOkuAyari[1] = "1";
    ayarlar.EzanPencereGoster[1] = "0";
    EzanOku(1, ayarlar, metinler, sound, surfaces);
    ASSERT_EQ(sound.calls.size(), 2u);
    EXPECT_EQ(sound.calls[0].what, "stop");  // an earlier playback of the slot ends first
    EXPECT_EQ(sound.calls[1].what, "play");
    EXPECT_EQ(sound.calls[1].file, file);  // a name with blanks and Turkish letters, as UTF-8
    EXPECT_EQ(sound.calls[1].alias, "MyAlias1");
    EXPECT_TRUE(surfaces.popups.empty());
    EXPECT_TRUE(surfaces.notices.empty());
}

TEST_F(EzanOkuTest, NoticeOnTheChosenSurface) {
    ayarlar.EzanOkuAyari[1] = "0";
    ayarlar.EzanPencereGoster[1] = "1";
    ayarlar.EzanPencereSekli = 0;
    EzanOku(1, ayarlar, metinler, sound, surfaces);
    EXPECT_EQ(surfaces.popups, std::vector<std::string>{ansi("Öğle Vakti Girdi")});
    EXPECT_TRUE(sound.calls.empty());

    ayarlar.EzanPencereSekli = -1;
    EzanOku(1, ayarlar, metinler, sound, surfaces);
    ASSERT_EQ(surfaces.notices.size(), 1u);
    EXPECT_EQ(surfaces.notices[0].hatirlatma, ansi("Öğle Vakti Girdi"));
    EXPECT_EQ(surfaces.notices[0].metin,
              ansi("Belli zamanlarda namaz kılmak, mü'minlere farz oldu. \r\n(Nisâ sûresi: 102)"));

    // off a Turkish system the window's texts lose the Turkish-only letters, the popup keeps them
    metinler.DilKisaltmasi = "DEU";
    ayarlar.EzanPencereGoster[2] = "1";
    EzanOku(2, ayarlar, metinler, sound, surfaces);
    EXPECT_EQ(surfaces.notices.back().hatirlatma, "Ikindi Vakti Girdi");
    ayarlar.EzanPencereSekli = 0;
    EzanOku(2, ayarlar, metinler, sound, surfaces);
    EXPECT_EQ(surfaces.popups.back(), ansi("İkindi Vakti Girdi"));
}

TEST_F(EzanOkuTest, MissingFileIsSkippedSilently) {
    ayarlar.EzanOkuAyari[3] = "1";
    ayarlar.EzanYeri[3] = dir.File("yok.mp3");
    ayarlar.EzanPencereGoster[3] = "0";
    EzanOku(3, ayarlar, metinler, sound, surfaces);
    ASSERT_EQ(sound.calls.size(), 1u);
    EXPECT_EQ(sound.calls[0].what, "stop");
}

// The default sound file lies in the program folder, whatever script that folder is named in;
// so does a recording the user picks there, and both survive the settings file.
TEST(EzanOku, PlaysFromAFolderTheCodePageCannotName) {
    test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "Минаре 時計 Ωρα";
    std::filesystem::create_directories(folder / "Ezanlar");
    const std::string varsayilan = (folder / "Ezanlar" / "MedineEzani.mp3").string();
    const std::string secilen = (folder / "Ezanlar" / "Ἀθῆναι ezan.wav").string();
    ASSERT_EQ(WriteFileAtomic(varsayilan, "ID3"), 0);
    ASSERT_EQ(WriteFileAtomic(secilen, "RIFF"), 0);
    const OrtakMetinler metinler = OrtakMetinler::FromLocale(LocaleValues());
    {
        clsAppINI ayarlar(folder.string(), "dd.MM.yyyy");
        ayarlar.EzanYeri[2] = secilen;  // chosen in the ezan settings
        ayarlar.Update();
    }
    clsAppINI ayarlar(folder.string(), "dd.MM.yyyy");
    ayarlar.EzanOkuAyari.fill("1");
    ayarlar.EzanPencereGoster.fill("0");
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    EzanOku(1, ayarlar, metinler, sound, surfaces);
    EzanOku(2, ayarlar, metinler, sound, surfaces);
    EXPECT_EQ(sound.calls.size(), 4u);
    std::vector<std::string> played;
    for (const auto& c : sound.calls)
        if (c.what == "play") played.push_back(c.file);
    EXPECT_EQ(played, (std::vector<std::string>{varsayilan, secilen}));
}

TEST(AyarAcik, ReadsSwitches) {
    for (const char* on : {"1", "-1", " 1 ", "True", "true", "7"}) EXPECT_TRUE(AyarAcik(on)) << on;
    for (const char* off : {"0", "", "abc", "False", "1x"}) EXPECT_FALSE(AyarAcik(off)) << off;
}

}  // namespace
}  // namespace ms
