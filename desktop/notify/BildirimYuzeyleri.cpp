/*
 * Routes the core's notices to Qt surfaces. On a desktop where the popup can be placed, the
 * sliding popup is driven by the PopUpKontrolu and clsTaskbarNotifier pair. Elsewhere the same
 * text goes out as a desktop notification. Reminder windows are created per request, while the
 * ezan note reuses a single window. The countdown text goes to the frmSeffaf window.
 */
#include "desktop/notify/BildirimYuzeyleri.h"

#include "desktop/app/Metin.h"
#include "desktop/notify/MasaustuBildirimi.h"
#include "desktop/notify/frmHatirlatma.h"
#include "desktop/notify/frmSeffaf.h"

namespace ms::gui {

BildirimYuzeyleri::BildirimYuzeyleri(clsAppINI& ayarlar, bool turkce,
                                     std::optional<bool> katmanDestegi, QObject* parent)
    : QObject(parent),
      ayarlar_(ayarlar),
      turkce_(turkce),
      kontrol_(resimler_, ayarlar),
      katman_(katmanDestegi) {
    // The notifier is built with the controller and then handed back to it through Bagla, so the
    // two refer to each other. The notifier must exist before Bagla is called.
    notifier_ = std::make_unique<clsTaskbarNotifier>(platform_, sistem_, sistem_, &kontrol_);
    kontrol_.Bagla(*notifier_);
    seffaf_ = std::make_unique<frmSeffaf>(ayarlar_, katman_);
}

BildirimYuzeyleri::~BildirimYuzeyleri() {
    // Hides everything before deleting. A QPointer already cleared by a window that deleted itself
    // on close makes delete a no-op.
    Kapat();
    delete not_;
    for (const auto& w : hatirlatmalar_) delete w;
}

void BildirimYuzeyleri::Kapat() {
    seffaf_->Kapat();
    kontrol_.BekleyenleriBirak();
    // Hides only when the notifier is not idle or the popup is still out.
    if (notifier_->State() != StateIdle || kontrol_.Disarida()) notifier_->Hide();
}

void BildirimYuzeyleri::PopUpGoster(std::string_view text) {
    if (!PopUpYerlestirilebilir()) {
        // A value of 0 would keep the notification until the user closes it. With auto-close on, a
        // stay of 0 or less becomes 1, so the notification still closes.
        const int sure = ayarlar_.EzanPencereOtomatikKapanma != 0
                             ? std::max(1, ayarlar_.EzanPencereKalmaSuresi)
                             : 0;
        MasaustuBildirimiGonder(Q(text), sure);
        return;
    }
    kontrol_.Bildir(std::string(text));
}

void BildirimYuzeyleri::HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) {
    auto* w = new frmHatirlatma(std::move(pencere), turkce_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    w->show();
    w->raise();
    // Windows closed since the last call were deleted by WA_DeleteOnClose and their QPointers read
    // null. Pruning them keeps the list from growing.
    hatirlatmalar_.erase(std::remove(hatirlatmalar_.begin(), hatirlatmalar_.end(), nullptr),
                         hatirlatmalar_.end());
    hatirlatmalar_.emplace_back(w);
    emit hatirlatmaAcildi(w);
}

void BildirimYuzeyleri::EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) {
    // One note window is made on first use and reused afterwards. If the user closes it and it is
    // destroyed, the QPointer goes null and the next call makes a new one.
    if (!not_) {
        not_ = new frmHatirlatma(nullptr, turkce_);
        not_->Form_Load();
    }
    not_->NotGoster(Q(hatirlatma), Q(metin));
    not_->show();
    not_->raise();
}

void BildirimYuzeyleri::SetLblVakit(std::string_view text) { seffaf_->SetLblVakit(Q(text)); }

}  // namespace ms::gui
