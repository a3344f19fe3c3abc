// The built-in places as the program carries them.

#include <gtest/gtest.h>

#include <QTimeZone>
#include <cstring>
#include <set>

#include "data/Windows1254.h"
#include "hesap/YerListesi.h"

namespace ms {

// The raw built-in place data, declared here so that its size can be checked.
extern const char kYerlerVerisi[];

namespace {

// Shorthand for the shared built-in list that every test in this file reads.
const YerListesi& L() { return YerListesi::Yerlesik(); }

// Names are looked up as stored, with literals passed through ansi. Stored names go through
// Cp1254ToUtf8 before being compared with the UTF-8 literals here.
TEST(YerListesi, TurkeyHasItsEightyOneProvincesAtTheDiyanetsPointsInTurkishOrder) {
    const YerlesikUlke* tr = L().Ulke(ansi("TÜRKİYE"));
    ASSERT_NE(tr, nullptr);
    ASSERT_EQ(tr->sehirler.size(), 81u);
    // Turkish order: C before Ç, I before İ, S before Ş, U before Ü.
    std::vector<std::string> adlar;
    for (const YerlesikSehir& s : tr->sehirler) adlar.push_back(Cp1254ToUtf8(s.ad));
    // True when a comes before b in the list. A name that is missing gives end(), which sorts
    // after every name that is found.
    auto once = [&](const char* a, const char* b) {
        return std::find(adlar.begin(), adlar.end(), a) < std::find(adlar.begin(), adlar.end(), b);
    };
    EXPECT_TRUE(once("BURSA", "ÇANAKKALE"));
    EXPECT_TRUE(once("ÇORUM", "DENİZLİ"));
    EXPECT_TRUE(once("IĞDIR", "ISPARTA"));
    EXPECT_TRUE(once("ISPARTA", "İSTANBUL"));
    EXPECT_TRUE(once("SİVAS", "ŞANLIURFA"));
    EXPECT_TRUE(once("UŞAK", "VAN"));
    EXPECT_EQ(adlar.front(), "ADANA");
    EXPECT_EQ(adlar.back(), "ZONGULDAK");

    const YerlesikSehir* ist = L().Sehir(ansi("TÜRKİYE"), ansi("İSTANBUL"));
    ASSERT_NE(ist, nullptr);
    EXPECT_DOUBLE_EQ(ist->enlem, 41.014);
    EXPECT_DOUBLE_EQ(ist->boylam, 28.9731);
    EXPECT_EQ(ist->dilim, "Europe/Istanbul");
}

// After the five named cities, the loop sweeps every country. Each country name must be unique and
// free of '?', and each city name unique within its country and free of ';', '/' and '?'. ';'
// separates names in the list text, and '/' joins country and city in search names.
TEST(YerListesi, AbroadCapitalsAndLargeCitiesWithTheirOwnZones) {
    struct Durum {
        const char *ulke, *sehir, *dilim;
    };
    for (const Durum& d :
         std::vector<Durum>{{"ALMANYA", "HAMBURG", "Europe/Berlin"},
                            {"HOLLANDA", "AMSTERDAM", "Europe/Amsterdam"},
                            {"AMERİKA BİRLEŞİK DEVLETLERİ", "LOS ANGELES", "America/Los_Angeles"},
                            {"AVUSTRALYA", "PERTH", "Australia/Perth"},
                            {"İZLANDA", "REYKJAVIK", "Atlantic/Reykjavik"}}) {
        const YerlesikSehir* s = L().Sehir(ansi(d.ulke), ansi(d.sehir));
        ASSERT_NE(s, nullptr) << d.ulke << "/" << d.sehir;
        EXPECT_EQ(s->dilim, d.dilim);
    }
    std::set<std::string> ulkeler;
    std::size_t sehir = 0, bilinen = 0;
    for (const YerlesikUlke& u : L().Ulkeler()) {
        EXPECT_TRUE(ulkeler.insert(u.ad).second) << "twice: " << Cp1254ToUtf8(u.ad);
        EXPECT_EQ(u.ad.find('?'), std::string::npos) << Cp1254ToUtf8(u.ad);
        std::set<std::string> adlar;
        for (const YerlesikSehir& s : u.sehirler) {
            EXPECT_TRUE(adlar.insert(s.ad).second) << Cp1254ToUtf8(u.ad + "/" + s.ad);
            EXPECT_EQ(s.ad.find_first_of(";/?"), std::string::npos) << Cp1254ToUtf8(s.ad);
            EXPECT_LE(std::abs(s.enlem), 90.0);
            EXPECT_LE(std::abs(s.boylam), 180.0);
            bilinen += QTimeZone(QByteArray::fromStdString(s.dilim)).isValid();
            ++sehir;
        }
    }
    EXPECT_GT(ulkeler.size(), 190u);
    EXPECT_GT(sehir, 4000u);
    // Zones are the IANA names the system's time zone data knows.
    EXPECT_GE(bilinen * 100, sehir * 99) << bilinen << " of " << sehir;
    // The raw data must stay under one million bytes.
    EXPECT_LT(std::strlen(kYerlerVerisi), 1000000u);
}

// Lookups ignore case and Turkish letters: "turkiye"/"izmir" and "Türkiye"/"izmır" must return the
// very same record as the exact names. An unknown city yields nullptr.
TEST(YerListesi, NamesAreFoundInAnyCaseWithOrWithoutTurkishLetters) {
    const YerlesikSehir* a = L().Sehir(ansi("TÜRKİYE"), ansi("İZMİR"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(L().Sehir("turkiye", "izmir"), a);
    EXPECT_EQ(L().Sehir(ansi("Türkiye"), ansi("izmır")), a);
    EXPECT_EQ(L().Sehir(ansi("TÜRKİYE"), "ATLANTIS"), nullptr);

    // A bare city name returns every match across regions, while the COUNTRY/CITY form narrows the
    // result to one.
    const auto springfield = L().Ara("springfield");
    EXPECT_EQ(springfield.size(), 3u);  // one name, three regions
    const auto missouri = L().Ara(ansi("AMERİKA BİRLEŞİK DEVLETLERİ/SPRINGFIELD (MISSOURI)"));
    ASSERT_EQ(missouri.size(), 1u);
    const auto hamburg = L().Ara("Hamburg");
    ASSERT_EQ(hamburg.size(), 1u);
    EXPECT_EQ(hamburg[0].ulke->ad, "ALMANYA");

    // YakinAdlar returns up to n COUNTRY/CITY names closest to a misspelling, best first.
    const std::vector<std::string> yakin = L().YakinAdlar("ISTANBL", 3);
    ASSERT_EQ(yakin.size(), 3u);
    EXPECT_EQ(yakin[0], ansi("TÜRKİYE/İSTANBUL"));
    EXPECT_EQ(L().YakinAdlar(ansi("TÜRKİYE/ANKRA"), 1),
              std::vector<std::string>{ansi("TÜRKİYE/ANKARA")});
}

// ListeMetni is a first line of country names, each followed by ';', then one line per country
// listing its cities, with every line ending in CRLF. So the line count is countries + 1, and the
// first line's ';' count equals the country count.
TEST(YerListesi, TheListsTextHasACityLinePerCountry) {
    const std::string metin = L().ListeMetni();
    std::vector<std::string> satirlar;
    for (std::size_t i = 0, j; (j = metin.find("\r\n", i)) != std::string::npos; i = j + 2) {
        satirlar.push_back(metin.substr(i, j - i));
    }
    ASSERT_EQ(satirlar.size(), L().Ulkeler().size() + 1);
    EXPECT_EQ(metin.substr(metin.size() - 2), "\r\n");
    std::size_t n = 0;
    for (std::size_t i = 0; i < satirlar[0].size(); ++i) n += satirlar[0][i] == ';';
    EXPECT_EQ(n, L().Ulkeler().size());
    // Turkey's index is found by pointer difference within the country vector. Its city line is
    // one below that, after the country line.
    const auto tr = static_cast<std::size_t>(L().Ulke(ansi("TÜRKİYE")) - &L().Ulkeler()[0]);
    EXPECT_EQ(satirlar[tr + 1].substr(0, 20), ansi("ADANA;ADIYAMAN;AFYON"));
}

// EnYakin returns the built-in city nearest to a latitude and longitude.
TEST(YerListesi, TheNearestCityOfAPoint) {
    const YerlesikSehir* s = L().EnYakin(53.55, 10.0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ad, "HAMBURG");
    EXPECT_EQ(L().EnYakin(41.0, 29.0)->ad, ansi("İSTANBUL"));
}

// As this input shows, '#' starts a comment, and '*' starts a country with a tab-separated zone.
// Each city line gives name, latitude, longitude and an optional zone that overrides the
// country's. A country without cities keeps an empty list and yields an empty line in ListeMetni.
TEST(YerListesi, AStoredTableIsReadLineByLine) {
    const YerListesi l = YerListesi::Oku(
        "# comment\n*ÜLKE A\tEurope/Berlin\nŞEHİR\t1.5\t-2.25\nÖTEKİ\t3\t4\tAsia/Tokyo\n*B\tUTC\n");
    ASSERT_EQ(l.Ulkeler().size(), 2u);
    EXPECT_EQ(l.Ulkeler()[0].ad, ansi("ÜLKE A"));
    ASSERT_EQ(l.Ulkeler()[0].sehirler.size(), 2u);
    EXPECT_EQ(l.Ulkeler()[0].sehirler[0].dilim, "Europe/Berlin");
    EXPECT_DOUBLE_EQ(l.Ulkeler()[0].sehirler[0].boylam, -2.25);
    EXPECT_EQ(l.Ulkeler()[0].sehirler[1].dilim, "Asia/Tokyo");
    EXPECT_TRUE(l.Ulkeler()[1].sehirler.empty());
    EXPECT_EQ(l.ListeMetni(), ansi("ÜLKE A;B;\r\nŞEHİR;ÖTEKİ;\r\n\r\n"));
}

}  // namespace
}  // namespace ms
