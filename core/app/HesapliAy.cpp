#include "app/HesapliAy.h"

#include <vector>

#include "data/HesapIsareti.h"
#include "data/clsCrypt.h"
#include "data/modDateTime.h"
#include "data/modFile.h"
#include "data/modParse.h"
#include "data/modString.h"
#include "hesap/AyMetni.h"
#include "hesap/YerListesi.h"

namespace ms {
namespace {

// The load has read the file already and shown any damage; a second look says nothing.
class Sessiz final : public IMessageBox {
public:
    MsgResult Show(std::string_view, std::string_view, MsgIcon, MsgButtons) override {
        return MsgResult::Ok;
    }
};

// What the times file on disk holds, seen from one day.
struct Dosya {
    std::string metin;
    bool indirilmis = false;  // a downloaded month, not a computed one
    bool gunuTutar = false;   // it has a line for the day
    bool ileride = false;     // it has a line for a later day
};

Dosya DosyayiOku(const std::string& path, DateTime gun) {
    Dosya d;
    if (!FileExists(path)) return d;
    {
        Sessiz sessiz;
        clsCrypt crypt(sessiz);
        d.metin = crypt.DoDecrypt(path);
    }
    std::vector<std::string> satirlar;
    const std::int32_t n = ParseString(d.metin, "\xA0\r\n", satirlar);
    if (n < 3) return d;
    d.indirilmis = HesapIsaretiOku(satirlar[2]) == 0;
    for (std::size_t i = 2; i < static_cast<std::size_t>(n); ++i) {
        const std::string_view bas = std::string_view(satirlar[i]).substr(0, 10);
        if (!IsDateDMY(bas)) continue;
        const DateTime tarih = ParseDateDMY(bas);
        d.gunuTutar = d.gunuTutar || tarih == gun;
        d.ileride = d.ileride || tarih > gun;
    }
    return d;
}

}  // namespace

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
    const Dosya dosya = DosyayiOku(b_.vakitler.TimesFilePath(), gun);
    if (dosya.indirilmis && dosya.gunuTutar) {
        // A computed month stood in while the clock was off; the downloaded month is back.
        b_.form.SetText3(dosya.metin);
        b_.vakitler.VakitleriOku(dosya.metin);
        return true;
    }
    const std::string ulke = HexToStr(b_.ayarlar.Ulke);
    const std::string sehir = HexToStr(b_.ayarlar.Sehir);
    HesapYeri yer;
    if (!YerListesi::Yerlesik().HesapYeriOf(ulke, sehir, yer)) return false;
    const VakitHesabi hesap(std::move(yer));
    const CivilDateTime c = gun.ToCivil();
    std::vector<HesapGunu> gunler = hesap.Ay(c.year, c.month);
    gunler.push_back(hesap.Gun(c.year, c.month + 1, 1));
    const std::string metin = AyMetni(ulke, sehir, gunler);
    // A downloaded month with days still to come (a clock set back) is kept on disk: the
    // computed month then stands in from memory only.
    if (b_.dosyaYazilir && !(dosya.indirilmis && dosya.ileride)) {
        // A month that cannot be saved is still shown; the next start computes it again.
        clsCrypt crypt(b_.messages);
        crypt.DoEncrypt(b_.vakitler.TimesFilePath(), metin);
    }
    b_.form.SetText3(metin);
    b_.vakitler.VakitleriOku(metin);
    return true;
}

}  // namespace ms
