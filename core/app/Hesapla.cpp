#include "app/Hesapla.h"

#include <cmath>
#include <optional>
#include <ostream>

#include "data/Windows1254.h"
#include "data/modString.h"
#include "hesap/AyMetni.h"
#include "hesap/YerListesi.h"
#include "settings/clsAppINI.h"

namespace ms {
namespace {

constexpr const char* kAd = "minaresaat: ";

// "2026-03" → year and month.
bool AyOku(const std::string& s, int& yil, int& ay) {
    if (s.size() != 7 || s[4] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6}) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    yil = std::stoi(s.substr(0, 4));
    ay = std::stoi(s.substr(5, 2));
    return yil >= 1900 && yil <= 2199 && ay >= 1 && ay <= 12;
}

bool SayiOku(const std::string& s, double& out) {
    if (s.empty()) return false;
    std::size_t n = 0;
    try {
        out = std::stod(s, &n);
    } catch (...) {
        return false;
    }
    return n == s.size() && std::isfinite(out);
}

std::vector<std::string> Bol(const std::string& s, char c) {
    std::vector<std::string> out(1);
    for (char x : s) {
        if (x == c) {
            out.emplace_back();
        } else {
            out.back().push_back(x);
        }
    }
    return out;
}

std::string Utf8(std::string_view cp1254) { return Cp1254ToUtf8(cp1254); }

void YakinlariYaz(std::ostream& err, const YerListesi& l, std::string_view aranan) {
    const std::vector<std::string> yakin = l.YakinAdlar(aranan, 5);
    if (yakin.empty()) return;
    err << "Nearest known places:";
    for (const std::string& y : yakin) err << " \"" << Utf8(y) << "\"";
    err << '\n';
}

// The place of "ÜLKE/ŞEHİR", or of a city name alone when it names one place.
std::optional<HesapYeri> YerBul(const std::string& utf8, std::ostream& err) {
    const YerListesi& l = YerListesi::Yerlesik();
    const std::string ad = Utf8ToCp1254(utf8);
    const std::vector<YerListesi::Bulunan> bulunan = l.Ara(ad);
    if (bulunan.empty()) {
        err << kAd << "no built-in place is called \"" << utf8 << "\"\n";
        YakinlariYaz(err, l, ad);
        return std::nullopt;
    }
    if (bulunan.size() > 1) {
        err << kAd << "\"" << utf8 << "\" names several places; give one of:";
        for (const YerListesi::Bulunan& b : bulunan) {
            err << " \"" << Utf8(b.ulke->ad + "/" + b.sehir->ad) << "\"";
        }
        err << '\n';
        return std::nullopt;
    }
    const YerlesikSehir& s = *bulunan.front().sehir;
    QTimeZone zone(QByteArray::fromStdString(s.dilim));
    if (!zone.isValid()) {
        err << kAd << "the time zone " << s.dilim << " of \"" << utf8
            << "\" is not known to this system\n";
        return std::nullopt;
    }
    return HesapYeri{s.enlem, s.boylam, std::move(zone)};
}

// "LAT,LON" or "LAT,LON,ZONE"; the zone of the nearest built-in place when none is given.
std::optional<HesapYeri> KonumOku(const std::string& s, std::ostream& err) {
    const std::vector<std::string> p = Bol(s, ',');
    double enlem = 0, boylam = 0;
    if (p.size() < 2 || p.size() > 3 || !SayiOku(p[0], enlem) || !SayiOku(p[1], boylam)) {
        err << kAd << "--konum wants LAT,LON[,ZONE] in degrees, for example 41.01,28.97, not \""
            << s << "\"\n";
        return std::nullopt;
    }
    if (std::abs(enlem) > 90.0) {
        err << kAd << "latitude " << p[0] << " is outside -90…90\n";
        return std::nullopt;
    }
    if (std::abs(boylam) > 180.0) {
        err << kAd << "longitude " << p[1] << " is outside -180…180\n";
        return std::nullopt;
    }
    QTimeZone zone;
    if (p.size() == 3) {
        zone = QTimeZone(QByteArray::fromStdString(p[2]));
        if (!zone.isValid()) {
            err << kAd << "unknown time zone \"" << p[2]
                << "\" (an IANA name such as Europe/Istanbul, or UTC+03:00)\n";
            return std::nullopt;
        }
    } else {
        const YerlesikSehir* yakin = YerListesi::Yerlesik().EnYakin(enlem, boylam);
        zone = yakin ? QTimeZone(QByteArray::fromStdString(yakin->dilim)) : QTimeZone::utc();
        if (!zone.isValid()) zone = QTimeZone::utc();
    }
    return HesapYeri{enlem, boylam, std::move(zone)};
}

}  // namespace

int HesaplaYaz(const HesaplaGirdisi& girdi, std::ostream& out, std::ostream& err) {
    std::optional<std::string> ay, yer, konum;
    for (std::size_t i = 0; i < girdi.args.size(); ++i) {
        std::string arg = girdi.args[i];
        std::optional<std::string> deger;
        if (const std::size_t eq = arg.find('=');
            arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            deger = arg.substr(eq + 1);
            arg.resize(eq);
        }
        std::optional<std::string>* hedef = arg == "--ay"      ? &ay
                                            : arg == "--yer"   ? &yer
                                            : arg == "--konum" ? &konum
                                                               : nullptr;
        if (!hedef) {
            err << kAd << "unknown option '" << girdi.args[i] << "' for --hesapla\n";
            return 2;
        }
        if (!deger) {
            if (i + 1 >= girdi.args.size()) {
                err << kAd << arg << " needs a value\n";
                return 2;
            }
            deger = girdi.args[++i];
        }
        *hedef = *deger;
    }
    if (yer && konum) {
        err << kAd << "--yer and --konum name the place twice; give one\n";
        return 2;
    }

    const CivilDateTime bugun = girdi.clock->Now().ToCivil();
    int yil = bugun.year, aySayi = bugun.month;
    if (ay && !AyOku(*ay, yil, aySayi)) {
        err << kAd << "--ay wants a month as YYYY-MM (1900-01 to 2199-12), not \"" << *ay << "\"\n";
        return 2;
    }

    std::optional<HesapYeri> nokta;
    if (konum) {
        nokta = KonumOku(*konum, err);
    } else if (yer) {
        nokta = YerBul(*yer, err);
    } else {
        // The place of the settings, read and never written.
        const clsAppINI ayarlar(girdi.programFolder, "", DateNames::English(), false);
        nokta = YerBul(Utf8(HexToStr(ayarlar.Ulke) + "/" + HexToStr(ayarlar.Sehir)), err);
    }
    if (!nokta) return 2;

    const VakitHesabi hesap(std::move(*nokta));
    int yaklasik = 0;
    for (const HesapGunu& g : hesap.Ay(yil, aySayi)) {
        out << GunSatiri(g) << '\n';
        yaklasik += g.Yaklasik();
    }
    if (yaklasik > 0) {
        err << kAd << "on " << yaklasik
            << " day(s) some times are approximate: the Sun does not reach their angle there\n";
    }
    return 0;
}

}  // namespace ms
