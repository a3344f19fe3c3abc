#include "app/OrtakMetinler.h"

#include "data/Windows1254.h"
#include "data/modDateTime.h"
#include "data/modString.h"

namespace ms {

OrtakMetinler OrtakMetinler::FromLocale(const LocaleValues& locale) {
    OrtakMetinler m;
    m.Surum = "2.8.7";
    m.SurumTarihi = "14.04.2010";
    m.KisaTarihBicimi = GetUserLocaleInfo(locale, LOCALE_SSHORTDATE);
    m.SaatBicimi = GetUserLocaleInfo(locale, LOCALE_STIMEFORMAT);
    m.DilKisaltmasi = GetUserLocaleInfo(locale, LOCALE_SABBREVLANGNAME);
    m.Adlar = locale.names;
    const char* vakit[] = {"İmsak", "Güneş", "Öğle", "İkindi", "Akşam", "Yatsı"};
    const char* bildirim[] = {"İmsak", "Sabah", "Öğle", "İkindi", "Akşam", "Yatsı"};
    for (int k = 0; k < 6; ++k) {
        m.VakitAdlari[k] = ansi(vakit[k]);
        m.BildirimAdlari[k] = ansi(bildirim[k]);
        if (m.DilKisaltmasi != "TRK") m.VakitAdlari[k] = TurkishToAscii(m.VakitAdlari[k]);
    }
    return m;
}

std::string OrtakMetinler::Baslik() const {
    return "    Tarih       " + VakitAdlari[0] + " " + VakitAdlari[1] + " " + VakitAdlari[2] +
           "    " + VakitAdlari[3] + "   " + VakitAdlari[4] + " " + VakitAdlari[5];
}

}  // namespace ms
