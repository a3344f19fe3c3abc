#include "web/AylikIndirme.h"

#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modDateTime.h"
#include "data/modFile.h"
#include "data/modString.h"
#include "web/HTTPClass.h"
#include "web/SayfaAyiklama.h"

namespace ms {

AylikIndirme::AylikIndirme(Baglam baglam) : b_(std::move(baglam)) {}

void AylikIndirme::Durum(std::string_view text) {
    b_.form.SetMinareSaatTxt(text);
    if (b_.pump) b_.pump->ProcessEvents();
}

bool AylikIndirme::cmdIndir_Click() {
    if (calisiyor_) return false;
    calisiyor_ = true;
    const bool ok = Indir();
    calisiyor_ = false;
    return ok;
}

bool AylikIndirme::Indir() {
    const std::string host = b_.options.servis.host;
    const std::string ulke = HexToStr(b_.ayarlar.Ulke);
    const std::string sehir = HexToStr(b_.ayarlar.Sehir);

    b_.form.SetText3("");
    HTTPClass http(b_.pump, b_.options);
    http.Fields("sehirler", EncodeURL(sehir));
    http.Fields("R1", "AYLIK");
    http.Fields("ulk", EncodeURL(ulke));
    http.Fields("buton", "Hesapla");

    Durum(host + " ile baglanti kuruluyor... ");
    if (!http.OpenHTTP(host, b_.options.servis.port, "", "")) {
        b_.form.SetMinareSaatTxt(host + " ile baglanti kurulamadi. ");
        return false;
    }
    WaitPumping(b_.bekleme, b_.pump);
    const std::string answer = http.SendRequest(kYol, "GET", "", true);
    if (answer.empty()) {
        b_.form.SetMinareSaatTxt(host + ansi("'den vakitler yüklenemedi! (1)"));
        http.CloseHTTP();
        return false;
    }

    // A copy of the last answer helps users report a page the program could not read.
    WriteTextFile(b_.programFolder + "/strText1.txt", answer);
    Durum(host + ansi("'den vakitler yüklendi. "));
    b_.form.SetBusyCursor(true);
    Durum(ansi("Vakit bilgileri inceleniyor. Lütfen bekleyiniz... "));

    bool ok = false;
    std::string body;
    const int hata = AyTablosunuKes(answer, body, b_.pump);
    if (hata != 0) {
        b_.form.SetMinareSaatTxt(ansi("Yüklenen bilgilerde hata cikti. (") + std::to_string(hata) +
                                 ")");
    } else {
        b_.form.SetText3(body);
        Durum(ansi("Vakit bilgileri kaydediliyor... "));
        const std::string content = ulke + "\xA0\r\n" + sehir + "\xA0\r\n" + body + "\r\n";
        bool written = false;
        {
            // The new file replaces the old one only once it is complete: a failed write keeps
            // the month the user had.
            clsCrypt crypt(b_.messages);
            written = crypt.DoEncrypt(b_.programFolder + "/MinareSaat.cry", content);
        }
        if (!written) {
            b_.form.SetMinareSaatTxt(ansi("Yüklenen bilgilerde hata cikti. (4)"));
        } else {
            b_.ayarlar.dtSonIndirme = TodayOf(b_.clock.Now());
            b_.form.SetMinareSaatTxt(
                ulke + "/" + sehir +
                ansi(" icin bir aylik namaz vakitleri Diyanetin Internet sayfasindan indirildi."));
            ok = b_.baslat ? b_.baslat() : true;
        }
    }
    b_.form.SetBusyCursor(false);
    http.CloseHTTP();
    return ok;
}

}  // namespace ms
