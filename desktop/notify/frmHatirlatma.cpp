#include "desktop/notify/frmHatirlatma.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "ui_frmHatirlatma.h"

namespace ms::gui {

namespace {

// The boxes keep their size and their font's family; where the desktop's font for it is wider
// than the one they were drawn for, the size comes down until every line fits.
void Sigdir(QPlainTextEdit* box, double tasarim, double enKucuk) {
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    const double genislik = box->viewport()->width() - 2 * box->document()->documentMargin() - 4;
    const double yukseklik = box->viewport()->height() - 2 * box->document()->documentMargin();
    QFont f = box->font();
    for (double size = tasarim; size >= enKucuk; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetricsF fm(f);
        bool sigar = fm.lineSpacing() * lines.size() <= yukseklik;
        for (const QString& line : lines) sigar = sigar && fm.horizontalAdvance(line) <= genislik;
        if (sigar) break;
    }
    box->setFont(f);
}

}  // namespace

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
    Sigdir(ui_->txtHatirlatma, 26, 14);
    Sigdir(ui_->txtText, 16, 10);
    ui_->cmbDakika->clear();
    for (const std::string& item : pencere_->cmbDakika) ui_->cmbDakika->addItem(Q(item));
    ui_->cmbDakika->setCurrentIndex(pencere_->cmbDakikaListIndex);
    // Wide enough for its longest choice, growing to the left of the button beside it.
    const QRect r = ui_->cmbDakika->geometry();
    const int w = std::max(r.width(), ui_->cmbDakika->sizeHint().width());
    ui_->cmbDakika->setGeometry(r.right() + 1 - w, r.y(), w, r.height());
    ui_->cmbDakika->setVisible(pencere_->tekrarGorunur);
    ui_->cmdTekrarHatirlat->setVisible(pencere_->tekrarGorunur);
}

void frmHatirlatma::NotGoster(const QString& hatirlatma, const QString& metin) {
    ui_->cmbDakika->hide();
    ui_->cmdTekrarHatirlat->hide();
    ui_->txtHatirlatma->setPlainText(hatirlatma);
    ui_->txtText->setPlainText(metin);
    Sigdir(ui_->txtHatirlatma, 26, 14);
    Sigdir(ui_->txtText, 16, 10);
}

void frmHatirlatma::cmdTekrarHatirlat_Click() {
    if (pencere_) {
        pencere_->cmbDakikaListIndex = ui_->cmbDakika->currentIndex();
        pencere_->cmdTekrarHatirlat_Click();
    }
    Kapat(this);
}

void frmHatirlatma::cmdTamam_Click() {
    if (pencere_) pencere_->cmdTamam_Click();
    Kapat(this);
}

}  // namespace ms::gui
