// The country and city choice without its window: loading the lists file into the two lists,
// saving every selection, fetching the lists from the loopback service and rebuilding the lists
// file from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/OturumDurumu.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modString.h"
#include "settings/clsAppINI.h"
#include "support/FakeMessageBox.h"
#include "support/FakeServis.h"
#include "support/TempDir.h"
#include "web/SayfaAyiklama.h"
#include "web/Servis.h"
#include "web/frmUlkeSehir.h"

namespace ms {
namespace {

using test::FakeServis;
using test::Fault;
using test::Marker;

const std::string kHost = "127.0.0.1";
const std::string kTurkiyeHex = "54DC524BDD5945";
const std::string kIstanbulHex = "DD5354414E42554C";
const std::string kSecildi = ansi(
    "Bu pencerede isiniz bitti. Simdi önce \"Tamam\", sonra da \"Bir aylik vakitleri "
    "yükle\" tusuna tiklayarak devam ediniz.");
const std::string kListelerYok = ansi(
    "Ülke ve şehir listeleri yok. Listeleri Internet'den almak için \"Başla\" tusuna "
    "basiniz.");

// Reads the whole file in binary so the CRLF line ends stay as written; a file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts a ";" after every name, the last one included, which is the form the page parsers return;
// for example {"A","BC"} gives "A;BC;" and an empty vector gives "".
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += name + ";";
    return out;
}

std::string CountryLine() { return Joined(FakeServis::Countries()); }

// The plain text of the lists file for the whole service.
std::string ListsText() {
    std::string text = CountryLine() + "\r\n";
    for (const std::string& country : FakeServis::Countries()) {
        text += Joined(FakeServis::Cities(country)) + "\r\n";
    }
    return text;
}

// Zero-based position in the service's country list; a name that is not listed gives the list's
// size, which is why the caller asserts the index is below it.
int CountryIndex(const std::string& name) {
    const auto& all = FakeServis::Countries();
    return static_cast<int>(std::find(all.begin(), all.end(), name) - all.begin());
}

// ---- the list cuts ----

TEST(ListCuts, CountryNamesAreTheTextsBetweenTagsInsideTheCut) {
    struct Case {
        std::string page;
        int code;
        std::string list;
    };
    // Return codes as these cases fix them: 0 when a cut is found; 2 when the z-index marker is
    // missing, which includes an empty page; 1 when no "/SELECT" follows the marker.
    const std::vector<Case> cases = {
        {"<select style=\"z-index:0\">\r\n<OPTION value=\"A\">A</OPTION>\r\n"
         "<OPTION selected value=\"BC\">BC</OPTION>\r\n</SELECT>",
         0, "A;BC;"},
        // The cut ends with the fourth character before "/SELECT": here the "<" after the last
        // name, which closes it.
        {"z-index:0\">\r\n<O>A</O><O>B<\r\n</SELECT>", 0, "A;B;"},
        // It starts 13 characters after the marker, past a ">" that sits 12 after it.
        {"z-index:0\"  >X<Y>Z</O>\r\n</SELECT>", 0, "Z;"},
        // ... and at a ">" that sits exactly 13 after it, which opens the first name.
        {"z-index:0\"   >A<B>C</O>\r\n</SELECT>", 0, "A;"},
        {"<OPTION>A</OPTION>\r\n</SELECT>", 2, ""},
        {"</SELECT> z-index:0\">\r\n<O>A</O>", 1, ""},
        {"z-index:0/SELECT", 0, ""},  // the cut would run backwards: nothing in it
        {"", 2, ""},
    };
    for (const Case& c : cases) {
        // The out list starts non-empty so each case also shows it is overwritten, with "" on
        // every failure and on an empty cut.
        std::string list = "left over";
        EXPECT_EQ(UlkeleriAyikla(c.page, list), c.code) << c.page;
        EXPECT_EQ(list, c.list) << c.page;
    }
    std::string list;
    // The fake service's full country page parses to exactly the first line of the lists file.
    ASSERT_EQ(UlkeleriAyikla(FakeServis::CountryPage(), list), 0);
    EXPECT_EQ(list, CountryLine());
}

TEST(ListCuts, CityNamesRunToTheNextTagAndTheLastOneToTheLineEnd) {
    // Built with ansi so the marker holds the Windows-1254 letters a real page would have; the
    // case spelled with plain "Sehir Seciniz" does not match and gets code 1.
    const std::string sec = ansi("Şehir Seç");
    struct Case {
        std::string page;
        int code;
        std::string list;
    };
    // Here code 1 means the "Şehir Seç" marker is missing, which includes an empty page, and code
    // 2 means no "/SELECT" after it; the case with an empty name between the last tag and the line
    // end gives a single ";".
    const std::vector<Case> cases = {
        {"<OPTION value=\"0\" selected>" + sec +
             "iniz<OPTION value=\"A\">A<OPTION value=\"BC\">BC"
             "\r\n</SELECT>",
         0, "A;BC;"},
        // Names separated by tags of any kind, in page order.
        {"<O>" + sec + "iniz<O>Z<b>Y</b>X\r\n</SELECT>", 0, "Z;Y;X;"},
        {"<O>" + sec + "iniz<O>\r\n</SELECT>", 0, ";"},
        {"<O>Sehir Seciniz<O>A\r\n</SELECT>", 1, ""},
        {"<O>" + sec + "iniz<O>A\r\n", 2, ""},
        {"</SELECT><O>" + sec + "iniz<O>A\r\n", 2, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        std::string list = "left over";
        // Pages hold Windows-1254 bytes, so they are converted before gtest prints them on a
        // failure.
        EXPECT_EQ(SehirleriAyikla(c.page, list), c.code) << Cp1254ToUtf8(c.page);
        EXPECT_EQ(list, c.list) << Cp1254ToUtf8(c.page);
    }
    // Includes a name listed with a trailing blank, which must still reach that country's cities.
    for (const std::string& country :
         std::vector<std::string>{ansi("TÜRKİYE"), "ALMANYA", ansi("KIBRIS ")}) {
        std::string list;
        ASSERT_EQ(SehirleriAyikla(FakeServis::CityPage(country), list), 0);
        EXPECT_EQ(list, Joined(FakeServis::Cities(country))) << Cp1254ToUtf8(country);
    }
}

class UlkeSehir : public ::testing::Test {
protected:
    void SetUp() override { Make(); }

    void Make(bool turkce = true) {
        // The old form goes first, before the settings object it was built from is replaced.
        form.reset();
        // The settings live in the test's temp folder; with writable left false, a fresh object in
        // an empty folder already holds Türkiye/İstanbul at positions 106/41, as the later tests
        // expect.
        ayarlar = std::make_unique<clsAppINI>(dir.path().string(), "dd.MM.yyyy",
                                              DateNames::English(), writable);
        HttpOptions options;
        options.connectTimeout = std::chrono::milliseconds(2000);
        options.totalTimeout = std::chrono::milliseconds(5000);
        options.cookieWait = std::chrono::milliseconds(1);
        // Points every request of the form at the fake service's loopback host and port.
        options.servis = ParseServis(servis.HostPort());
        form = std::make_unique<frmUlkeSehir>(
            frmUlkeSehir::Baglam{boxes, nullptr, *ayarlar, oturum, dir.path().string(), turkce,
                                 options, std::chrono::milliseconds(1)});
    }

    // The lists file is kept encrypted; tests write and read it through clsCrypt and compare plain
    // text.
    std::string ListsFile() const { return dir.File("MinareSaat2.cry"); }
    void WriteLists(const std::string& text) {
        clsCrypt crypt(boxes);
        // An ASSERT inside this void helper ends only the helper, not the test that called it.
        ASSERT_TRUE(crypt.DoEncrypt(ListsFile(), text));
    }
    std::string ReadLists() {
        clsCrypt crypt(boxes);
        return crypt.DoDecrypt(ListsFile());
    }
    // Names are compared in the settings' hex form and positions as one-based text.
    void ExpectSettings(const std::string& ulke, const std::string& ulkeIndx,
                        const std::string& sehir, const std::string& sehirIndx) {
        EXPECT_EQ(ayarlar->Ulke, ulke);
        EXPECT_EQ(ayarlar->UlkeIndx, ulkeIndx);
        EXPECT_EQ(ayarlar->Sehir, sehir);
        EXPECT_EQ(ayarlar->SehirIndx, sehirIndx);
    }

    // Members are destroyed in reverse order, so the form goes before the settings, session, boxes
    // and temp folder it uses, and the service goes last.
    FakeServis servis;
    test::TempDir dir;
    test::FakeMessageBox boxes;
    OturumDurumu oturum;
    // Read by Make; only the first loading test sets it, to check what reached the settings file.
    bool writable = false;
    std::unique_ptr<clsAppINI> ayarlar;
    std::unique_ptr<frmUlkeSehir> form;
};

// ---- loading the lists file ----

TEST_F(UlkeSehir, LoadingSelectsTheSavedCountryAndCityAndLeavesTheSettingsAsTheyWere) {
    // SetUp already built the form with the read-only flag, so Make runs again after the flag
    // changes.
    writable = true;
    Make();
    WriteLists(ListsText());
    std::vector<std::string> cityPositions;
    // Records every new value of txtSehirIndx, skipping repeats, so the order of city choices
    // during the load can be checked.
    form->Degisti = [&] {
        if (cityPositions.empty() || cityPositions.back() != form->txtSehirIndx) {
            cityPositions.push_back(form->txtSehirIndx);
        }
    };
    form->Form_Load();

    EXPECT_EQ(form->Combo1.items, FakeServis::Countries());
    // ListIndex is zero-based while the text positions are one-based: 105 goes with "106" and 40
    // with "41".
    EXPECT_EQ(form->Combo1.ListIndex, 105);
    EXPECT_EQ(form->Combo2.items, FakeServis::Cities(ansi("TÜRKİYE")));
    EXPECT_EQ(form->Combo2.ListIndex, 40);
    EXPECT_EQ(form->txtUlke, ansi("TÜRKİYE"));
    EXPECT_EQ(form->txtUlkeIndx, "106");
    EXPECT_EQ(form->txtSehir, ansi("İSTANBUL"));
    EXPECT_EQ(form->txtSehirIndx, "41");
    // On the way the country's first city was chosen, then the saved one again.
    EXPECT_EQ(cityPositions, (std::vector<std::string>{"", "1", "41"}));
    // The first city was saved on the way, but the final choice puts İstanbul back, so the
    // settings end as they began.
    ExpectSettings(kTurkiyeHex, "106", kIstanbulHex, "41");
    EXPECT_EQ(form->lblMinareSaatTxt, ansi("Ülke ve şehir seçiniz. "));
    // Loading reads only the lists file and sends nothing to the service.
    EXPECT_TRUE(servis.Requests().empty());
    EXPECT_TRUE(boxes.shown.empty());

    // Both objects are dropped before a new settings object reads the folder, so this check sees
    // what they left on disk.
    form.reset();
    ayarlar.reset();
    clsAppINI saved(dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
    EXPECT_EQ(saved.Ulke, kTurkiyeHex);
    EXPECT_EQ(saved.UlkeIndx, "106");
    EXPECT_EQ(saved.Sehir, kIstanbulHex);
    EXPECT_EQ(saved.SehirIndx, "41");
}

TEST_F(UlkeSehir, CaptionsLoseTheirTurkishLettersOnAnotherLanguage) {
    struct Case {
        bool turkce;
        std::string caption, lblSehir, basla;
    };
    const std::vector<Case> cases = {
        {true, ansi("Ülke Ve Şehir Seçimi"), ansi("Şehir:"), ansi("Başla")},
        // Only the letters other languages lack are replaced.
        {false, ansi("Ülke Ve Sehir Seçimi"), "Sehir:", "Basla"},
    };
    // One lists file serves both cases; Make rebuilds the form with each language flag.
    WriteLists(ListsText());
    for (const Case& c : cases) {
        Make(c.turkce);
        form->Form_Load();
        EXPECT_EQ(form->Caption, c.caption);
        EXPECT_EQ(form->lblSehir, c.lblSehir);
        EXPECT_EQ(form->cmdBaslaCaption, c.basla);
        // "Ü" is kept on both languages; only the letters named in the case comment change.
        EXPECT_EQ(form->lblUlke, ansi("Ülke:"));
    }
}

TEST_F(UlkeSehir, ChoosingACountrySavesItTrimmedAndChoosesItsFirstCity) {
    WriteLists(ListsText());
    // The load fills both combos, which the clicks below need.
    form->Form_Load();
    struct Case {
        std::string country, hex;
        std::string firstCity, firstCityHex;
    };
    const std::vector<Case> cases = {
        // Listed with a trailing blank by the service.
        {ansi("KIBRIS "), "4B4942524953", "KIBRIS", "4B4942524953"},
        {"ALMANYA", "414C4D414E5941", "AACHEN", "41414348454E"},
        {ansi("TÜRKİYE"), kTurkiyeHex, "ADANA", "4144414E41"},
    };
    for (const Case& c : cases) {
        const int index = CountryIndex(c.country);
        ASSERT_LT(index, static_cast<int>(FakeServis::Countries().size()));
        form->Combo1_Click(index);
        // txtUlke keeps the name as listed, trailing blank included, while the saved hex is built
        // from the trimmed name.
        EXPECT_EQ(form->txtUlke, c.country);
        EXPECT_EQ(form->txtUlkeIndx, std::to_string(index + 1));
        EXPECT_EQ(form->Combo2.items, FakeServis::Cities(c.country));
        EXPECT_EQ(form->Combo2.ListIndex, 0);
        EXPECT_EQ(form->txtSehir, c.firstCity);
        EXPECT_EQ(form->txtSehirIndx, "1");
        EXPECT_EQ(ayarlar->Ulke, c.hex);
        EXPECT_EQ(ayarlar->UlkeIndx, std::to_string(index + 1));
        EXPECT_EQ(ayarlar->Sehir, c.firstCityHex);
        EXPECT_EQ(ayarlar->SehirIndx, "1");
        EXPECT_EQ(form->lblMinareSaatTxt, kSecildi);
    }
    // The last case left TÜRKİYE chosen, so choosing its 41st city brings back the settings the
    // fixture started with.
    form->Combo2_Click(40);
    ExpectSettings(kTurkiyeHex, "106", kIstanbulHex, "41");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(UlkeSehir, ACountryWithoutACityLineShowsNoCities) {
    // Three countries, cities only for the first.
    WriteLists("A;B;C;\r\nA1;A2;\r\n");
    // One-based positions: country 1 is A and city 2 is A2.
    ayarlar->UlkeIndx = "1";
    ayarlar->SehirIndx = "2";
    form->Form_Load();
    EXPECT_EQ(form->Combo2.items, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(form->txtSehir, "A2");
    // Index 2 is C; its city list comes out empty rather than keeping A's cities, and the saved
    // position becomes "3".
    form->Combo1_Click(2);
    EXPECT_TRUE(form->Combo2.items.empty()) << "not the cities of the country before";
    EXPECT_EQ(form->Combo2.ListIndex, -1);
    EXPECT_EQ(ayarlar->UlkeIndx, "3");
}

TEST_F(UlkeSehir, AListsFileThatCannotBeReadShowsEmptyListsAndTheWayOut) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"empty", [&] { std::ofstream(ListsFile(), std::ios::binary); }},
        {"garbage",
         [&] {
             std::ofstream out(ListsFile(), std::ios::binary);
             out << std::string(200, '\x5A') << "not a lists file\r\n";
         }},
        {"a folder", [&] { std::filesystem::create_directory(ListsFile()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears the folder left by an earlier run of the "a folder" case.
        std::filesystem::remove_all(ListsFile());
        c.make();
        Make();
        form->Form_Load();
        EXPECT_TRUE(form->Combo1.items.empty());
        EXPECT_TRUE(form->Combo2.items.empty());
        EXPECT_EQ(form->Combo1.ListIndex, -1);
        EXPECT_EQ(form->lblMinareSaatTxt, kListelerYok);
        // The settings a fresh object reads from the empty folder stay untouched when nothing
        // could be loaded.
        ExpectSettings(kTurkiyeHex, "106", kIstanbulHex, "41");
        // The failure shows only in the status label; no message box opens.
        EXPECT_TRUE(boxes.shown.empty());
    }
    Make(false);
    form->Form_Load();
    // With the other language the button is named "Basla", and the hint uses that name.
    EXPECT_EQ(form->lblMinareSaatTxt,
              ansi("Ülke ve şehir listeleri yok. Listeleri Internet'den almak için \"Basla\" "
                   "tusuna basiniz."));
}

TEST_F(UlkeSehir, SavedPositionsOutsideTheLists) {
    WriteLists(ListsText());
    // One past the last one-based country position.
    const std::string pastLast = std::to_string(FakeServis::Countries().size() + 1);
    struct Case {
        std::string ulkeIndx, sehirIndx;
        int country;  // selected, -1: none
        bool cities;
    };
    // Country positions out of range or not a number select no country and no cities; TÜRKİYE's
    // "82" (one past its last city) and "0" keep the country but not a city.
    const std::vector<Case> cases = {
        {"500", "41", -1, false},   {"0", "41", -1, false},   {"abc", "41", -1, false},
        {pastLast, "1", -1, false}, {"106", "82", 105, true},  // one past TÜRKİYE's last city
        {"106", "0", 105, true},
    };
    // Saved names that are not in the lists: only the positions can choose.
    const std::string ulke = StrToHex(ansi("ATLANTİS")), sehir = StrToHex("YOK");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ulkeIndx + "/" + c.sehirIndx);
        Make();
        ayarlar->Ulke = ulke;
        ayarlar->Sehir = sehir;
        ayarlar->UlkeIndx = c.ulkeIndx;
        ayarlar->SehirIndx = c.sehirIndx;
        form->Form_Load();
        EXPECT_EQ(form->Combo1.items, FakeServis::Countries());
        EXPECT_EQ(form->Combo1.ListIndex, c.country);
        EXPECT_EQ(form->Combo2.items.empty(), !c.cities);
        // where the saved city is not in the list, the first city, which is now saved, shows
        EXPECT_EQ(form->Combo2.ListIndex, c.cities ? 0 : -1);
        EXPECT_EQ(form->lblMinareSaatTxt, ansi("Ülke ve şehir seçiniz. "));
        if (c.country < 0) {
            // Nothing was chosen, so the settings stay exactly as the case set them, invalid text
            // included.
            ExpectSettings(ulke, c.ulkeIndx, sehir, c.sehirIndx);
        } else {
            // Choosing the country chose and saved its first city; the saved position does
            // not exist, so that is the choice that stays.
            ExpectSettings(kTurkiyeHex, "106", "4144414E41", "1");
        }
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// ---- the lists from the service ----

TEST_F(UlkeSehir, TheCountryListComesFromOneGet) {
    // The returned line is the parsed country list, in the same form as the lists file's first
    // line.
    EXPECT_EQ(form->UlkeleriYukle(), CountryLine());
    EXPECT_EQ(form->lblMinareSaatTxt, ansi("Bir Ülke seciniz."));
    const auto requests = servis.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, FakeServis::kListPath);
    // The country list is fetched without a cookie, so no cookie request comes before it.
    EXPECT_FALSE(requests[0].HasHeader("Cookie"));
}

TEST_F(UlkeSehir, TheCookieIsFetchedOncePerRunSentAndSaved) {
    EXPECT_EQ(form->SehirleriYukle(ansi("TÜRKİYE")), Joined(FakeServis::Cities(ansi("TÜRKİYE"))));
    EXPECT_EQ(form->lblMinareSaatTxt, "Bir Sehir seciniz.");
    // The cookie is kept in the session and also saved to the settings.
    EXPECT_TRUE(oturum.CookieAlindi);
    EXPECT_EQ(oturum.AktifCookie, FakeServis::kDefaultCookie);
    EXPECT_EQ(ayarlar->Cookie, FakeServis::kDefaultCookie);
    // The second call finds the cookie in the session and sends no second HEAD.
    EXPECT_EQ(form->SehirleriYukle(ansi("KIBRIS ")), "KIBRIS;");

    const auto requests = servis.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[0].target, FakeServis::kCookiePath);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].target, FakeServis::kListPath);
        // The cookie value is sent followed by "; ".
        EXPECT_EQ(requests[i].Header("Cookie"), std::string(FakeServis::kDefaultCookie) + "; ");
    }
    // The body is form-encoded: Windows-1254 letters go as %XX escapes and a blank as "+".
    EXPECT_EQ(requests[1].body, "ulkeler=T%DCRK%DDYE");
    EXPECT_EQ(requests[2].body, "ulkeler=KIBRIS+");
}

TEST_F(UlkeSehir, WithoutAFreshCookieTheSavedOneIsSentAndTheNextListTriesAgain) {
    // The service's HEAD now hands out no cookie, so the form falls back to the one in the
    // settings.
    servis.SetCookie("");
    ayarlar->Cookie = "ESKI=1";
    EXPECT_EQ(form->SehirleriYukle("ALMANYA"), Joined(FakeServis::Cities("ALMANYA")));
    // With no fresh cookie the session is not marked, so the next city list asks again with HEAD.
    EXPECT_FALSE(oturum.CookieAlindi);
    EXPECT_EQ(oturum.AktifCookie, "ESKI=1");
    EXPECT_EQ(ayarlar->Cookie, "ESKI=1");
    EXPECT_FALSE(form->SehirleriYukle("FRANSA").empty());
    const auto requests = servis.Requests();
    // Requests run HEAD, POST, HEAD, POST: one HEAD for each city list.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[1].Header("Cookie"), "ESKI=1; ");
    EXPECT_EQ(requests[2].method, "HEAD");

    // No cookie anywhere: the list is not asked for at all.
    Make();
    servis.ClearRequests();
    // The session is a fixture member that outlives Make, so it has to be cleared by hand.
    oturum = {};
    ayarlar->Cookie.clear();
    EXPECT_EQ(form->SehirleriYukle("ALMANYA"), "");
    // With neither a fresh nor a saved cookie, only the HEAD is sent and the result is "".
    ASSERT_EQ(servis.Requests().size(), 1u);
    EXPECT_EQ(servis.Requests()[0].method, "HEAD");
}

TEST_F(UlkeSehir, CityListFailuresEndWithTheirText) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string status;
    };
    // The number in each status is the code SehirleriAyikla returned; an empty body gives the
    // host-named text instead.
    const std::vector<Case> cases = {
        {"marker", [&] { servis.DropMarker(Marker::CitySec); },
         ansi("Yüklenen bilgilerde hata cikti. (1)")},
        {"select end", [&] { servis.DropMarker(Marker::CitySelectEnd); },
         ansi("Yüklenen bilgilerde hata cikti. (2)")},
        {"empty", [&] { servis.SetFault(Fault::EmptyBody); },
         kHost + ansi("'den sehirler yüklenemedi! ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from servis.Reset(), so only its own setup is in effect.
        servis.Reset();
        c.setup();
        EXPECT_EQ(form->SehirleriYukle(ansi("TÜRKİYE")), "");
        EXPECT_EQ(form->lblMinareSaatTxt, c.status);
    }
}

TEST_F(UlkeSehir, CountryListFailuresKeepTheListsFileAndWriteNoByProducts) {
    const std::string lists = "A;B;\r\nA1;\r\nB1;\r\n";
    WriteLists(lists);
    // The raw encrypted bytes are kept so any rewrite of the file would show, even one with the
    // same content.
    const std::string before = ReadBytes(ListsFile());
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string status;
        std::size_t requests;
        std::size_t boxes;
    };
    // For the country page the codes go the other way round: a missing z-index marker gives (2)
    // and a missing "/SELECT" gives (1), as in the UlkeleriAyikla cases.
    const std::vector<Case> cases = {
        {"z-index", [&] { servis.DropMarker(Marker::CountryZIndex); },
         ansi("Yüklenen bilgilerde hata cikti. (2)"), 1, 0},
        {"select end", [&] { servis.DropMarker(Marker::CountrySelectEnd); },
         ansi("Yüklenen bilgilerde hata cikti. (1)"), 1, 0},
        {"empty", [&] { servis.SetFault(Fault::EmptyBody); },
         kHost + ansi("'den ülkeler yüklenemedi. "), 1, 0},
        // The GET of a whole URL tells the user why it failed.
        {"refused", [&] { servis.RefuseConnections(); }, kHost + ansi("'den ülkeler yüklenemedi. "),
         0, 1},
        // both markers, but nothing between them
        {"no names",
         [&] {
             // Only the list path gets the empty select; every other page passes through
             // unchanged.
             servis.SetPageFilter([](std::string_view path, std::string page) {
                 return path == FakeServis::kListPath
                            ? std::string("<DIV style=\"z-index:0\"><SELECT></SELECT></DIV>")
                            : page;
             });
         },
         ansi("Ülke listesi bos geldi. Eski listeler korundu. "), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the refusal of the "refused" case so the next case can connect.
        servis.AcceptConnections();
        servis.Reset();
        servis.ClearRequests();
        boxes.shown.clear();
        c.setup();
        form->cmdBasla_Click();
        EXPECT_EQ(form->lblMinareSaatTxt, c.status);
        EXPECT_EQ(ReadBytes(ListsFile()), before);
        EXPECT_FALSE(std::filesystem::exists(dir.File("Ulkeler.txt")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("Sehirler.txt")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("UlkSeh2.txt")));
        // Each failure stops after the GET, before any cookie or city request; a refused
        // connection records none.
        EXPECT_EQ(servis.Requests().size(), c.requests);
        EXPECT_EQ(boxes.shown.size(), c.boxes);
        // The running flag is cleared after every failed run, so a later Başla can start.
        EXPECT_FALSE(form->Calisiyor());
    }
    // Leaves the service accepting connections for its own teardown.
    servis.AcceptConnections();
}

TEST_F(UlkeSehir, RebuildingWritesTheListsFileAndAppendsTheByProductsEveryTime) {
    const auto& countries = FakeServis::Countries();
    const std::size_t n = countries.size();
    std::vector<std::string> progress;
    // Keeps every new non-empty progress text; there is one "k / n" per country.
    form->Degisti = [&] {
        if (!form->ilerleme.empty() && (progress.empty() || progress.back() != form->ilerleme)) {
            progress.push_back(form->ilerleme);
        }
    };

    form->cmdBasla_Click();
    const std::string lists = ListsText();
    // The encrypted lists file holds exactly the country line followed by one city line per
    // country.
    EXPECT_EQ(ReadLists(), lists);
    std::string cityLines;
    for (const std::string& country : countries)
        cityLines += Joined(FakeServis::Cities(country)) + "\r\n";
    EXPECT_EQ(ReadBytes(dir.File("Ulkeler.txt")), CountryLine() + "\r\n");
    EXPECT_EQ(ReadBytes(dir.File("Sehirler.txt")), cityLines);
    // UlkSeh2.txt gets the whole lists text plus an extra CRLF for each run.
    EXPECT_EQ(ReadBytes(dir.File("UlkSeh2.txt")), lists + "\r\n");

    ASSERT_EQ(progress.size(), n);
    EXPECT_EQ(progress.front(), "1 / " + std::to_string(n));
    EXPECT_EQ(progress.back(), std::to_string(n) + " / " + std::to_string(n));
    // The progress text is cleared once the run ends.
    EXPECT_EQ(form->ilerleme, "");

    // One GET, one cookie, then the countries' cities in the list's order.
    const auto requests = servis.Requests();
    // One GET for the countries, one HEAD for the cookie, then one POST for each of the n
    // countries.
    ASSERT_EQ(requests.size(), n + 2);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "HEAD");
    EXPECT_EQ(requests[2].body, "ulkeler=ABD");
    // Requests 0 and 1 are the GET and the HEAD, so the country at zero-based index 105 is request
    // 107.
    EXPECT_EQ(requests[2 + 105].body, "ulkeler=T%DCRK%DDYE");
    EXPECT_EQ(requests[2 + static_cast<std::size_t>(CountryIndex(ansi("KIBRIS ")))].body,
              "ulkeler=KIBRIS+");

    // The new lists are shown at once with the saved choice.
    EXPECT_EQ(form->Combo1.ListIndex, 105);
    EXPECT_EQ(form->Combo2.ListIndex, 40);
    EXPECT_EQ(form->lblMinareSaatTxt,
              ansi("Ülke ve şehir listeleri yenilendi. Ülke ve şehir seçiniz. "));
    EXPECT_TRUE(boxes.shown.empty());

    // A second run in which no city list can be read: every city line is empty, the loop went
    // through all countries, and the lists file holds this run alone.
    servis.ClearRequests();
    // With the city marker gone, each city page fails to parse and its line is written empty.
    servis.DropMarker(Marker::CitySec);
    progress.clear();
    form->cmdBasla_Click();
    std::string emptyCities;
    for (std::size_t i = 0; i < n; ++i) emptyCities += "\r\n";
    // The lists file is replaced, not appended to; the three text files below grow with each run.
    EXPECT_EQ(ReadLists(), CountryLine() + "\r\n" + emptyCities);
    EXPECT_EQ(ReadBytes(dir.File("Ulkeler.txt")), CountryLine() + "\r\n" + CountryLine() + "\r\n");
    EXPECT_EQ(ReadBytes(dir.File("Sehirler.txt")), cityLines + emptyCities);
    // After two runs this holds the first lists text and CRLF, then the second text and CRLF.
    EXPECT_EQ(ReadBytes(dir.File("UlkSeh2.txt")),
              lists + "\r\n" + CountryLine() + "\r\n" + emptyCities + "\r\n");
    EXPECT_EQ(progress.size(), n);
    EXPECT_EQ(servis.Requests().size(), n + 1) << "the cookie of this run is fetched already";
}

TEST_F(UlkeSehir, ARebuildStartedWhileOneRunsDoesNothing) {
    int nested = 0;
    form->Degisti = [&] {
        // A second Başla is clicked from inside the progress callback while the second country is
        // being loaded.
        if (form->ilerleme == "2 / " + std::to_string(FakeServis::Countries().size()) &&
            nested == 0) {
            // Raised before the click so the nested run, if it reported progress, could not start
            // one more.
            ++nested;
            form->cmdBasla_Click();
        }
    };
    form->cmdBasla_Click();
    EXPECT_EQ(nested, 1);
    // The nested click added no requests: the count is still a single run's n + 2, and the file
    // holds a single run's text.
    EXPECT_EQ(servis.Requests().size(), FakeServis::Countries().size() + 2);
    EXPECT_EQ(ReadLists(), ListsText());
}

}  // namespace
}  // namespace ms
