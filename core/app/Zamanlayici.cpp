#include "app/Zamanlayici.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/ZamanAritmetigi.h"
#include "data/Windows1254.h"
#include "data/modDateTime.h"
#include "notify/EzanOku.h"
#include "notify/HatirlatmaPenceresi.h"
#include "platform/Olay.h"

namespace ms {

Zamanlayici::Zamanlayici(VakitVerileri& vakitler, const clsAppINI& ayarlar,
                         const OrtakMetinler& metinler, IfrmMain& form, ISesCalar& ses,
                         IBildirimYuzeyleri& yuzeyler, SaatDilimi dilim)
    : vakitler_(vakitler),
      ayarlar_(ayarlar),
      metinler_(metinler),
      form_(form),
      ses_(ses),
      yuzeyler_(yuzeyler),
      dilim_(std::move(dilim)),
      sureBicimi_(SureBicimi(metinler.SaatBicimi.empty() ? std::string_view("HH:mm:ss")
                                                         : metinler.SaatBicimi)) {
    bilinmeyenSure_ = FormatDateTime(DateTime(), sureBicimi_, metinler_.Adlar);
    std::replace_if(
        bilinmeyenSure_.begin(), bilinmeyenSure_.end(), [](char c) { return c >= '0' && c <= '9'; },
        '-');
    vakitler_.YeniGun = [this] { YeniGun(); };
}

Zamanlayici::~Zamanlayici() { vakitler_.YeniGun = nullptr; }

std::string Zamanlayici::SureBicimi(std::string_view p) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '\'') quoted = !quoted;
        if (quoted || c == '\'') {
            out.push_back(c);
            continue;
        }
        if (c == 't') {
            // the marker and one blank that joined it to the rest
            if (!out.empty() && out.back() == ' ') out.pop_back();
            while (i + 1 < p.size() && p[i + 1] == 't') ++i;
            if (i + 1 < p.size() && p[i + 1] == ' ' && out.empty()) ++i;
            continue;
        }
        out.push_back(c == 'h' ? 'H' : c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

bool Zamanlayici::Baslat(DateTime now) {
    now_ = now;
    vakitler_.GununTarihi = TodayOf(now);  // a month computed in place of a missing file needs it
    if (!vakitler_.VakitleriYukle()) {
        GunBekle(false);  // no times file: only a download helps
        return false;
    }
    return GunuBaslat(now);
}

bool Zamanlayici::GunuBaslat(DateTime now) {
    now_ = now;
    vakitler_.GununTarihi = TodayOf(now);
    const bool bugunVar = vakitler_.Gundegisimi();
    GunBekle(!bugunVar);
    if (!bugunVar) return false;
    form_.SetTimer1Enabled(true);
    return true;
}

bool Zamanlayici::GunuDenetle(DateTime now) {
    // The loaded table answers; the file is read again only once today is in it, so that a
    // clock that stays wrong costs a look-up a minute and nothing else.
    if (!gunBekleniyor_ || FindDayRow(vakitler_.Tablo, TodayOf(now)) < 0) return false;
    SonVakit = -2;  // as at a start: what entered while the tick was off is not called
    return Baslat(now);
}

void Zamanlayici::GunBekle(bool bekle) {
    if (bekle == gunBekleniyor_) return;
    gunBekleniyor_ = bekle;
    form_.SetGunDenetimi(bekle);
}

void Zamanlayici::YeniGun() {
    SabahEzaniOkundu = false;
    KerahetHatirlatildi = false;
    Hatirlatma.Hatirlatildi.fill(false);
    sonGunUyarildi_ = false;
    HatirlatmalariHesapla(now_);
    const std::string uyari = AyBitisUyarisi();
    if (!uyari.empty()) form_.SetMinareSaatTxt(vakitler_.YuklemeMetni + " " + uyari);
}

std::string Zamanlayici::AyBitisUyarisi() const {
    if (vakitler_.Hesaplandi) return {};  // a computed month rolls into the next by itself
    DateTime son;
    for (const VakitSatiri& row : vakitler_.Tablo) son = std::max(son, row.Tarih);
    const std::int64_t kalan = son.DayNumber() - vakitler_.GununTarihi.DayNumber();
    if (kalan < 0 || kalan > 3) return {};
    if (kalan == 0) {
        return ansi("Vakit bilgileri bugün bitiyor. Yeni ayın vakitlerini Internet'den indiriniz.");
    }
    return ansi("Vakit bilgileri ") + std::to_string(kalan) +
           ansi(" gün sonra bitiyor. Yeni ayın vakitlerini Internet'den indiriniz.");
}

void Zamanlayici::HatirlatmalariHesapla(DateTime now) {
    const VakitSatiri& gun = vakitler_.GununSatiri;
    auto& zaman = Hatirlatma.HatirlatmaZamanlari;
    // In İmsak's own minute today's İmsak is still the one meant; only once its minute is past
    // does the next İmsak become tomorrow's.
    imsakYarina_ = MinutesBetween(now, gun.Vakit[0]) < 0;
    zaman[0] = imsakYarina_ ? YarinkiImsakHatirlatmasi()
                            : gun.Vakit[0].AddMinutes(-ayarlar_.DakikaOnce[0]);
    for (std::size_t k = 1; k < 6; ++k) zaman[k] = gun.Vakit[k].AddMinutes(-ayarlar_.DakikaOnce[k]);
}

DateTime Zamanlayici::YarinkiImsakHatirlatmasi() const {
    // Without tomorrow's times there is no moment: the zero date never comes.
    return vakitler_.YarinVar() ? vakitler_.YarinSatiri.Vakit[0].AddMinutes(-ayarlar_.DakikaOnce[0])
                                : DateTime();
}

void Zamanlayici::ImsakYarina() {
    // Today's İmsak minute has passed during the day: its reminder now looks ahead to
    // tomorrow's İmsak, whose moment may fall this evening, before midnight. The shown flag was
    // today's İmsak's; tomorrow's has not been shown yet.
    imsakYarina_ = true;
    Hatirlatma.HatirlatmaZamanlari[0] = YarinkiImsakHatirlatmasi();
    Hatirlatma.Hatirlatildi[0] = false;
}

Zamanlayici::Siradaki Zamanlayici::SiradakiVakit() const {
    if (!VakitleriVar(vakitler_.GununSatiri)) return {};
    if (SonVakit >= 5) {
        if (!vakitler_.YarinVar()) return {};
        return {true, 0, vakitler_.YarinSatiri.Vakit[0]};
    }
    const int next = std::max<int>(SonVakit + 1, 0);
    return {true, next, vakitler_.GununSatiri.Vakit[static_cast<std::size_t>(next)]};
}

std::int64_t Zamanlayici::KalanSaniye(DateTime now) const {
    const Siradaki next = SiradakiVakit();
    // Real time: across a daylight-saving change the wall-clock difference is an hour off.
    return next.bilinir ? dilim_.GecenSaniye(now, next.zaman) : 0;
}

std::string Zamanlayici::SayacMetni(DateTime now) const {
    if (!SiradakiVakit().bilinir) return bilinmeyenSure_;
    // A time already past has nothing left; its distance must not read as time still to come.
    const std::int64_t left = std::max<std::int64_t>(KalanSaniye(now), 0);
    return FormatDateTime(DateTime::FromSeconds(left % 86400), sureBicimi_, metinler_.Adlar);
}

std::int16_t Zamanlayici::KalanDakika(DateTime now, DateTime t) const {
    return static_cast<std::int16_t>(MinutesBetween(DateTime::FromSeconds(dilim_.UtcSaniye(now)),
                                                    DateTime::FromSeconds(dilim_.UtcSaniye(t))));
}

void Zamanlayici::TimerEvent(DateTime now) {
    now_ = now;
    const DateTime today = TodayOf(now);
    if (today != vakitler_.GununTarihi) {
        // A new day starts its times afresh (yesterday's last time is not today's), so that a
        // sleep across midnight still calls the time that entered last. A date that went back
        // is a clock set back: the next lines resynchronise without calling anything.
        if (SonVakit != -2) SonVakit = today > vakitler_.GununTarihi ? -1 : -2;
        vakitler_.GununTarihi = today;
        if (!vakitler_.Gundegisimi()) {
            GunBekle(true);
            return;
        }
    }
    // A day without a row stopped the tick; a tick that still comes must not run yesterday's row.
    if (vakitler_.GununIndex < 0) return;
    const VakitSatiri& gun = vakitler_.GununSatiri;
    if (!VakitleriVar(gun)) return;

    int i = 0;
    while (i < 6 && HasEntered(now, gun.Vakit[static_cast<std::size_t>(i)])) ++i;
    const int cur = i - 1;

    // Times already past at the start are never announced; a clock set back resynchronises
    // without calling anything again.
    if (SonVakit == -2 || cur < SonVakit) SonVakit = static_cast<std::int16_t>(cur);

    if (!imsakYarina_ && MinutesBetween(now, gun.Vakit[0]) < 0) ImsakYarina();
    HatirlatmaKontrol(now, cur);
    KerahetKontrol(now);

    if (cur == SonVakit) {
        if (cur == 0 && !SabahEzaniOkundu && MinutesBetween(now, gun.Vakit[1]) == ayarlar_.Sabah) {
            Ezan(0, gun.Vakit[1], now);
            SabahEzaniOkundu = true;
        }
    } else {
        // Several times may have entered since the last tick (a sleep): only the last one calls.
        if (cur >= 2) Ezan(cur - 1, gun.Vakit[static_cast<std::size_t>(cur)], now);
        SonVakit = static_cast<std::int16_t>(cur);
    }

    if (SonVakit == 5 && !vakitler_.YarinVar() && !sonGunUyarildi_) {
        form_.SetMinareSaatTxt(VakitVerileri::AktuelDegilMetni());
        sonGunUyarildi_ = true;
    }
    yuzeyler_.SetLblVakit(SayacMetni(now));
}

void Zamanlayici::Ezan(int slot, DateTime moment, DateTime now) {
    const std::pair<int, DateTime> key{slot, moment};
    if (std::find(okunanlar_.begin(), okunanlar_.end(), key) != okunanlar_.end()) return;
    // Only the last two days matter for a clock that jumps; older entries go.
    std::erase_if(okunanlar_, [&](const auto& e) { return e.second < now.AddDays(-2); });
    okunanlar_.push_back(key);
    EzanOku(slot, ayarlar_, metinler_, ses_, yuzeyler_);
    const auto i = static_cast<std::size_t>(slot);
    qCInfo(lcOlay).noquote() << "ezan" << slot << Cp1254ToQString(metinler_.BildirimAdlari[i + 1])
                             << OlayZamani(moment)
                             << (ayarlar_.EzanOkuAyari[i] == "1"
                                     ? QString::fromStdString(ayarlar_.EzanYeri[i])
                                     : QStringLiteral("(sessiz)"));
}

QString Zamanlayici::OlayZamani(DateTime t) const {
    return QString::fromStdString(FormatDateTime(t, "yyyy-MM-dd HH:mm:ss", metinler_.Adlar));
}

void Zamanlayici::HatirlatmaKontrol(DateTime now, int cur) {
    // The time after the last one entered; before İmsak and after Yatsı that is an İmsak.
    const int n = cur < 0 || cur >= 5 ? 0 : SonVakit + 1;
    if (n != 0) HatirlatmaKontrol(now, n, vakitler_.GununSatiri.Vakit[static_cast<std::size_t>(n)]);
    // İmsak's reminder belongs to the İmsak still ahead: today's until its minute is past, then
    // tomorrow's (if known), whose moment may come this evening before Yatsı has entered, with a
    // long lead on a short summer night. It is looked at in every tick, whichever time is next.
    if (!imsakYarina_) {
        HatirlatmaKontrol(now, 0, vakitler_.GununSatiri.Vakit[0]);
    } else if (vakitler_.YarinVar()) {
        HatirlatmaKontrol(now, 0, vakitler_.YarinSatiri.Vakit[0]);
    }
}

void Zamanlayici::HatirlatmaKontrol(DateTime now, int n, DateTime t) {
    const auto idx = static_cast<std::size_t>(n);
    if (!ayarlar_.Hatirlat[idx] || Hatirlatma.Hatirlatildi[idx] ||
        MinutesBetween(now, Hatirlatma.HatirlatmaZamanlari[idx]) != 0) {
        return;
    }
    Hatirlat(now, n, KalanDakika(now, t), false);
    Hatirlatma.Hatirlatildi[idx] = true;
}

void Zamanlayici::KerahetKontrol(DateTime now) {
    if (!ayarlar_.IkindiKerahetHatirlat || KerahetHatirlatildi) return;
    const DateTime aksam = vakitler_.GununSatiri.Vakit[4];
    if (MinutesBetween(now, aksam.AddMinutes(-ayarlar_.IkindiKerahetZamani)) != 0) return;
    Hatirlat(now, 4, KalanDakika(now, aksam), true);
    KerahetHatirlatildi = true;
}

void Zamanlayici::Hatirlat(DateTime now, int n, std::int16_t left, bool kerahet) {
    const std::string& ad = metinler_.BildirimAdlari[static_cast<std::size_t>(n)];
    qCInfo(lcOlay).noquote() << (kerahet ? "hatirlatma kerahet" : "hatirlatma") << n
                             << Cp1254ToQString(ad) << OlayZamani(now) << left << "dak.";
    if (ayarlar_.EzanPencereSekli == 0) {
        std::string text = kerahet ? ansi("Kerahet vakti girdi. ") : std::string();
        text += ad + ansi(" Vaktine ") + std::to_string(left) + ansi(" dak. kaldı");
        yuzeyler_.PopUpGoster(text);
        return;
    }
    auto pencere =
        std::make_shared<HatirlatmaPenceresi>(Hatirlatma, n, ad, metinler_.DilKisaltmasi == "TRK");
    pencere->dtHatirlatma = now;
    if (kerahet) {
        pencere->KerahetBildir(left);
    } else {
        pencere->KalanDakika(left);
    }
    yuzeyler_.HatirlatmaPenceresiAc(std::move(pencere));
}

}  // namespace ms
