#include "desktop/settings/frmHatirAyar.h"

#include <QApplication>
#include <QPalette>

#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "platform/Olay.h"
#include "ui_frmHatirAyar.h"

namespace ms::gui {

frmHatirAyar::frmHatirAyar(clsAppINI& ayarlar, const OrtakMetinler& metinler, IMessageBox& messages,
                           std::function<void()> hesapla, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::frmHatirAyar>()),
      ayarlar_(ayarlar),
      metinler_(metinler),
      messages_(messages),
      hesapla_(std::move(hesapla)),
      turkce_(metinler.DilKisaltmasi == "TRK") {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i);
        chkVakit_[static_cast<std::size_t>(i)] =
            findChild<QCheckBox*>(QStringLiteral("chkVakit_") + n);
        txtHatirZaman_[static_cast<std::size_t>(i)] =
            findChild<QLineEdit*>(QStringLiteral("txtHatirZaman_") + n);
    }
    connect(ui_->chkHatPencAuto, &QCheckBox::toggled, this, &frmHatirAyar::chkHatPencAuto_Click);
    connect(ui_->cmdTamam, &QPushButton::clicked, this, &frmHatirAyar::cmdTamam_Click);
    connect(ui_->cmdIptal, &QPushButton::clicked, this, &frmHatirAyar::cmdIptal_Click);
}

frmHatirAyar::~frmHatirAyar() = default;

void frmHatirAyar::Form_Load() {
    PencereyiKirp(this);
    setWindowTitle(Baslik("Hatırlatma Ayarları", turkce_));
    ui_->chkKerahet->setText(Baslik("Kerahet vaktinden önce hatırlat", turkce_));
    ui_->lblHatirlat->setText(Baslik("Hatırlat", turkce_));
    ui_->cmdIptal->setText(Baslik("İptal", turkce_));
    ui_->frmHatPenc->setTitle(Baslik("Hatırlatma Penceresi", turkce_));
    ui_->optHatPencSekil_0->setText(Baslik("Messenger Şeklinde", turkce_));
    ui_->optHatPencSekil_1->setText(Baslik("Klasik Şekliyle", turkce_));
    ui_->lblHatPenc1->setText(Baslik("Otomatik olarak", turkce_));
    ui_->lblHatPenc2->setText(Baslik("saniye sonra kapansın", turkce_));
    for (std::size_t i = 0; i < 6; ++i) {
        chkVakit_[i]->setText(Baslik(Q(metinler_.BildirimAdlari[i]).toStdString(), turkce_));
        chkVakit_[i]->setChecked(ayarlar_.Hatirlat[i]);
        txtHatirZaman_[i]->setText(QString::number(ayarlar_.DakikaOnce[i]));
    }
    if (ayarlar_.EzanPencereSekli != 0) ui_->optHatPencSekil_1->setChecked(true);
    ui_->txtHatPencSure->setText(QString::number(ayarlar_.EzanPencereKalmaSuresi / 1000));
    ui_->chkHatPencAuto->setChecked(ayarlar_.EzanPencereOtomatikKapanma != 0);
    chkHatPencAuto_Click();  // the box's look follows its value even when it did not change
    ui_->chkKerahet->setChecked(ayarlar_.IkindiKerahetHatirlat);
    ui_->txtIkindiKerahetDakika->setText(QString::number(ayarlar_.IkindiKerahetZamani));
}

void frmHatirAyar::chkHatPencAuto_Click() {
    const bool on = ui_->chkHatPencAuto->isChecked();
    QLineEdit* box = ui_->txtHatPencSure;
    box->setEnabled(on);
    box->setReadOnly(!on);
    QPalette p = box->palette();
    p.setColor(QPalette::Base,
               QApplication::palette().color(on ? QPalette::Base : QPalette::Window));
    box->setPalette(p);
}

std::optional<long long> frmHatirAyar::Sayi(QLineEdit* box, const QString& ad, long long min,
                                            long long max, bool bosSifir) {
    const QString text = box->text().trimmed();
    if (text.isEmpty() && bosSifir) return 0;
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (ok && v >= min && v <= max) return v;
    messages_.Show(Ansi(QStringLiteral("\"%1\" kutusuna %2 ile %3 arasında bir tam sayı yazınız.")
                            .arg(ad)
                            .arg(min)
                            .arg(max)),
                   Ansi(windowTitle()), MsgIcon::Exclamation);
    box->setFocus();
    box->selectAll();
    return std::nullopt;
}

bool frmHatirAyar::cmdTamam_Click() {
    // Every box is read before anything is stored: one bad box stores nothing.
    std::array<std::int16_t, 6> dakika{};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto v = Sayi(txtHatirZaman_[i], chkVakit_[i]->text() + QStringLiteral(" dakika"),
                            -32768, 32767, true);
        if (!v) return false;
        dakika[i] = static_cast<std::int16_t>(*v);
    }
    const auto kerahet =
        Sayi(ui_->txtIkindiKerahetDakika, ui_->Label2->text(), -32768, 32767, false);
    if (!kerahet) return false;
    const auto sure =
        Sayi(ui_->txtHatPencSure,
             ui_->lblHatPenc1->text() + QStringLiteral(" … ") + ui_->lblHatPenc2->text(), 0,
             2147483, false);
    if (!sure) return false;

    for (std::size_t i = 0; i < 6; ++i) {
        ayarlar_.Hatirlat[i] = chkVakit_[i]->isChecked();
        ayarlar_.DakikaOnce[i] = dakika[i];
    }
    ayarlar_.IkindiKerahetZamani = static_cast<std::int16_t>(*kerahet);
    ayarlar_.IkindiKerahetHatirlat = ui_->chkKerahet->isChecked();
    ayarlar_.EzanPencereSekli = ui_->optHatPencSekil_1->isChecked() ? -1 : 0;
    ayarlar_.EzanPencereKalmaSuresi = static_cast<std::int32_t>(*sure * 1000);
    ayarlar_.EzanPencereOtomatikKapanma = ui_->chkHatPencAuto->isChecked() ? 1 : 0;
    if (hesapla_) hesapla_();
    ayarlar_.Update();
    qCInfo(lcOlay).noquote() << "ayar hatirlatma" << dakika[0] << dakika[1] << dakika[2]
                             << dakika[3] << dakika[4] << dakika[5] << "sekil"
                             << ayarlar_.EzanPencereSekli;
    Kapat(this);
    return true;
}

void frmHatirAyar::cmdIptal_Click() { Kapat(this); }

}  // namespace ms::gui
