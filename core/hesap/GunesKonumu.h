#pragma once
// The Sun's declination and the equation of time, once per civil date: the low-precision solar
// coordinates of Meeus' "Astronomical Algorithms" (ch. 25, with nutation and aberration) and
// the equation of time from them (eq. 28.1), taken at 0h UT of the date. The Diyanet's tables are
// made this way: one Sun for all six times of a day.

namespace ms {

struct GunesKonumu {
    double sinSapma = 0, cosSapma = 1;  // sine and cosine of the declination
    double zamanDenk = 0;               // equation of time, minutes (true minus mean solar time)
    double Sapma() const;               // the declination, radians
};

// ΔT, the seconds by which dynamical time runs ahead of UT in the years the tables cover.
inline constexpr double kDeltaT = 69.0;

// Julian day of 0h UT of a Gregorian date.
double JulianGunu(int yil, int ay, int gun);

// The Sun at 0h UT of the date.
GunesKonumu GunesHesapla(int yil, int ay, int gun);

}  // namespace ms
