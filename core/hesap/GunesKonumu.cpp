#include "hesap/GunesKonumu.h"

#include <cmath>
#include <numbers>

namespace ms {
namespace {

constexpr double kDerece = std::numbers::pi / 180.0;

double Derece(double d) { return d * kDerece; }

}  // namespace

double GunesKonumu::Sapma() const { return std::atan2(sinSapma, cosSapma); }

double JulianGunu(int yil, int ay, int gun) {
    // Meeus eq. 7.1 for the Gregorian calendar.
    if (ay <= 2) {
        yil -= 1;
        ay += 12;
    }
    const int a = yil / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (yil + 4716)) + std::floor(30.6001 * (ay + 1)) + gun + b - 1524.5;
}

GunesKonumu GunesHesapla(int yil, int ay, int gun) {
    const double jde = JulianGunu(yil, ay, gun) + kDeltaT / 86400.0;
    const double t = (jde - 2451545.0) / 36525.0;

    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = 357.52911 + t * (35999.05029 - t * 0.0001537);
    const double mr = Derece(m);
    const double s1 = std::sin(mr), c1 = std::cos(mr);
    const double s2 = 2 * s1 * c1;             // sin 2M
    const double s3 = s1 * (3 - 4 * s1 * s1);  // sin 3M
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * s1 +
                     (0.019993 - t * 0.000101) * s2 + 0.000289 * s3;
    const double omega = Derece(125.04 - 1934.136 * t);
    const double sinOmega = std::sin(omega), cosOmega = std::cos(omega);
    const double lambda = Derece(l0 + c - 0.00569 - 0.00478 * sinOmega);
    const double eps0 =
        23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double eps = Derece(eps0 + 0.00256 * cosOmega);

    const double sinEps = std::sin(eps), cosEps = std::cos(eps);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    GunesKonumu g;
    g.sinSapma = sinEps * sinLambda;
    g.cosSapma = std::sqrt(1.0 - g.sinSapma * g.sinSapma);

    // Equation of time as Meeus' eq. 28.1: mean longitude less the aberration, less the apparent
    // right ascension, plus the nutation in longitude projected on the equator. The nutation is
    // the chapter's own low-precision term. (His shorter eq. 28.3 differs by up to two
    // seconds, and the published Öğle times follow this one.)
    const double alfa = std::atan2(cosEps * sinLambda, cosLambda) / kDerece;
    const double nutasyon = -0.00478 * sinOmega;
    double eq = l0 - 0.0057183 - alfa + nutasyon * cosEps;
    eq -= 360.0 * std::floor((eq + 180.0) / 360.0);  // into -180…180 degrees
    g.zamanDenk = eq * 4.0;                          // degrees of hour angle to minutes
    return g;
}

}  // namespace ms
