#include "hesap/VakitHesabi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>

#include "hesap/GunesKonumu.h"

// Times the rule cannot give, and how they are made instead (each such time is marked
// approximate, and so is every time that is not the moment the Sun reaches that time's angle):
//
// - Güneş and Akşam where the Sun does not rise or set, or where the day would be longer than
//   19 hours or shorter than 5: the caps of the day around Öğle (polar day counts as a sunrise
//   at minus infinity, polar night as one at plus infinity).
// - İmsak and Yatsı in the weeks the summer rule covers, and on the days that hand over to it:
//   shares of the night, as the tables of the north show.
// - İmsak or Yatsı that no angle and no summer rule gives (polar night with no twilight at all,
//   or twilight that never ends outside the summer rule north of 72°): a seventh of the night
//   before Güneş and after Akşam.
// - South of the equator, where the Sun does not sink to the angle: İmsak at 00:00 and Yatsı
//   at the end of the day.
// - İkindi where the Sun is below the horizon at noon: Öğle; where the Sun never sinks to the
//   shadow's altitude: halfway between Öğle and Akşam.
// - A time that falls outside its own day is held at 00:00 or 23:59, and a time earlier than
//   the one before it is held at that one: a day of the times file holds its six times in
//   order within one date.
// The poles themselves are taken as 89.99°, where every formula stays finite.

namespace ms {
namespace {

constexpr double kDerece = std::numbers::pi / 180.0;
constexpr double kSonsuz = std::numeric_limits<double>::infinity();
constexpr double kGunDk = 1440.0;
// How far the hand-over to the summer rule starts, in minutes from the summer time.
constexpr double kDevir = 20.5;
// The farthest the hand-over is looked for, in days.
constexpr int kDevirGunu = 200;

// The first day in [lo, hi] on which `p` holds, for a `p` that turns true once and stays true
// (taken as true on `hi`, which is never asked). Looked for outward from a guess, in steps that
// double, so that a guess a day or two off costs a few days' Sun rather than a halving of the
// whole range.
template <class P>
std::int64_t IlkGun(std::int64_t lo, std::int64_t hi, std::int64_t tahmin, P p) {
    std::int64_t t = tahmin, adim = 1;
    while (lo < hi) {
        if (t < lo || t >= hi) t = lo + (hi - lo) / 2;
        if (p(t)) {
            hi = t;
            t -= adim;
        } else {
            lo = t + 1;
            t += adim;
        }
        adim *= 2;
    }
    return lo;
}

}  // namespace

std::int64_t GunNumarasi(int yil, int ay, int gun) {
    using namespace std::chrono;
    // Month and day may overflow by a little; let the calendar roll them.
    const year_month ym = year{yil} / month{1} + months{ay - 1};
    const sys_days d = sys_days{ym / day{1}} + days{gun - 1};
    return d.time_since_epoch().count();
}

void TarihOf(std::int64_t gunNo, int& yil, int& ay, int& gun) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{gunNo}}};
    yil = static_cast<int>(ymd.year());
    ay = static_cast<int>(static_cast<unsigned>(ymd.month()));
    gun = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

VakitHesabi::VakitHesabi(HesapYeri yer)
    : enlem_(std::clamp(yer.enlem, -89.99, 89.99)),
      boylam_(yer.boylam),
      yatsiAcisi_(enlem_ > 43.0 ? 16.0 : 17.0),
      sinEnlem_(std::sin(enlem_ * kDerece)),
      cosEnlem_(std::cos(enlem_ * kDerece)),
      sinUfuk_(std::sin(-50.0 / 60.0 * kDerece)),
      sinImsak_(std::sin(-18.0 * kDerece)),
      sinYatsi_(std::sin(-yatsiAcisi_ * kDerece)),
      dilim_(std::move(yer.saatDilimi)) {}

int VakitHesabi::GunOfseti(std::int64_t gunNo) const {
    // The clock of the day is the one in force at its noon.
    const std::int64_t ogle = gunNo * 86400 + 43200;
    return dilim_.Ofset(ogle - dilim_.Ofset(ogle));
}

VakitHesabi::Ham VakitHesabi::HamGun(std::int64_t gunNo) const {
    int yil, ay, gun;
    TarihOf(gunNo, yil, ay, gun);
    return HamGun(gunNo, YilBaglami(yil).ogleGundonumu);
}

const GunesKonumu& VakitHesabi::Gunes(std::int64_t gunNo) const {
    // The year's rule and the hand-over look at many of the days a month or a year then
    // computes; each day's Sun is worked out once.
    auto it = gunesler_.find(gunNo);
    if (it == gunesler_.end()) {
        int yil, ay, gun;
        TarihOf(gunNo, yil, ay, gun);
        it = gunesler_.emplace(gunNo, GunesHesapla(yil, ay, gun)).first;
    }
    return it->second;
}

VakitHesabi::Ham VakitHesabi::HamGun(std::int64_t gunNo, double ogleGundonumu, bool tam) const {
    const GunesKonumu& g = Gunes(gunNo);
    const double sinD = g.sinSapma, cosD = g.cosSapma;
    const double a = sinEnlem_ * sinD, b = cosEnlem_ * cosD;

    // Hour angle, in minutes of time, at which the Sun's centre stands where the sine of its
    // altitude is `sinh`.
    auto saatAcisi = [&](double sinh, double& dk) {
        const double c = (sinh - a) / b;
        if (c < -1.0) return Aci::HepUstunde;
        if (c > 1.0) return Aci::HepAltinda;
        dk = std::acos(c) / kDerece * 4.0;
        return Aci::Var;
    };

    double transit = 720.0 - g.zamanDenk - 4.0 * boylam_ + GunOfseti(gunNo) / 60.0;
    // The transit that falls on this date of the place's clock (near the date line the
    // formula gives the one of the day before or after).
    transit -= kGunDk * std::floor(transit / kGunDk);

    Ham h;
    h.ogle = transit + 5.0;

    double hi = 0, hy = 0;
    h.imsakAci = saatAcisi(sinImsak_, hi);
    if (h.imsakAci == Aci::Var) h.imsak = transit - hi;
    h.yatsiAci = saatAcisi(sinYatsi_, hy);
    if (h.yatsiAci == Aci::Var) h.yatsi = transit + hy;
    if (!tam) return h;

    double gundogumu = 0, gunbatimi = 0, h0 = 0;
    switch (saatAcisi(sinUfuk_, h0)) {
        case Aci::Var:
            gundogumu = transit - h0;
            gunbatimi = transit + h0;
            break;
        case Aci::HepUstunde:
            gundogumu = -kSonsuz;
            gunbatimi = kSonsuz;
            break;
        case Aci::HepAltinda:
            gundogumu = kSonsuz;
            gunbatimi = -kSonsuz;
            break;
    }
    // A day of at most 19 hours and at least 5 around Öğle; from 60° the Öğle of the summer
    // solstice also bounds it.
    double enErken = h.ogle - 570.0, enGec = h.ogle + 570.0;
    if (std::abs(enlem_) >= 60.0) {
        enErken = std::max(enErken, ogleGundonumu - 570.0);
        enGec = std::min(enGec, ogleGundonumu + 570.0);
    }
    const double gunes = gundogumu - 7.0, aksam = gunbatimi + 7.0;
    h.gunes = std::min(std::max(gunes, enErken), h.ogle - 150.0);
    h.aksam = std::max(std::min(aksam, enGec), h.ogle + 150.0);
    h.gunesYaklasik = h.gunes != gunes;
    h.aksamYaklasik = h.aksam != aksam;

    // İkindi: the shadow of an object equals the object plus its shadow at noon.
    if (gundogumu == kSonsuz) {
        h.ikindi = h.ogle;
        h.ikindiYaklasik = true;
    } else {
        // z = |φ - δ|, the Sun's distance from the zenith at noon; tan z from the sines and
        // cosines at hand. sin(acot(1 + tan z)) = 1 / sqrt(1 + (1 + tan z)²).
        const double sinFark = sinEnlem_ * cosD - cosEnlem_ * sinD;
        const double cosFark = cosEnlem_ * cosD + sinEnlem_ * sinD;
        const double golge = 1.0 + std::abs(sinFark) / cosFark;
        const double sinIrtifa = std::copysign(1.0 / std::sqrt(1.0 + golge * golge), golge);
        double hk = 0;
        switch (saatAcisi(sinIrtifa, hk)) {
            case Aci::Var:
                h.ikindi = transit + hk + 4.0;
                break;
            case Aci::HepAltinda:
                h.ikindi = h.ogle;
                h.ikindiYaklasik = true;
                break;
            case Aci::HepUstunde:
                h.ikindi = (h.ogle + h.aksam) / 2.0;
                h.ikindiYaklasik = true;
                break;
        }
        h.ikindi = std::max(h.ikindi, h.ogle);
    }
    return h;
}

VakitHesabi::Yil& VakitHesabi::YilBaglami(int yil) const {
    auto it = yillar_.find(yil);
    if (it == yillar_.end()) it = yillar_.emplace(yil, YilHesapla(yil)).first;
    return it->second;
}

void VakitHesabi::YazVakti(const Yil& y, const Ham& h, double& imsak, double& yatsi) const {
    const double gece = h.gunes + kGunDk - h.aksam;
    yatsi = h.aksam + y.payYatsi * gece;
    imsak = h.gunes - y.payImsak * gece;
    if (enlem_ >= 60.0) {
        imsak = std::max(imsak, y.imsakSinir);
        yatsi = std::min(yatsi, y.yatsiSinir);
    }
}

VakitHesabi::Yil VakitHesabi::YilHesapla(int yil) const {
    Yil y;
    const bool kuzey = enlem_ >= 0;
    const std::int64_t gundonumu = GunNumarasi(yil, kuzey ? 6 : 12, 21);
    if (std::abs(enlem_) >= 60.0) y.ogleGundonumu = HamGun(gundonumu, 0).ogle;
    if (enlem_ <= 45.0) return y;

    // Does the Sun stay above -18° all night? Only the declination matters.
    const double esik = std::sin(-18.0 * kDerece);
    auto ulasmaz = [&](std::int64_t gunNo) {
        const GunesKonumu& g = Gunes(gunNo);
        return (esik - sinEnlem_ * g.sinSapma) / (cosEnlem_ * g.cosSapma) < -1.0;
    };
    // The declination rises until about 21 June and falls after it: the days that do not
    // reach -18° form one run around its highest day.
    std::int64_t tepe = gundonumu - 1;
    double enBuyuk = -kSonsuz;
    for (std::int64_t d = gundonumu - 1; d <= gundonumu + 1; ++d) {
        const double s = Gunes(d).sinSapma;
        if (s > enBuyuk) {
            enBuyuk = s;
            tepe = d;
        }
    }
    std::int64_t referans = gundonumu;
    if (!ulasmaz(tepe)) {
        y.e = y.e2 = gundonumu;
    } else {
        // The run starts where the declination passes 72° - φ. Taking it as
        // asin(sin ε · sin λ), λ growing evenly from 20 March, puts the start and the end within
        // a day or two; the search then finds the exact days.
        const double oran = std::sin((72.0 - enlem_) * kDerece) / std::sin(23.44 * kDerece);
        const auto gunler = static_cast<std::int64_t>(std::lround(
            365.2422 / (2 * std::numbers::pi) * std::asin(std::clamp(oran, -1.0, 1.0))));
        y.e = IlkGun(GunNumarasi(yil, 1, 1), tepe, GunNumarasi(yil, 3, 20) + gunler, ulasmaz);
        // The first day after the run that reaches -18° again, or the first day of next year.
        y.e2 = IlkGun(tepe + 1, GunNumarasi(yil + 1, 1, 1), GunNumarasi(yil, 9, 23) - gunler,
                      [&](std::int64_t d) { return !ulasmaz(d); }) -
               1;
        referans = y.e - 1;
    }

    // The shares of the night, from the last night that still reaches -18°.
    const Ham r = HamGun(referans, y.ogleGundonumu);
    const Ham onceki = HamGun(referans - 1, y.ogleGundonumu);
    if (r.imsakAci != Aci::Var) return y;
    const double gece = r.gunes + kGunDk - onceki.aksam;
    const double d = r.imsak - (r.ogle - 5.0 - 720.0);
    y.payYatsi = (1.0 + 2.0 * d / gece) / 6.0;
    y.payImsak = 0.18661 + 0.37909 * d / gece;
    y.yazKurali = true;

    y.imsakSinir = -kSonsuz;
    y.yatsiSinir = kSonsuz;
    if (enlem_ >= 60.0) {
        YazVakti(y, HamGun(gundonumu, y.ogleGundonumu), y.imsakSinir, y.yatsiSinir);
    }
    YazVakti(y, HamGun(y.e, y.ogleGundonumu), y.imsakE, y.yatsiE);
    YazVakti(y, HamGun(y.e2, y.ogleGundonumu), y.imsakE2, y.yatsiE2);

    y.imsakA = y.yatsiA = y.e - 1;
    y.imsakA2 = y.yatsiA2 = y.e2 + 1;
    return y;
}

// The hand-over: the last day before E (and the first after E2) whose angle time is still 20.5
// minutes or more from the summer time; from there the time moves in a straight line. Each side
// is looked for only when a day on that side is asked for.
void VakitHesabi::DevirOnce(Yil& y) const {
    y.onceHazir = true;
    bool imsakBulundu = false, yatsiBulundu = false;
    for (int k = 1; k <= kDevirGunu && !(imsakBulundu && yatsiBulundu); ++k) {
        const Ham h = HamGun(y.e - k, y.ogleGundonumu, false);
        if (!imsakBulundu && h.imsakAci == Aci::Var && h.imsak >= y.imsakE + kDevir) {
            y.imsakA = y.e - k;
            imsakBulundu = true;
        }
        if (!yatsiBulundu && h.yatsiAci == Aci::Var && h.yatsi <= y.yatsiE - kDevir) {
            y.yatsiA = y.e - k;
            yatsiBulundu = true;
        }
    }
}

void VakitHesabi::DevirSonra(Yil& y) const {
    y.sonraHazir = true;
    bool imsakBulundu = false, yatsiBulundu = false;
    for (int k = 1; k <= kDevirGunu && !(imsakBulundu && yatsiBulundu); ++k) {
        const Ham h = HamGun(y.e2 + k, y.ogleGundonumu, false);
        if (!imsakBulundu && h.imsakAci == Aci::Var && h.imsak >= y.imsakE2 + kDevir) {
            y.imsakA2 = y.e2 + k;
            imsakBulundu = true;
        }
        if (!yatsiBulundu && h.yatsiAci == Aci::Var && h.yatsi <= y.yatsiE2 - kDevir) {
            y.yatsiA2 = y.e2 + k;
            yatsiBulundu = true;
        }
    }
}

HesapGunu VakitHesabi::Tamamla(std::int64_t gunNo) const {
    HesapGunu out;
    TarihOf(gunNo, out.yil, out.ay, out.gun);
    Yil& y = YilBaglami(out.yil);
    if (y.yazKurali && gunNo < y.e && !y.onceHazir) DevirOnce(y);
    if (y.yazKurali && gunNo > y.e2 && !y.sonraHazir) DevirSonra(y);
    const Ham h = HamGun(gunNo, y.ogleGundonumu);

    std::array<double, 6> v{0, h.gunes, h.ogle, h.ikindi, h.aksam, 0};
    std::array<bool, 6>& yk = out.yaklasik;
    yk = {false, h.gunesYaklasik, false, h.ikindiYaklasik, h.aksamYaklasik, false};

    bool imsakVar = false, yatsiVar = false;
    if (y.yazKurali) {
        if (gunNo >= y.e && gunNo <= y.e2) {
            YazVakti(y, h, v[0], v[5]);
            imsakVar = yatsiVar = true;
        } else {
            const auto e = static_cast<double>(y.e), e2 = static_cast<double>(y.e2);
            const auto g = static_cast<double>(gunNo);
            if (gunNo > y.imsakA && gunNo < y.e) {
                v[0] = y.imsakE + kDevir * (e - g) / (e - static_cast<double>(y.imsakA));
                imsakVar = true;
            } else if (gunNo > y.e2 && gunNo < y.imsakA2) {
                v[0] = y.imsakE2 + kDevir * (g - e2) / (static_cast<double>(y.imsakA2) - e2);
                imsakVar = true;
            }
            if (gunNo > y.yatsiA && gunNo < y.e) {
                v[5] = y.yatsiE - kDevir * (e - g) / (e - static_cast<double>(y.yatsiA));
                yatsiVar = true;
            } else if (gunNo > y.e2 && gunNo < y.yatsiA2) {
                v[5] = y.yatsiE2 - kDevir * (g - e2) / (static_cast<double>(y.yatsiA2) - e2);
                yatsiVar = true;
            }
        }
        yk[0] = imsakVar;
        yk[5] = yatsiVar;
    }
    const double gece = h.gunes + kGunDk - h.aksam;
    if (!imsakVar) {
        if (h.imsakAci == Aci::Var) {
            v[0] = h.imsak;
        } else {
            v[0] = enlem_ < 0 && h.imsakAci == Aci::HepUstunde ? 0.0 : h.gunes - gece / 7.0;
            yk[0] = true;
        }
    }
    if (!yatsiVar) {
        if (h.yatsiAci == Aci::Var) {
            v[5] = h.yatsi;
        } else {
            v[5] = enlem_ < 0 && h.yatsiAci == Aci::HepUstunde ? kGunDk : h.aksam + gece / 7.0;
            yk[5] = true;
        }
    }

    // On the day the clock changes, each time takes the offset in force at its own moment.
    const int ofset = GunOfseti(gunNo);
    const std::int64_t utc0 = gunNo * 86400 - ofset;
    if (dilim_.Ofset(utc0) != ofset || dilim_.Ofset(utc0 + 86399) != ofset) {
        for (double& t : v) {
            if (!std::isfinite(t)) continue;
            const auto an = utc0 + static_cast<std::int64_t>(std::floor(t * 60.0));
            t += (dilim_.Ofset(an) - ofset) / 60.0;
        }
    }

    int onceki = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        const double t = v[k];
        int dk = std::isfinite(t) ? static_cast<int>(std::clamp(std::floor(t + 0.5), -1.0, kGunDk))
                                  : onceki;
        if (!std::isfinite(t) || dk < 0 || dk > 1439) yk[k] = true;
        dk = std::clamp(dk, 0, 1439);
        if (dk < onceki) {
            dk = onceki;
            yk[k] = true;
        }
        out.dakika[k] = dk;
        onceki = dk;
    }
    return out;
}

HesapGunu VakitHesabi::Gun(int yil, int ay, int gun) const {
    return Tamamla(GunNumarasi(yil, ay, gun));
}

std::vector<HesapGunu> VakitHesabi::Gunler(int yil, int ay, int gun, int sayi) const {
    std::vector<HesapGunu> out;
    out.reserve(static_cast<std::size_t>(std::max(sayi, 0)));
    const std::int64_t ilk = GunNumarasi(yil, ay, gun);
    for (int i = 0; i < sayi; ++i) out.push_back(Tamamla(ilk + i));
    return out;
}

std::vector<HesapGunu> VakitHesabi::Ay(int yil, int ay) const {
    const std::int64_t ilk = GunNumarasi(yil, ay, 1);
    const std::int64_t son = GunNumarasi(yil, ay + 1, 1);
    return Gunler(yil, ay, 1, static_cast<int>(son - ilk));
}

}  // namespace ms
