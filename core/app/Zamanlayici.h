#pragma once
// The schedule of the day: one tick every 500 ms decides whether the date changed, which time has
// entered, whether an ezan or a reminder is due, and writes the countdown. "Now" comes in as an
// argument, so whole days run through it in tests.

#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "data/VakitVerileri.h"
#include "notify/HatirlatmaDurumu.h"
#include "notify/IBildirimYuzeyleri.h"
#include "platform/SaatDilimi.h"
#include "settings/clsAppINI.h"

namespace ms {

class Zamanlayici {
public:
    // `dilim` is the time zone of the clock's wall-clock time; the time left to a prayer time is
    // counted in its real time.
    Zamanlayici(VakitVerileri& vakitler, const clsAppINI& ayarlar, const OrtakMetinler& metinler,
                IfrmMain& form, ISesCalar& ses, IBildirimYuzeyleri& yuzeyler,
                SaatDilimi dilim = SaatDilimi());
    ~Zamanlayici();
    Zamanlayici(const Zamanlayici&) = delete;
    Zamanlayici& operator=(const Zamanlayici&) = delete;

    // Loads the month table and starts the tick; false leaves the tick off with the reason in
    // the status line.
    bool Baslat(DateTime now);
    // The part of Baslat after the load: takes today's rows and starts the tick.
    bool GunuBaslat(DateTime now);
    // While the tick is off because the table has no row for today (GunBekleniyor): once it
    // has one for the date of `now` again, starts as Baslat does, calling nothing that entered
    // while the tick was off. True when the tick runs again. Cheap enough for every tick.
    bool GunuDenetle(DateTime now);
    // The tick is off because today's date is missing from a loaded table.
    bool GunBekleniyor() const { return gunBekleniyor_; }
    // One tick.
    void TimerEvent(DateTime now);
    // The day's reminder moments; also after the reminder settings change.
    void HatirlatmalariHesapla(DateTime now);

    // The time the countdown runs to: its index (0 İmsak … 5 Yatsı) and moment. `bilinir` is
    // false after Yatsı on the last day of the table, when tomorrow's İmsak is not known.
    struct Siradaki {
        bool bilinir = false;
        int index = 0;
        DateTime zaman;
    };
    Siradaki SiradakiVakit() const;
    // Real seconds from `now` to the next time (0 when it is not known).
    std::int64_t KalanSaniye(DateTime now) const;
    // The countdown text for `now`: the time left, as a duration in the user's time pattern;
    // 0 when the next time is already past, "--:--:--" when it is not known.
    std::string SayacMetni(DateTime now) const;
    // The user's time pattern made fit for a duration: 24-hour hours, no AM/PM marker.
    static std::string SureBicimi(std::string_view saatBicimi);

    std::int16_t SonVakit = -2;
    bool SabahEzaniOkundu = false;
    bool KerahetHatirlatildi = false;
    HatirlatmaDurumu Hatirlatma;

private:
    void YeniGun();
    void GunBekle(bool bekle);
    void ImsakYarina();
    DateTime YarinkiImsakHatirlatmasi() const;
    void HatirlatmaKontrol(DateTime now, int cur);
    void HatirlatmaKontrol(DateTime now, int n, DateTime t);
    std::int16_t KalanDakika(DateTime now, DateTime t) const;
    void KerahetKontrol(DateTime now);
    void Hatirlat(DateTime now, int n, std::int16_t left, bool kerahet);
    void Ezan(int slot, DateTime moment, DateTime now);
    std::string AyBitisUyarisi() const;
    // A moment as the record of what happened writes it.
    QString OlayZamani(DateTime t) const;

    VakitVerileri& vakitler_;
    const clsAppINI& ayarlar_;
    const OrtakMetinler& metinler_;
    IfrmMain& form_;
    ISesCalar& ses_;
    IBildirimYuzeyleri& yuzeyler_;
    SaatDilimi dilim_;
    std::string sureBicimi_;
    std::string bilinmeyenSure_;
    DateTime now_;
    bool sonGunUyarildi_ = false;
    bool gunBekleniyor_ = false;
    // İmsak's reminder moment belongs to tomorrow's İmsak (today's minute is past).
    bool imsakYarina_ = false;
    // Ezans already called, by slot and the moment they belong to: whatever the clock does,
    // no time is called twice.
    std::vector<std::pair<int, DateTime>> okunanlar_;
};

}  // namespace ms
