#pragma once
// The schedule of the day: one tick every 500 ms decides whether the date changed, which time has
// entered, whether an ezan or a reminder is due, and writes the countdown. "Now" comes in as an
// argument, so whole days run through it in tests.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "data/VakitVerileri.h"
#include "notify/HatirlatmaDurumu.h"
#include "notify/IBildirimYuzeyleri.h"
#include "settings/clsAppINI.h"

namespace ms {

class Zamanlayici {
public:
    Zamanlayici(VakitVerileri& vakitler, const clsAppINI& ayarlar, const OrtakMetinler& metinler,
                IfrmMain& form, ISesCalar& ses, IBildirimYuzeyleri& yuzeyler);
    ~Zamanlayici();
    Zamanlayici(const Zamanlayici&) = delete;
    Zamanlayici& operator=(const Zamanlayici&) = delete;

    // Loads the month table and starts the tick; false leaves the tick off with the reason in
    // the status line.
    bool Baslat(DateTime now);
    // The part of Baslat after the load: takes today's rows and starts the tick.
    bool GunuBaslat(DateTime now);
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
    // The countdown text for `now`: the time left, as a duration in the user's time pattern.
    std::string SayacMetni(DateTime now) const;
    // The user's time pattern made fit for a duration: 24-hour hours, no AM/PM marker.
    static std::string SureBicimi(std::string_view saatBicimi);

    std::int16_t SonVakit = -2;
    bool SabahEzaniOkundu = false;
    bool KerahetHatirlatildi = false;
    HatirlatmaDurumu Hatirlatma;

private:
    void YeniGun();
    void HatirlatmaKontrol(DateTime now, int cur);
    void KerahetKontrol(DateTime now);
    void Hatirlat(DateTime now, int n, std::int16_t left, bool kerahet);
    void Ezan(int slot, DateTime moment, DateTime now);
    std::string AyBitisUyarisi() const;

    VakitVerileri& vakitler_;
    const clsAppINI& ayarlar_;
    const OrtakMetinler& metinler_;
    IfrmMain& form_;
    ISesCalar& ses_;
    IBildirimYuzeyleri& yuzeyler_;
    std::string sureBicimi_;
    std::string bilinmeyenSure_;
    DateTime now_;
    bool sonGunUyarildi_ = false;
    // Ezans already called, by slot and the moment they belong to: whatever the clock does,
    // no time is called twice.
    std::vector<std::pair<int, DateTime>> okunanlar_;
};

}  // namespace ms
