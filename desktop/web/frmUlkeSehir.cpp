#include "desktop/web/frmUlkeSehir.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "platform/Olay.h"
#include "ui_frmUlkeSehir.h"

namespace ms::gui {
namespace {

void Doldur(QComboBox* box, const ListeModeli& model) {
    const QSignalBlocker block(box);
    bool ayni = box->count() == static_cast<int>(model.items.size());
    for (int i = 0; ayni && i < box->count(); ++i)
        ayni = box->itemText(i) == Q(model.items[static_cast<std::size_t>(i)]);
    if (!ayni) {
        box->clear();
        for (const std::string& item : model.items) box->addItem(Q(item));
    }
    box->setCurrentIndex(model.ListIndex);
}

}  // namespace

frmUlkeSehir::frmUlkeSehir(std::unique_ptr<ms::frmUlkeSehir> mantik, Mesguliyet& mesguliyet,
                           bool turkce, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::frmUlkeSehir>()),
      mantik_(std::move(mantik)),
      mesguliyet_(mesguliyet),
      turkce_(turkce) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    mantik_->Degisti = [this] { Ciz(); };
    connect(ui_->Combo1, &QComboBox::activated, this, [this](int i) { mantik_->Combo1_Click(i); });
    connect(ui_->Combo2, &QComboBox::activated, this, [this](int i) {
        mantik_->Combo2_Click(i);
        qCInfo(lcOlay).noquote() << "ayar yer"
                                 << ui_->Combo1->currentText() + QLatin1Char('/') +
                                        ui_->Combo2->currentText();
    });
    connect(ui_->cmdBasla, &QPushButton::clicked, this, &frmUlkeSehir::cmdBasla_Click);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmUlkeSehir::cmdOK_Click);
}

frmUlkeSehir::~frmUlkeSehir() { mantik_->Degisti = nullptr; }

void frmUlkeSehir::Form_Load() {
    PencereyiKirp(this);
    mantik_->Form_Load();
    ui_->lblUlke->setText(Baslik("Ülke:", turkce_));
    Ciz();
}

void frmUlkeSehir::Ciz() {
    Doldur(ui_->Combo1, mantik_->Combo1);
    Doldur(ui_->Combo2, mantik_->Combo2);
    ui_->txtUlke->setText(Q(mantik_->txtUlke));
    ui_->txtUlkeIndx->setText(Q(mantik_->txtUlkeIndx));
    ui_->txtSehir->setText(Q(mantik_->txtSehir));
    ui_->txtSehirIndx->setText(Q(mantik_->txtSehirIndx));
    ui_->lblMinareSaatTxt->setText(Q(mantik_->lblMinareSaatTxt));
    ui_->lblIlerleme->setText(Q(mantik_->ilerleme));
    if (!mantik_->Caption.empty()) setWindowTitle(Q(mantik_->Caption));
    if (!mantik_->lblSehir.empty()) ui_->lblSehir->setText(Q(mantik_->lblSehir));
    if (!mantik_->cmdBaslaCaption.empty()) ui_->cmdBasla->setText(Q(mantik_->cmdBaslaCaption));
    const bool calisiyor = mantik_->Calisiyor();
    ui_->cmdBasla->setEnabled(!calisiyor);
    ui_->cmdOK->setEnabled(!calisiyor);
    ui_->Combo1->setEnabled(!calisiyor);
    ui_->Combo2->setEnabled(!calisiyor);
}

void frmUlkeSehir::cmdBasla_Click() {
    if (mesguliyet_.Mesgul()) return;
    Mesguliyet::Kapsam kapsam(mesguliyet_);
    mantik_->cmdBasla_Click();
    Ciz();
    qCInfo(lcOlay).noquote() << "indirme listeler" << Q(mantik_->lblMinareSaatTxt);
}

void frmUlkeSehir::cmdOK_Click() {
    if (mantik_->Calisiyor()) return;
    Kapat(this);
}

}  // namespace ms::gui
