#pragma once
// Reminders, ezan notices and the countdown in plain always-on-top windows: a small window with
// the text that closes itself after the stay time, a reminder window with its two buttons, and
// the countdown in a small window of its own when the settings show it.

#include <QPointer>
#include <QWidget>

#include "notify/IBildirimYuzeyleri.h"
#include "settings/clsAppINI.h"

class QLabel;

namespace ms::gui {

class GeciciBildirimler : public QObject, public IBildirimYuzeyleri {
    Q_OBJECT
public:
    GeciciBildirimler(const clsAppINI& ayarlar, bool turkce, QObject* parent = nullptr);
    ~GeciciBildirimler() override;

    void PopUpGoster(std::string_view text) override;
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) override;
    void EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) override;
    void SetLblVakit(std::string_view text) override;

    QString SonSayac() const { return sayac_; }

private:
    const clsAppINI& ayarlar_;
    bool turkce_;
    QString sayac_;
    QPointer<QWidget> not_;
    QPointer<QLabel> sayacPenceresi_;
};

}  // namespace ms::gui
