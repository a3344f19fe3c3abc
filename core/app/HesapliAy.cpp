#include "app/HesapliAy.h"

#include "data/clsCrypt.h"
#include "data/modString.h"
#include "hesap/AyMetni.h"
#include "hesap/YerListesi.h"

namespace ms {

bool HesapliAy::Gerekli(DateTime gun) const {
    const VakitVerileri& v = b_.vakitler;
    const std::int16_t satir = FindDayRow(v.Tablo, gun);
    if (satir < 0) return true;
    if (!v.Hesaplandi) return false;
    if (v.Ulke != HexToStr(b_.ayarlar.Ulke) || v.Sehir != HexToStr(b_.ayarlar.Sehir)) return true;
    // The day kept after the month is only for the night before it.
    const auto next = static_cast<std::size_t>(satir) + 1;
    return next >= v.Tablo.size() || v.Tablo[next].Tarih.IsZero();
}

bool HesapliAy::Tamamla(DateTime gun) {
    if (gun.IsZero() || !Gerekli(gun)) return false;
    const std::string ulke = HexToStr(b_.ayarlar.Ulke);
    const std::string sehir = HexToStr(b_.ayarlar.Sehir);
    HesapYeri yer;
    if (!YerListesi::Yerlesik().HesapYeriOf(ulke, sehir, yer)) return false;
    const VakitHesabi hesap(std::move(yer));
    const CivilDateTime c = gun.ToCivil();
    std::vector<HesapGunu> gunler = hesap.Ay(c.year, c.month);
    gunler.push_back(hesap.Gun(c.year, c.month + 1, 1));
    const std::string metin = AyMetni(ulke, sehir, gunler);
    if (b_.dosyaYazilir) {
        // A month that cannot be saved is still shown; the next start computes it again.
        clsCrypt crypt(b_.messages);
        crypt.DoEncrypt(b_.vakitler.TimesFilePath(), metin);
    }
    b_.form.SetText3(metin);
    b_.vakitler.VakitleriOku(metin);
    return true;
}

}  // namespace ms
