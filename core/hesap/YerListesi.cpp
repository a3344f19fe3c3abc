#include "hesap/YerListesi.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/Windows1254.h"

namespace ms {

extern const char kYerlerVerisi[];

namespace {

std::string_view Kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\xA0')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\xA0' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string_view> Bol(std::string_view s, char ayrac) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t i = s.find(ayrac);
        out.push_back(s.substr(0, i));
        if (i == std::string_view::npos) return out;
        s.remove_prefix(i + 1);
    }
}

std::size_t Uzaklik(std::string_view a, std::string_view b) {
    std::vector<std::size_t> satir(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) satir[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t sol = satir[0]++;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t ust = satir[j];
            satir[j] = std::min({satir[j] + 1, satir[j - 1] + 1, sol + (a[i - 1] != b[j - 1])});
            sol = ust;
        }
    }
    return satir[b.size()];
}

}  // namespace

std::string YerListesi::Anahtar(std::string_view ad) {
    QString s = Cp1254ToQString(Kirp(ad)).normalized(QString::NormalizationForm_D);
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (QChar c : s) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x0131)) c = QLatin1Char('i');  // dotless ı
        c = c.toUpper();
        out.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
    }
    return out;
}

YerListesi YerListesi::Oku(std::string_view utf8) {
    YerListesi l;
    std::string ulkeDilimi;
    for (std::string_view satir : Bol(utf8, '\n')) {
        if (satir.empty() || satir.front() == '#') continue;
        const std::vector<std::string_view> f = Bol(satir, '\t');
        if (satir.front() == '*') {
            l.ulkeler_.push_back({Utf8ToCp1254(f[0].substr(1)), {}});
            ulkeDilimi = f.size() > 1 ? std::string(f[1]) : std::string();
            continue;
        }
        if (l.ulkeler_.empty() || f.size() < 3) continue;
        YerlesikSehir s;
        s.ad = Utf8ToCp1254(f[0]);
        s.enlem = std::strtod(std::string(f[1]).c_str(), nullptr);
        s.boylam = std::strtod(std::string(f[2]).c_str(), nullptr);
        s.dilim = f.size() > 3 ? std::string(f[3]) : ulkeDilimi;
        l.ulkeler_.back().sehirler.push_back(std::move(s));
    }
    return l;
}

const YerListesi& YerListesi::Yerlesik() {
    static const YerListesi liste = Oku(kYerlerVerisi);
    return liste;
}

const YerlesikUlke* YerListesi::Ulke(std::string_view ad) const {
    ad = Kirp(ad);
    for (const YerlesikUlke& u : ulkeler_) {
        if (u.ad == ad) return &u;
    }
    const std::string anahtar = Anahtar(ad);
    for (const YerlesikUlke& u : ulkeler_) {
        if (Anahtar(u.ad) == anahtar) return &u;
    }
    return nullptr;
}

const YerlesikSehir* YerListesi::Sehir(std::string_view ulke, std::string_view sehir) const {
    const YerlesikUlke* u = Ulke(ulke);
    if (!u) return nullptr;
    sehir = Kirp(sehir);
    for (const YerlesikSehir& s : u->sehirler) {
        if (s.ad == sehir) return &s;
    }
    const std::string anahtar = Anahtar(sehir);
    for (const YerlesikSehir& s : u->sehirler) {
        if (Anahtar(s.ad) == anahtar) return &s;
    }
    return nullptr;
}

bool YerListesi::HesapYeriOf(std::string_view ulke, std::string_view sehir, HesapYeri& out) const {
    const YerlesikSehir* s = Sehir(ulke, sehir);
    if (!s) return false;
    QTimeZone zone(QByteArray::fromStdString(s->dilim));
    if (!zone.isValid()) return false;
    out = {s->enlem, s->boylam, std::move(zone)};
    return true;
}

std::string YerListesi::ListeMetni() const {
    std::string out;
    for (const YerlesikUlke& u : ulkeler_) out += u.ad + ";";
    out += "\r\n";
    for (const YerlesikUlke& u : ulkeler_) {
        for (const YerlesikSehir& s : u.sehirler) out += s.ad + ";";
        out += "\r\n";
    }
    return out;
}

std::vector<YerListesi::Bulunan> YerListesi::Ara(std::string_view aranan) const {
    const std::size_t bolu = aranan.find('/');
    const YerlesikUlke* ulke = nullptr;
    if (bolu != std::string_view::npos) {
        ulke = Ulke(aranan.substr(0, bolu));
        if (!ulke) return {};
        aranan.remove_prefix(bolu + 1);
    }
    const std::string anahtar = Anahtar(aranan);
    std::vector<Bulunan> tam, bolgeli;
    for (const YerlesikUlke& u : ulkeler_) {
        if (ulke && &u != ulke) continue;
        for (const YerlesikSehir& s : u.sehirler) {
            const std::string a = Anahtar(s.ad);
            if (a == anahtar) {
                tam.push_back({&u, &s});
            } else if (a.size() > anahtar.size() + 2 &&
                       a.compare(0, anahtar.size(), anahtar) == 0 &&
                       a.compare(anahtar.size(), 2, " (") == 0) {
                bolgeli.push_back({&u, &s});
            }
        }
    }
    return tam.empty() ? bolgeli : tam;
}

std::vector<std::string> YerListesi::YakinAdlar(std::string_view aranan, std::size_t sayi) const {
    const std::size_t bolu = aranan.find('/');
    const std::string ulkeAnahtari =
        bolu == std::string_view::npos ? std::string() : Anahtar(aranan.substr(0, bolu));
    const std::string sehirAnahtari =
        Anahtar(bolu == std::string_view::npos ? aranan : aranan.substr(bolu + 1));
    // With a country that is in the list, only its cities; else every place.
    const YerlesikUlke* ulke =
        bolu == std::string_view::npos ? nullptr : Ulke(aranan.substr(0, bolu));
    struct Aday {
        std::size_t uzaklik;
        std::string ad;
    };
    std::vector<Aday> adaylar;
    for (const YerlesikUlke& u : ulkeler_) {
        if (ulke && &u != ulke) continue;
        const std::size_t ulkeFarki =
            ulke || ulkeAnahtari.empty() ? 0 : Uzaklik(ulkeAnahtari, Anahtar(u.ad));
        for (const YerlesikSehir& s : u.sehirler) {
            adaylar.push_back(
                {ulkeFarki + Uzaklik(sehirAnahtari, Anahtar(s.ad)), u.ad + "/" + s.ad});
        }
    }
    sayi = std::min(sayi, adaylar.size());
    std::partial_sort(adaylar.begin(), adaylar.begin() + static_cast<std::ptrdiff_t>(sayi),
                      adaylar.end(), [](const Aday& a, const Aday& b) {
                          return a.uzaklik != b.uzaklik ? a.uzaklik < b.uzaklik : a.ad < b.ad;
                      });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sayi; ++i) out.push_back(std::move(adaylar[i].ad));
    return out;
}

const YerlesikSehir* YerListesi::EnYakin(double enlem, double boylam) const {
    constexpr double r = std::numbers::pi / 180.0;
    const YerlesikSehir* best = nullptr;
    double enIyi = 0;
    for (const YerlesikUlke& u : ulkeler_) {
        for (const YerlesikSehir& s : u.sehirler) {
            // The haversine term grows with the distance on the sphere.
            const double h = std::pow(std::sin((s.enlem - enlem) * r / 2), 2) +
                             std::cos(enlem * r) * std::cos(s.enlem * r) *
                                 std::pow(std::sin((s.boylam - boylam) * r / 2), 2);
            if (!best || h < enIyi) {
                best = &s;
                enIyi = h;
            }
        }
    }
    return best;
}

}  // namespace ms
