#include "web/frmUlkeSehir.h"

#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "data/modParse.h"
#include "data/modString.h"
#include "hesap/YerListesi.h"
#include "settings/clsINIFile.h"
#include "web/SayfaAyiklama.h"
#include "web/clsHTTPClass.h"

namespace ms {
namespace {

constexpr const char* kListePath = "/turkish/vakithes_minaresaat.asp";

// The lists file is the program's own; one that cannot be read is shown as no lists at all,
// with the way out in the status line, rather than as an error box.
class Sessiz final : public IMessageBox {
public:
    MsgResult Show(std::string_view, std::string_view, MsgIcon, MsgButtons) override {
        return MsgResult::Ok;
    }
};

std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

frmUlkeSehir::frmUlkeSehir(Baglam baglam) : b_(std::move(baglam)) {}

void frmUlkeSehir::Durum(std::string text) {
    lblMinareSaatTxt = std::move(text);
    Bildir();
    if (b_.pump) b_.pump->ProcessEvents();
}

void frmUlkeSehir::Form_Load() {
    ListeleriYukle();
    auto metin = [&](const char* utf8) {
        const std::string s = ansi(utf8);
        return b_.turkce ? s : TurkishToAscii(s);
    };
    if (Combo1.items.empty()) {
        lblMinareSaatTxt =
            ansi("Ülke ve şehir listeleri yok. Listeleri Internet'den almak için \"") +
            metin("Başla") + ansi("\" tusuna basiniz.");
    } else {
        lblMinareSaatTxt = ansi("Ülke ve şehir seçiniz. ");
    }
    lblUlke = ansi("Ülke:");
    lblSehir = metin("Şehir:");
    Caption = metin("Ülke Ve Şehir Seçimi");
    cmdBaslaCaption = metin("Başla");
    Bildir();
}

void frmUlkeSehir::Sec(int combo, int index) {
    ListeModeli& list = combo == 1 ? Combo1 : Combo2;
    if (index < 0 || index >= static_cast<int>(list.items.size())) return;
    if (combo == 1) {
        Combo1_Click(index);
    } else {
        Combo2_Click(index);
    }
}

void frmUlkeSehir::FillCombo(const std::string& listText, int combo, int index) {
    ListeModeli& list = combo == 1 ? Combo1 : Combo2;
    std::vector<std::string> parts;
    const std::int32_t n = ParseString(listText, ";", parts);
    list.items.assign(parts.begin(), parts.begin() + n);
    list.ListIndex = -1;
    Bildir();
    Sec(combo, index);  // an index outside the list selects nothing
}

int frmUlkeSehir::AdlaKonum(const std::string& listText, const std::string& ad, int konum) {
    std::vector<std::string> adlar;
    const std::int32_t n = ParseString(listText, ";", adlar);
    const std::string aranan = Trim(ad);
    if (konum >= 1 && konum <= n && Trim(adlar[static_cast<std::size_t>(konum - 1)]) == aranan) {
        return konum;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        if (Trim(adlar[static_cast<std::size_t>(i)]) == aranan) return i + 1;
    }
    return konum;
}

bool frmUlkeSehir::YerlesikListeleriYaz() {
    clsCrypt crypt(b_.messages);
    return crypt.DoEncrypt(ListsFilePath(), YerListesi::Yerlesik().ListeMetni());
}

void frmUlkeSehir::ListeleriYukle() {
    // Until "Başla" fetches the service's lists, the places the program knows by itself.
    if (!FileExists(ListsFilePath())) YerlesikListeleriYaz();
    Sessiz sessiz;
    std::string text;
    {
        clsCrypt crypt(sessiz);
        text = crypt.DoDecrypt(ListsFilePath());
    }
    yukleniyor_ = true;
    struct Bitince {
        bool& bayrak;
        ~Bitince() { bayrak = false; }
    } bitince{yukleniyor_};
    satirlar_.clear();
    ParseString(text, "\r\n", satirlar_);
    int u = clsINIFile::CLngDefault(b_.ayarlar.UlkeIndx, 0);
    int s = clsINIFile::CLngDefault(b_.ayarlar.SehirIndx, 0);
    // Lists of another order (the built-in ones, or a newer list of the service) keep the
    // saved place: it is found by its name when its position names another place.
    if (!satirlar_.empty()) u = AdlaKonum(satirlar_[0], HexToStr(b_.ayarlar.Ulke), u);
    if (u >= 1 && static_cast<std::size_t>(u) < satirlar_.size()) {
        s = AdlaKonum(satirlar_[static_cast<std::size_t>(u)], HexToStr(b_.ayarlar.Sehir), s);
    }
    Combo1 = {};
    Combo2 = {};
    if (satirlar_.empty()) {
        Bildir();
        return;
    }
    FillCombo(satirlar_[0], 1, u - 1);
    if (u >= 1 && static_cast<std::size_t>(u) < satirlar_.size()) {
        FillCombo(satirlar_[static_cast<std::size_t>(u)], 2, s - 1);
        if (Combo2.ListIndex < 0 && !Combo2.items.empty() && Combo1.ListIndex >= 0) {
            // The saved city is not in the list: choosing the country has saved its first
            // city, so that is what the list shows.
            Combo2.ListIndex = 0;
            txtSehir = Combo2.Text();
            txtSehirIndx = "1";
            Bildir();
        }
    }
}

void frmUlkeSehir::Combo1_Click(int index) {
    Combo1.ListIndex = index;
    txtUlkeIndx = std::to_string(index + 1);
    txtUlke = Combo1.Text();
    b_.ayarlar.UlkeIndx = txtUlkeIndx;
    b_.ayarlar.Ulke = StrToHex(Trim(txtUlke));
    b_.ayarlar.Update();
    const auto line = static_cast<std::size_t>(index + 1);
    // A country without a city line shows no cities rather than those of the one before.
    FillCombo(line < satirlar_.size() ? satirlar_[line] : std::string(), 2, 0);
}

void frmUlkeSehir::Combo2_Click(int index) {
    Combo2.ListIndex = index;
    txtSehirIndx = std::to_string(index + 1);
    txtSehir = Combo2.Text();
    b_.ayarlar.SehirIndx = txtSehirIndx;
    b_.ayarlar.Sehir = StrToHex(Trim(txtSehir));
    b_.ayarlar.Update();
    Durum(
        ansi("Bu pencerede isiniz bitti. Simdi önce \"Tamam\", sonra da \"Bir aylik vakitleri "
             "yükle\" tusuna tiklayarak devam ediniz."));
    if (YerSecildi && !yukleniyor_) YerSecildi();
}

std::string frmUlkeSehir::UlkeleriYukle() {
    const std::string& host = b_.options.servis.host;
    Durum(host + ansi("'den ülkeler yükleniyor... "));
    clsHTTPClass http(b_.messages, b_.pump, b_.options);
    if (!http.IsConnected()) {
        Durum("Internet ile baglanti kurulamadi. ");
        return {};
    }
    const std::string page =
        http.SendRequest_2("http://" + b_.options.servis.HostPort() + kListePath);
    http.CloseHTTP();
    if (page.empty()) {
        Durum(host + ansi("'den ülkeler yüklenemedi. "));
        return {};
    }
    Durum(host + ansi("'den ülkeler yüklendi. "));
    std::string list;
    const int hata = UlkeleriAyikla(page, list);
    if (hata != 0) {
        Durum(ansi("Yüklenen bilgilerde hata cikti. (") + std::to_string(hata) + ")");
        return {};
    }
    Combo1 = {};
    Durum(ansi("Bir Ülke seciniz."));
    return list;
}

std::string frmUlkeSehir::SehirleriYukle(const std::string& ulke) {
    const std::string& host = b_.options.servis.host;
    clsHTTPClass http(b_.messages, b_.pump, b_.options);
    if (!http.IsConnected()) {
        Durum("Internet ile baglanti kurulamadi. ");
        return {};
    }
    Durum(host + " ile baglanti kuruluyor... ");
    if (!http.OpenHTTP(host, b_.options.servis.port, "", "")) {
        Durum(host + " ile baglanti kurulamadi. ");
        return {};
    }
    WaitPumping(b_.bekleme, b_.pump);
    if (!b_.oturum.CookieAlindi) {
        const std::string cookie = http.GetCookie();
        if (!cookie.empty()) {
            b_.oturum.AktifCookie = cookie;
            b_.oturum.CookieAlindi = true;
            b_.ayarlar.Cookie = cookie;
        } else {
            b_.oturum.AktifCookie = b_.ayarlar.Cookie;
        }
    }
    if (b_.oturum.AktifCookie.empty()) {
        http.CloseHTTP();
        return {};
    }
    Durum(host + ansi("'den sehirler yükleniyor... "));
    const std::string answer =
        http.SendRequest_3(b_.oturum.AktifCookie, kListePath, "ulkeler=" + EncodeURL(ulke));
    if (answer.empty()) {
        Durum(host + ansi("'den sehirler yüklenemedi! "));
        http.CloseHTTP();
        return {};
    }
    Durum(host + ansi("'den sehirler yüklendi. "));
    http.CloseHTTP();
    Durum("Sehir bilgileri inceleniyor... ");
    std::string list;
    const int hata = SehirleriAyikla(answer, list);
    if (hata != 0) {
        Durum(ansi("Yüklenen bilgilerde hata cikti. (") + std::to_string(hata) + ")");
        return {};
    }
    Combo2 = {};
    Durum("Bir Sehir seciniz.");
    return list;
}

void frmUlkeSehir::cmdBasla_Click() {
    if (calisiyor_) return;
    calisiyor_ = true;
    const std::string ulkeler = UlkeleriYukle();
    if (ulkeler.empty() && lblMinareSaatTxt == ansi("Bir Ülke seciniz.")) {
        Durum(ansi("Ülke listesi bos geldi. Eski listeler korundu. "));
    }
    if (ulkeler.empty()) {
        // Nothing fetched: the lists the user had stay, and so does the reason in the status.
        calisiyor_ = false;
        return;
    }
    AppendTextFile(b_.programFolder + "/Ulkeler.txt", ulkeler);
    std::string birikim = ulkeler + "\r\n";
    std::vector<std::string> adlar;
    const std::int32_t n = ParseString(ulkeler, ";", adlar);
    for (std::int32_t i = 0; i < n; ++i) {
        const std::string& ad = adlar[static_cast<std::size_t>(i)];
        txtUlke = ad;
        txtUlkeIndx = std::to_string(i + 1);
        ilerleme = std::to_string(i + 1) + " / " + std::to_string(n);
        Bildir();
        const std::string sehirler = SehirleriYukle(ad);
        AppendTextFile(b_.programFolder + "/Sehirler.txt", sehirler);
        birikim += sehirler + "\r\n";
    }
    ilerleme.clear();
    AppendTextFile(b_.programFolder + "/UlkSeh2.txt", birikim);
    bool written = false;
    {
        clsCrypt crypt(b_.messages);
        written = crypt.DoEncrypt(ListsFilePath(), birikim);
    }
    if (written) {
        // The new lists are shown at once, with the saved choice selected again.
        ListeleriYukle();
        Durum(ansi("Ülke ve şehir listeleri yenilendi. Ülke ve şehir seçiniz. "));
    } else {
        Durum(ansi("Ülke ve şehir listeleri kaydedilemedi. "));
    }
    calisiyor_ = false;
}

}  // namespace ms
