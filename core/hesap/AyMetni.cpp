#include "hesap/AyMetni.h"

#include <cstdio>

#include "data/HesapIsareti.h"

namespace ms {
namespace {

std::string Tarih(const HesapGunu& g) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d.%02d.%04d", g.gun % 100, g.ay % 100, g.yil % 10000);
    return b;
}

std::string Saat(int dk) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d:%02d", (dk / 60) % 100, dk % 60);
    return b;
}

}  // namespace

std::string GunSatiri(const HesapGunu& g, char ayrac) {
    std::string out = Tarih(g);
    for (int dk : g.dakika) {
        out.push_back(ayrac);
        out += Saat(dk);
    }
    return out;
}

std::string AyMetni(std::string_view ulke, std::string_view sehir,
                    const std::vector<HesapGunu>& gunler) {
    static const std::string kSatirSonu = "\xA0\r\n";
    bool yaklasik = false;
    for (const HesapGunu& g : gunler) yaklasik = yaklasik || g.Yaklasik();
    std::string out;
    out.reserve(64 + gunler.size() * 64);
    out.append(ulke).append(kSatirSonu);
    out.append(sehir).append(kSatirSonu);
    out += HesapIsareti(yaklasik) + kSatirSonu;
    for (const HesapGunu& g : gunler) {
        out += Tarih(g);
        for (int dk : g.dakika) out += "\xA0   " + Saat(dk);
        out += kSatirSonu;
    }
    out += "\r\n";
    return out;
}

}  // namespace ms
