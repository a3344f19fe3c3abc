#pragma once
// The places the program knows by itself: Türkiye's provinces at the Diyanet's own points, and
// abroad every capital and every city of at least 100,000 people, with its point and time
// zone (data/yerler). Names are Windows-1254 bytes, as everywhere in the core.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hesap/VakitHesabi.h"

namespace ms {

struct YerlesikSehir {
    std::string ad;
    double enlem = 0, boylam = 0;
    std::string dilim;  // IANA time zone
};

struct YerlesikUlke {
    std::string ad;
    std::vector<YerlesikSehir> sehirler;
};

class YerListesi {
public:
    // The list compiled into the program, read once.
    static const YerListesi& Yerlesik();
    // A list from the stored table's text (UTF-8); what Yerlesik reads.
    static YerListesi Oku(std::string_view utf8);

    const std::vector<YerlesikUlke>& Ulkeler() const { return ulkeler_; }
    // By name, exactly or in any case and with or without Turkish letters and accents
    // ("türkiye", "TURKIYE"); null when no country or city has that name.
    const YerlesikUlke* Ulke(std::string_view ad) const;
    const YerlesikSehir* Sehir(std::string_view ulke, std::string_view sehir) const;
    // The point and clock of a place, for the computation; false when the place is not in the
    // list or its time zone is unknown to this machine.
    bool HesapYeriOf(std::string_view ulke, std::string_view sehir, HesapYeri& out) const;

    // The plain text of a lists file with these places: the countries, then each country's
    // cities, each name followed by ";", every line ended by CR LF.
    std::string ListeMetni() const;

    struct Bulunan {
        const YerlesikUlke* ulke;
        const YerlesikSehir* sehir;
    };
    // The places a user's "COUNTRY/CITY", or a city name alone, can mean: those of exactly that
    // name (compared as Anahtar does), else those that differ only by the region after the
    // name ("SPRINGFIELD" for "SPRINGFIELD (MISSOURI)").
    std::vector<Bulunan> Ara(std::string_view aranan) const;

    // Up to `sayi` "COUNTRY/CITY" names closest to what was asked for ("COUNTRY/CITY" or a city
    // alone), for a message about a place that is not in the list.
    std::vector<std::string> YakinAdlar(std::string_view aranan, std::size_t sayi) const;
    // The city nearest to a point; null for an empty list.
    const YerlesikSehir* EnYakin(double enlem, double boylam) const;

    // The form names are compared in: upper case ASCII, Turkish and other accents dropped.
    static std::string Anahtar(std::string_view ad);

private:
    std::vector<YerlesikUlke> ulkeler_;
};

}  // namespace ms
