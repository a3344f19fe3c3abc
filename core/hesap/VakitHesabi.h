#pragma once
// The six prayer times of a day computed on this machine, the way the Diyanet computes its
// tables: one Sun per day (0h UT of the date), the Sun's centre at -0°50' for Güneş and Akşam,
// 18° for İmsak, 17° for Yatsı (16° north of 43° N), the shadow rule for İkindi, the fixed
// minutes -7 / +5 / +4 / +7, each time rounded to the nearest minute of the place's clock.
//
// North of 45° the weeks in which twilight does not end take İmsak and Yatsı as shares of the
// night, fixed each year from its last night that still reaches -18°, and every day is kept
// between 5 and 19 hours long. Whatever this rule and the angles cannot give (polar day and
// night, the far south, a time outside its own day) comes from a fixed fallback and is marked
// approximate; see VakitHesabi.cpp.

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "hesap/DilimOfseti.h"
#include "hesap/GunesKonumu.h"

namespace ms {

// Where the times are computed for: degrees north and east, and the place's clock.
struct HesapYeri {
    double enlem = 0;
    double boylam = 0;
    QTimeZone saatDilimi;
};

// One computed day: the six times İmsak … Yatsı as minutes after the local midnight (0–1439,
// never decreasing), and which of them are approximate.
struct HesapGunu {
    int yil = 0, ay = 0, gun = 0;
    std::array<int, 6> dakika{};
    std::array<bool, 6> yaklasik{};
    bool Yaklasik() const {
        for (bool y : yaklasik) {
            if (y) return true;
        }
        return false;
    }
};

class VakitHesabi {
public:
    explicit VakitHesabi(HesapYeri yer);

    // False when the place's time zone is not known to this machine: nothing can be computed.
    bool Gecerli() const { return dilim_.Gecerli(); }

    HesapGunu Gun(int yil, int ay, int gun) const;
    // `sayi` days from the given date on (the date may roll over, as 32 January is 1 February).
    std::vector<HesapGunu> Gunler(int yil, int ay, int gun, int sayi) const;
    std::vector<HesapGunu> Ay(int yil, int ay) const;

    // Everything below is minutes of the place's clock on one day, before rounding.
    enum class Aci { Var, HepUstunde, HepAltinda };
    struct Ham {
        double ogle = 0, gunes = 0, ikindi = 0, aksam = 0;
        double imsak = 0, yatsi = 0;  // at the angles, when `imsakAci`/`yatsiAci` is Var
        Aci imsakAci = Aci::Var, yatsiAci = Aci::Var;
        bool gunesYaklasik = false, aksamYaklasik = false, ikindiYaklasik = false;
    };
    // What the summer rule of a year needs to know, fixed once per year.
    struct Yil {
        bool yazKurali = false;      // north of 45°: the summer rule applies this year
        std::int64_t e = 0, e2 = 0;  // first and last day of the summer rule (day numbers)
        double payYatsi = 0, payImsak = 0;
        double imsakSinir = 0, yatsiSinir = 0;  // from 60°: the summer times of 21 June
        // Hand-over: days after `imsakA` up to E move in a line to the summer time of E;
        // likewise before `imsakA2` after E2. Same for Yatsı.
        std::int64_t imsakA = 0, yatsiA = 0, imsakA2 = 0, yatsiA2 = 0;
        bool onceHazir = false, sonraHazir = false;  // the hand-overs are looked for when asked
        double imsakE = 0, yatsiE = 0, imsakE2 = 0, yatsiE2 = 0;
        double ogleGundonumu = 0;  // Öğle on the solstice of the place's summer
    };

    Ham HamGun(std::int64_t gunNo) const;

private:
    Yil& YilBaglami(int yil) const;
    Yil YilHesapla(int yil) const;
    void DevirOnce(Yil& y) const;
    void DevirSonra(Yil& y) const;
    // `tam` false: only Öğle and the angle times of İmsak and Yatsı.
    Ham HamGun(std::int64_t gunNo, double ogleGundonumu, bool tam = true) const;
    void YazVakti(const Yil& y, const Ham& h, double& imsak, double& yatsi) const;
    HesapGunu Tamamla(std::int64_t gunNo) const;
    int GunOfseti(std::int64_t gunNo) const;
    const GunesKonumu& Gunes(std::int64_t gunNo) const;

    double enlem_, boylam_;
    double yatsiAcisi_;
    // Sines and cosines that do not change from day to day.
    double sinEnlem_, cosEnlem_, sinUfuk_, sinImsak_, sinYatsi_;
    DilimOfseti dilim_;
    mutable std::map<int, Yil> yillar_;
    mutable std::unordered_map<std::int64_t, GunesKonumu> gunesler_;
};

// Days since 1970-01-01 and back.
std::int64_t GunNumarasi(int yil, int ay, int gun);
void TarihOf(std::int64_t gunNo, int& yil, int& ay, int& gun);

}  // namespace ms
