// Agreement of the computed times with published tables: for every table given (JSON files of
// {"place", "lat", "lon", "tz", "days": {"YYYY-MM-DD": [six "HH:MM"]}}), the share of days on
// which each of the six times is exact and the largest difference, in minutes, for the whole
// table and for its winter (October to March) and summer (April to September) halves.
//
//   uyum FILE.json...

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hesap/VakitHesabi.h"

namespace {

struct Sutun {
    int sayi = 0, tam = 0, enBuyuk = 0;
    int erken = 0;  // computed earlier than published
};

struct Ozet {
    std::array<Sutun, 6> s;
    void Ekle(std::size_t k, int fark) {
        Sutun& c = s[k];
        ++c.sayi;
        if (fark == 0) ++c.tam;
        if (fark < 0) ++c.erken;
        c.enBuyuk = std::max(c.enBuyuk, std::abs(fark));
    }
};

void Yaz(const char* ad, const Ozet& o) {
    if (o.s[0].sayi == 0) return;
    std::printf("  %-14s %5d days", ad, o.s[0].sayi);
    for (const Sutun& c : o.s) {
        std::printf("  %6.1f%% %d", 100.0 * c.tam / c.sayi, c.enBuyuk);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: uyum FILE.json...\n");
        return 2;
    }
    std::printf("exact share and largest difference (minutes) per column\n");
    // Names padded by hand: printf counts the bytes of the Turkish letters, not the letters.
    std::printf(
        "                               İmsak      Güneş      Öğle       İkindi     "
        "Akşam      Yatsı\n");
    int hata = 0;
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            hata = 1;
            continue;
        }
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        ms::HesapYeri yer{o["lat"].toDouble(), o["lon"].toDouble(),
                          QTimeZone(o["tz"].toString().toUtf8())};
        const ms::VakitHesabi hesap(yer);
        Ozet tum, kis, yaz;
        const QJsonObject gunler = o["days"].toObject();
        for (auto it = gunler.begin(); it != gunler.end(); ++it) {
            const QString tarih = it.key();
            const int y = tarih.mid(0, 4).toInt(), m = tarih.mid(5, 2).toInt(),
                      d = tarih.mid(8, 2).toInt();
            const ms::HesapGunu g = hesap.Gun(y, m, d);
            const QJsonArray v = it.value().toArray();
            for (std::size_t k = 0; k < 6; ++k) {
                const QString t = v[static_cast<int>(k)].toString();
                const int yayin = t.mid(0, 2).toInt() * 60 + t.mid(3, 2).toInt();
                const int fark = g.dakika[k] - yayin;
                tum.Ekle(k, fark);
                (m >= 4 && m <= 9 ? yaz : kis).Ekle(k, fark);
            }
        }
        std::printf("%s (%s, %.4f, %.4f, %s)\n", o["place"].toString().toUtf8().constData(),
                    o["country"].toString().toUtf8().constData(), yer.enlem, yer.boylam,
                    o["tz"].toString().toUtf8().constData());
        Yaz("all", tum);
        Yaz("October-March", kis);
        Yaz("April-September", yaz);
    }
    return hata;
}
