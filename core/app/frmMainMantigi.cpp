#include "app/frmMainMantigi.h"

namespace ms {

frmMainMantigi::frmMainMantigi(Hizmetler h, std::string programFolder, LocaleValues locale,
                               bool ayarlarYazilir, HttpOptions http)
    : h_(h),
      folder_(std::move(programFolder)),
      locale_(std::move(locale)),
      metinler_(OrtakMetinler::FromLocale(locale_)),
      // The locale is read before the settings, so that the last-download date is written in
      // the user's own pattern from the first save on.
      ayarlar_(folder_, metinler_.KisaTarihBicimi, metinler_.Adlar, ayarlarYazilir),
      oturum_{ayarlar_.Cookie, false},
      vakitler_(h.form, h.messages, metinler_, locale_, folder_),
      // A command that only looks computes the month but writes no file.
      hesapliAy_({vakitler_, ayarlar_, h.form, h.messages, ayarlarYazilir}),
      zamanlayici_(vakitler_, ayarlar_, metinler_, h.form, h.ses, h.yuzeyler),
      http_(std::move(http)),
      indirme_({h.form, h.messages, h.pump, ayarlar_, folder_, h.clock, [this] { return Baslat(); },
                http_}) {
    h_.form.SetTimer1Enabled(false);
    vakitler_.AyiTamamla = [this](DateTime gun) { return hesapliAy_.Tamamla(gun); };
}

bool frmMainMantigi::Form_Load() { return Baslat(); }

bool frmMainMantigi::Baslat() { return zamanlayici_.Baslat(h_.clock.Now()); }

void frmMainMantigi::Timer1_Timer() { zamanlayici_.TimerEvent(h_.clock.Now()); }

bool frmMainMantigi::GunuDenetle() { return zamanlayici_.GunuDenetle(h_.clock.Now()); }

bool frmMainMantigi::cmdIndir_Click() {
    // A downloaded month without today gives way to a computed one: the download itself failed
    // to bring today.
    return indirme_.cmdIndir_Click() && !vakitler_.Hesaplandi;
}

std::unique_ptr<frmUlkeSehir> frmMainMantigi::UlkeSehirAc() {
    auto form = std::make_unique<frmUlkeSehir>(frmUlkeSehir::Baglam{
        h_.messages, h_.pump, ayarlar_, oturum_, folder_, metinler_.DilKisaltmasi == "TRK", http_});
    // A computed month follows the place chosen in the dialog at once (at each choice and when
    // the dialog closes), and a place chosen while there were no times starts them; a
    // downloaded month that holds today stays.
    form->Tamam = [this] {
        if (hesapliAy_.Gerekli(vakitler_.GununTarihi)) Baslat();
    };
    form->YerSecildi = form->Tamam;
    return form;
}

}  // namespace ms
