#include "desktop/notify/frmHatirlatma.h"

#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "ui_frmHatirlatma.h"

namespace ms::gui {

frmHatirlatma::frmHatirlatma(std::shared_ptr<HatirlatmaPenceresi> pencere, bool turkce)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::frmHatirlatma>()),
      pencere_(std::move(pencere)),
      turkce_(turkce) {
    ui_->setupUi(this);
    connect(ui_->cmdTekrarHatirlat, &QPushButton::clicked, this,
            &frmHatirlatma::cmdTekrarHatirlat_Click);
    connect(ui_->cmdTamam, &QPushButton::clicked, this, &frmHatirlatma::cmdTamam_Click);
}

frmHatirlatma::~frmHatirlatma() = default;

void frmHatirlatma::Form_Load() {
    setWindowTitle(pencere_ ? Q(pencere_->Caption()) : Baslik("Hatırlatma", turkce_));
    ui_->cmdTekrarHatirlat->setText(pencere_ ? Q(pencere_->TekrarCaption())
                                             : Baslik("Tekrar Hatırlat", turkce_));
    // Not moved, sized, minimised or closed from the title bar: only the buttons close it.
    PencereyiKirp(this);
    if (pencere_) Doldur();
}

void frmHatirlatma::Doldur() {
    ui_->txtHatirlatma->setPlainText(Q(pencere_->txtHatirlatma));
    ui_->txtText->setPlainText(Q(pencere_->txtText));
    ui_->cmbDakika->clear();
    for (const std::string& item : pencere_->cmbDakika) ui_->cmbDakika->addItem(Q(item));
    ui_->cmbDakika->setCurrentIndex(pencere_->cmbDakikaListIndex);
    ui_->cmbDakika->setVisible(pencere_->tekrarGorunur);
    ui_->cmdTekrarHatirlat->setVisible(pencere_->tekrarGorunur);
}

void frmHatirlatma::NotGoster(const QString& hatirlatma, const QString& metin) {
    ui_->cmbDakika->hide();
    ui_->cmdTekrarHatirlat->hide();
    ui_->txtHatirlatma->setPlainText(hatirlatma);
    ui_->txtText->setPlainText(metin);
}

void frmHatirlatma::cmdTekrarHatirlat_Click() {
    if (pencere_) {
        pencere_->cmbDakikaListIndex = ui_->cmbDakika->currentIndex();
        pencere_->cmdTekrarHatirlat_Click();
    }
    close();
}

void frmHatirlatma::cmdTamam_Click() {
    if (pencere_) pencere_->cmdTamam_Click();
    close();
}

}  // namespace ms::gui
