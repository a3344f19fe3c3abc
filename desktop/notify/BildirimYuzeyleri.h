#pragma once
// Where the core's notices appear: the sliding popup next to the panel, the classic reminder
// windows, the shared window for the ezan notice, and the countdown window. The core chooses
// between popup and reminder window by "Ezan Pencere Sekli".

#include <QObject>
#include <QPointer>
#include <memory>

#include "desktop/notify/QtKatmanliPencereler.h"
#include "desktop/notify/QtNotifierPlatform.h"
#include "desktop/notify/QtPencereSistemi.h"
#include "desktop/notify/QtResim.h"
#include "desktop/notify/frmHatirlatma.h"
#include "notify/IBildirimYuzeyleri.h"
#include "notify/PopUpKontrolu.h"
#include "notify/clsTaskbarNotifier.h"

namespace ms::gui {

class frmSeffaf;

class BildirimYuzeyleri final : public QObject, public IBildirimYuzeyleri {
    Q_OBJECT
public:
    // `katmanDestegi` fixes whether translucency can be shown (tests); otherwise it is asked.
    BildirimYuzeyleri(clsAppINI& ayarlar, bool turkce,
                      std::optional<bool> katmanDestegi = std::nullopt, QObject* parent = nullptr);
    ~BildirimYuzeyleri() override;

    void PopUpGoster(std::string_view text) override;
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) override;
    void EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) override;
    void SetLblVakit(std::string_view text) override;

    clsTaskbarNotifier& Notifier() { return *notifier_; }
    PopUpKontrolu& Kontrol() { return kontrol_; }
    QtPencereSistemi& Sistem() { return sistem_; }
    QtKatmanliPencereler& Katman() { return katman_; }
    frmSeffaf& Seffaf() { return *seffaf_; }
    frmHatirlatma* EzanNotu() const { return not_; }
    // Hides the countdown window and the open notices at the program's end.
    void Kapat();

signals:
    void hatirlatmaAcildi(frmHatirlatma* pencere);

private:
    clsAppINI& ayarlar_;
    bool turkce_;
    QtPencereSistemi sistem_;
    QtNotifierPlatform platform_{sistem_};
    QtResimYukleyici resimler_;
    PopUpKontrolu kontrol_;
    std::unique_ptr<clsTaskbarNotifier> notifier_;
    QtKatmanliPencereler katman_;
    std::unique_ptr<frmSeffaf> seffaf_;
    QPointer<frmHatirlatma> not_;
    std::vector<QPointer<frmHatirlatma>> hatirlatmalar_;
};

}  // namespace ms::gui
