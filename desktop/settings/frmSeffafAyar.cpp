#include "desktop/settings/frmSeffafAyar.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "desktop/settings/modCommonDialog.h"
#include "ui_frmSeffafAyar.h"

namespace ms::gui {

frmSeffafAyar::frmSeffafAyar(clsAppINI& ayarlar, ISeffafPencere& pencere, ILayeredWindows& katman,
                             IMessageBox& messages, bool turkce, IRenkSecici* renkler,
                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmSeffafAyar>()) {
    ui_->setupUi(this);
    if (!renkler) {
        kendiRenkleri_ = std::make_unique<RenkSecici>(this);
        renkler = kendiRenkleri_.get();
    }
    mantik_ = std::make_unique<frmSeffafAyarMantigi>(ayarlar, pencere, katman, *renkler, messages,
                                                     turkce);
    Yansit();
    connect(ui_->chkTrans, &QCheckBox::toggled, this, [this](bool on) {
        mantik_->chkTrans(on);
        Yansit();
    });
    connect(ui_->hscrlSeffaf, &QScrollBar::valueChanged, this, [this](int v) {
        mantik_->hscrlSeffaf(v);
        Yansit();
    });
    connect(ui_->txtSeffaflik, &QLineEdit::textChanged, this, [this](const QString& t) {
        mantik_->txtSeffaflik(Ansi(t));
        Yansit();
    });
    connect(ui_->chkArkasi, &QCheckBox::toggled, this, [this](bool on) {
        mantik_->chkArkasi(on);
        Yansit();
    });
    connect(ui_->cmdArkaRenk, &QPushButton::clicked, this,
            [this] { mantik_->cmdArkaRenk_Click(); });
    connect(ui_->cmdYaziRenk, &QPushButton::clicked, this,
            [this] { mantik_->cmdYaziRenk_Click(); });
    connect(ui_->cmdTamam, &QPushButton::clicked, this, &frmSeffafAyar::cmdTamam_Click);
    connect(ui_->cmdIptal, &QPushButton::clicked, this, &frmSeffafAyar::cmdIptal_Click);
    ui_->txtSeffaflik->installEventFilter(this);
}

frmSeffafAyar::~frmSeffafAyar() = default;

void frmSeffafAyar::Form_Load() {
    PencereyiKirp(this);
    const auto b = mantik_->Form_Load();
    setWindowTitle(Q(b.Caption));
    ui_->lblSeffaflikDerecesi->setText(Q(b.lblSeffaflikDerecesi));
    ui_->chkTrans->setText(Q(b.chkTrans));
    ui_->chkArkasi->setText(Q(b.chkArkasi));
    ui_->cmdIptal->setText(Q(b.cmdIptal));
    ui_->cmdYaziRenk->setText(Q(b.cmdYaziRenk));
}

void frmSeffafAyar::AyarlariUygula() {
    mantik_->AyarlariUygula();
    Yansit();
}

void frmSeffafAyar::Yansit() {
    const QSignalBlocker b1(ui_->chkTrans), b2(ui_->hscrlSeffaf), b3(ui_->txtSeffaflik),
        b4(ui_->chkArkasi);
    ui_->chkTrans->setChecked(mantik_->chkTrans());
    ui_->hscrlSeffaf->setValue(mantik_->hscrlSeffaf());
    const QString text = Q(mantik_->txtSeffaflik());
    if (ui_->txtSeffaflik->text() != text) ui_->txtSeffaflik->setText(text);
    ui_->chkArkasi->setChecked(mantik_->chkArkasi());
    ui_->hscrlSeffaf->setEnabled(mantik_->hscrlSeffafEnabled());
    ui_->txtSeffaflik->setEnabled(mantik_->txtSeffaflikEnabled());
    ui_->chkArkasi->setEnabled(mantik_->chkArkasiEnabled());
}

bool frmSeffafAyar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->txtSeffaflik && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Only keys that type a character reach the filter, as with a key-press event.
        int key = 0;
        if (e->key() == Qt::Key_Backspace)
            key = 8;
        else if (e->key() == Qt::Key_Tab)
            key = 9;
        else if (!e->text().isEmpty() && e->text().at(0).isPrint())
            key = e->text().at(0).unicode();
        if (key != 0 && !frmSeffafAyarMantigi::txtSeffaflik_KeyPress(
                            key, static_cast<int>(ui_->txtSeffaflik->text().size()),
                            static_cast<int>(ui_->txtSeffaflik->selectedText().size())))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSeffafAyar::cmdTamam_Click() {
    mantik_->cmdTamam_Click();
    hide();
}

// The dialog is only hidden: opened again it shows what the window has now.
void frmSeffafAyar::cmdIptal_Click() { hide(); }

}  // namespace ms::gui
