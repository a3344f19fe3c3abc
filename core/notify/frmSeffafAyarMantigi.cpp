/*
 * Holds the logic for a form that shows a countdown window translucently or as text only, and
 * saves those choices to the settings. Each control setter acts only when its value changes and
 * then runs that control's handler. This breaks the loop in which the slider sets the text and the
 * text sets the slider again. In text-only mode a clsTranslucentForm keys out the green
 * background; destroying it removes the layering.
 */
#include "notify/frmSeffafAyarMantigi.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/Windows1254.h"
#include "data/modString.h"

namespace ms {

namespace {

// A number as the text box may hold it: optional blanks and sign, then digits.
std::optional<long> Numeric(const std::string& text) {
    // Blanks and one '+' are trimmed, and from_chars must then consume the rest. " +12 " gives 12,
    // while "12a", "" and out-of-range values give nothing.
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    if (b < e && text[b] == '+') ++b;
    long v = 0;
    const auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    if (b == e || ec != std::errc() || end != text.data() + e) return std::nullopt;
    return v;
}

// True for any nonzero number; text that is not a number counts as off.
bool Acik(const std::string& value) {
    const auto v = Numeric(value);
    return v && *v != 0;
}

}  // namespace

// One shared array, filled once on the first call with the same value in all 16 entries; changes
// made through the reference last for later calls.
std::array<std::uint32_t, 16>& OzelRenkler() {
    static std::array<std::uint32_t, 16> colours = [] {
        std::array<std::uint32_t, 16> c{};
        c.fill(0x00FEFEFE);
        return c;
    }();
    return colours;
}

// Keeps only references, so the settings, the window and the services must outlive this object.
frmSeffafAyarMantigi::frmSeffafAyarMantigi(clsAppINI& ayarlar, ISeffafPencere& pencere,
                                           ILayeredWindows& katman, IRenkSecici& renkler,
                                           IMessageBox& mesajlar, bool turkce)
    : ayarlar_(ayarlar),
      pencere_(pencere),
      katman_(katman),
      renkler_(renkler),
      mesajlar_(mesajlar),
      turkce_(turkce) {}

// The caption and the Arka Renk and Tamam labels are always left unconverted; the rest go through
// TurkishToAscii when turkce_ is false.
frmSeffafAyarMantigi::Basliklar frmSeffafAyarMantigi::Form_Load() const {
    auto t = [&](std::string_view utf8) {
        const std::string s = ansi(utf8);
        return turkce_ ? s : TurkishToAscii(s);
    };
    Basliklar b;
    b.Caption = ansi("Şeffaf Pencere Ayarları");
    b.lblSeffaflikDerecesi = t("Şeffaflık Derecesi:");
    b.chkTrans = t("Şeffaf Pencere göster:");
    b.chkArkasi = t("Sadece yazı görünsün:");
    b.cmdIptal = t("İptal");
    b.cmdYaziRenk = t("Yazı Rengi");
    b.cmdArkaRenk = ansi("Arka Renk");
    b.cmdTamam = ansi("Tamam");
    return b;
}

// The order matters: chkTrans first shows or closes the window. A stored value of "300" shows the
// range message from the text box, then the slider is clamped to 255. That applies an alpha of 0
// and rewrites the box to "255".
void frmSeffafAyarMantigi::AyarlariUygula() {
    chkTrans(Acik(ayarlar_.KalanGoster));
    txtSeffaflik(ayarlar_.KalanSeffaflik);
    const auto t = Numeric(ayarlar_.KalanSeffaflik);
    hscrlSeffaf(t ? static_cast<int>(std::clamp<long>(*t, 0, 255)) : 0);
    chkArkasi(Acik(ayarlar_.KalanArkasiniGöster));
}

void frmSeffafAyarMantigi::chkTrans(bool value) {
    if (value == chkTrans_) return;
    chkTrans_ = value;
    chkTrans_Click();
}

void frmSeffafAyarMantigi::txtSeffaflik(std::string text) {
    if (text == txt_) return;
    txt_ = std::move(text);
    txtSeffaflik_Change();
}

void frmSeffafAyarMantigi::hscrlSeffaf(int value) {
    value = std::clamp(value, 0, 255);
    if (value == hscrl_) return;
    hscrl_ = value;
    hscrlSeffaf_Change();
}

void frmSeffafAyarMantigi::chkArkasi(bool value) {
    if (value == chkArkasi_) return;
    chkArkasi_ = value;
    chkArkasi_Click();
}

void frmSeffafAyarMantigi::chkTrans_Click() {
    if (chkTrans_) {
        pencere_.Goster();
        hscrlEnabled_ = txtEnabled_ = chkArkasiEnabled_ = true;
        hscrlSeffaf_Change();
    } else {
        pencere_.Kapat();
        hscrlEnabled_ = txtEnabled_ = chkArkasiEnabled_ = false;
    }
    chkArkasi_Click();
}

void frmSeffafAyarMantigi::hscrlSeffaf_Change() {
    // The slider measures transparency, so the alpha is its complement: a slider value of 200
    // gives an alpha of 55.
    pencere_.TranslucentForm(static_cast<std::uint8_t>(255 - hscrl_));
    txtSeffaflik(std::to_string(hscrl_));
}

void frmSeffafAyarMantigi::txtSeffaflik_Change() {
    const auto v = Numeric(txt_);
    if (!v) return;  // an empty box changes nothing
    if (*v < 0 || *v > 255) {
        mesajlar_.Show(ansi("0 ila 255 arasinda bir sayi veriniz!"), ansi("Alan asildi"),
                       MsgIcon::Information);
        return;
    }
    hscrlSeffaf(static_cast<int>(*v));
}

// Backspace (8) and tab (9) always pass. A digit passes only if the text stays at three characters
// or fewer: with "12" and no selection a third digit gives 2 - 0 + 1 = 3, but a fourth is refused.
bool frmSeffafAyarMantigi::txtSeffaflik_KeyPress(int KeyAscii, int textLength, int selLength) {
    if (KeyAscii == 8 || KeyAscii == 9) return true;
    return KeyAscii >= '0' && KeyAscii <= '9' && textLength - selLength + 1 <= 3;
}

void frmSeffafAyarMantigi::chkArkasi_Click() {
    if (chkArkasi_) {
        YalnizYaziAyarla(true);
        hscrlEnabled_ = txtEnabled_ = false;
    } else {
        // The transparency controls follow the first box: with the window off they stay off.
        hscrlEnabled_ = txtEnabled_ = chkTrans_;
        if (!cevirici_) return;  // not text-only: the window keeps its own colour
        YalnizYaziAyarla(false);
        pencere_.ArkaRenk(kLacivert);
        // The layering went with the text-only form; the transparency shown comes back.
        if (chkTrans_) pencere_.TranslucentForm(static_cast<std::uint8_t>(255 - hscrl_));
    }
}

void frmSeffafAyarMantigi::YalnizYaziAyarla(bool on) {
    if (on) {
        cevirici_.reset();  // the old one takes its layering with it before the new one starts
        cevirici_ = std::make_unique<clsTranslucentForm>(katman_);
        cevirici_->hWnd(pencere_.hWnd());
        // The background is painted in the same colour as the key, so only the text remains
        // visible.
        cevirici_->Mode(1);
        cevirici_->ColorKey(kYesil);
        pencere_.ArkaRenk(kYesil);
    } else {
        pencere_.ArkaRenk(kButtonFace);
        cevirici_.reset();
    }
}

void frmSeffafAyarMantigi::cmdArkaRenk_Click() {
    if (const auto c = renkler_.RenkSec(pencere_.ArkaRenk())) pencere_.ArkaRenk(*c);
}

void frmSeffafAyarMantigi::cmdYaziRenk_Click() {
    if (const auto c = renkler_.RenkSec(pencere_.YaziRengi())) pencere_.YaziRengi(*c);
}

void frmSeffafAyarMantigi::cmdTamam_Click() {
    // Colours are written as signed decimal; for example, 0x00FFFFFF becomes "16777215". The flags
    // are written as "1" or "0", matching what Acik reads back.
    auto decimal = [](std::uint32_t c) { return std::to_string(static_cast<std::int32_t>(c)); };
    ayarlar_.KalanYaziRenk = decimal(pencere_.YaziRengi());
    ayarlar_.KalanArkaRenk = decimal(pencere_.ArkaRenk());
    ayarlar_.KalanArkasiniGöster = chkArkasi_ ? "1" : "0";
    ayarlar_.KalanGoster = chkTrans_ ? "1" : "0";
    ayarlar_.KalanSeffaflik = std::to_string(hscrl_);
    ayarlar_.Update();
}

}  // namespace ms
