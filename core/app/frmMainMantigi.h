#pragma once
// The main window's work without the window: the set-up of its load handler, the start, the
// tick, and the objects its buttons drive. The desktop's frmMain owns one and forwards to it;
// the command line uses it the same way.

#include <memory>
#include <string>

#include "app/HesapliAy.h"
#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "app/OturumDurumu.h"
#include "app/Zamanlayici.h"
#include "data/VakitVerileri.h"
#include "notify/IBildirimYuzeyleri.h"
#include "platform/IClock.h"
#include "platform/IEventPump.h"
#include "platform/IMessageBox.h"
#include "platform/LocaleValues.h"
#include "settings/clsAppINI.h"
#include "web/AylikIndirme.h"
#include "web/frmUlkeSehir.h"

namespace ms {

class frmMainMantigi {
public:
    struct Hizmetler {
        IfrmMain& form;
        IMessageBox& messages;
        ISesCalar& ses;
        IBildirimYuzeyleri& yuzeyler;
        IEventPump* pump;  // may be null
        const IClock& clock;
    };

    // Reads the locale and the settings (writing them back unless `ayarlarYazilir` is false,
    // for callers that only look) and prepares the month table and the schedule. The tick is off.
    frmMainMantigi(Hizmetler h, std::string programFolder, LocaleValues locale,
                   bool ayarlarYazilir = true, HttpOptions http = {});

    // The rest of the load handler: today's date and the start. True when the tick runs.
    bool Form_Load();
    // Loads the times file and starts the tick; false leaves it off with the reason shown.
    bool Baslat();
    // One tick of Timer1.
    void Timer1_Timer();
    // The check the shell runs about once a minute while IfrmMain::SetGunDenetimi is on (the
    // tick is off for want of today's row): starts as Baslat does once today is in the table
    // again; true when the tick runs again. Does nothing at other times, so a shell may as
    // well call it from a timer that is already running.
    bool GunuDenetle();
    static constexpr int kGunDenetimiAraligiMs = 60000;
    // The monthly download button; restarts the schedule with the new month.
    bool cmdIndir_Click();
    // The country and city dialog's logic, made when the dialog opens.
    std::unique_ptr<frmUlkeSehir> UlkeSehirAc();

    const LocaleValues& Locale() const { return locale_; }
    const OrtakMetinler& Metinler() const { return metinler_; }
    clsAppINI& Ayarlar() { return ayarlar_; }
    OturumDurumu& Oturum() { return oturum_; }
    VakitVerileri& Vakitler() { return vakitler_; }
    Zamanlayici& Zaman() { return zamanlayici_; }

private:
    Hizmetler h_;
    std::string folder_;
    LocaleValues locale_;
    OrtakMetinler metinler_;
    clsAppINI ayarlar_;
    OturumDurumu oturum_;
    VakitVerileri vakitler_;
    HesapliAy hesapliAy_;
    Zamanlayici zamanlayici_;
    HttpOptions http_;
    AylikIndirme indirme_;
};

}  // namespace ms
