/*
 * Edits the five ezan rows (sound file, play flag, popup flag) and how many minutes before sunrise
 * the Sabah ezan plays. The constructor finds each row's widgets by numbered object name and wires
 * their buttons. Form_Load fills them from clsAppINI, Dinle and Durdur play through ISesCalar
 * under one alias per row, and cmdTamam_Click writes the rows back and calls Update.
 */
#include "desktop/settings/frmEzan.h"

#include <QFileDialog>
#include <QRegularExpressionValidator>

#include "data/modFile.h"
#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "desktop/misc/frmAbout.h"
#include "desktop/platform/Kaynaklar.h"
#include "platform/Olay.h"
#include "platform/ProgramFolder.h"
#include "ui_frmEzan.h"

namespace ms::gui {
namespace {
// Row 0 plays as "MyAlias0" and row 4 as "MyAlias4", so each row's test sound stops only itself.
std::string Alias(int i) { return "MyAlias" + std::to_string(i); }
}  // namespace

const QString frmEzan::kBaslik = QStringLiteral("Ezan Dosyasinin yeri...");
const QString frmEzan::kFiltre =
    QStringLiteral("Mp3 Dosyasi (*.mp3);;Wav Dosyasi (*.wav);;Wma Dosyasi (*.wma);;All Files (*)");

frmEzan::frmEzan(clsAppINI& ayarlar, ISesCalar& ses, IMessageBox& messages, bool turkce,
                 QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::frmEzan>()),
      ayarlar_(ayarlar),
      ses_(ses),
      messages_(messages),
      turkce_(turkce) {
    ui_->setupUi(this);
    // The dialog deletes itself when it closes; no pointer to it stays valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The lookups use the form's names "txtPath_0" to "cmdDurdur_4"; the lambdas copy i, so each
    // button acts on its own row.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i);
        txtPath_[static_cast<std::size_t>(i)] =
            findChild<QLineEdit*>(QStringLiteral("txtPath_") + n);
        chkEzan_[static_cast<std::size_t>(i)] =
            findChild<QCheckBox*>(QStringLiteral("chkEzan_") + n);
        chkPopUp_[static_cast<std::size_t>(i)] =
            findChild<QCheckBox*>(QStringLiteral("chkPopUp_") + n);
        connect(findChild<QPushButton*>(QStringLiteral("cmdSec_") + n), &QPushButton::clicked, this,
                [this, i] { cmdSec_Click(i); });
        connect(findChild<QPushButton*>(QStringLiteral("cmdDinle_") + n), &QPushButton::clicked,
                this, [this, i] { cmdDinle_Click(i); });
        connect(findChild<QPushButton*>(QStringLiteral("cmdDurdur_") + n), &QPushButton::clicked,
                this, [this, i] { cmdDurdur_Click(i); });
    }
    // Backspace and tab always pass; otherwise only digits, and never a third one (pasted text
    // included).
    ui_->txtSabah->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));
    // Each edit writes Sabah at once; text that does not parse, such as an empty box, leaves it
    // unchanged.
    connect(ui_->txtSabah, &QLineEdit::textChanged, this, &frmEzan::txtSabah_Change);
    connect(ui_->cmdTamam, &QPushButton::clicked, this, &frmEzan::cmdTamam_Click);
    connect(ui_->cmdIptal, &QPushButton::clicked, this, &frmEzan::cmdIptal_Click);
    connect(ui_->cmdEzanIndir, &QPushButton::clicked, this, &frmEzan::cmdEzanIndir_Click);
    // Held in a member so that the file picker can be replaced; this default opens Qt's open-file
    // dialog.
    DosyaSec = [](QWidget* p, const QString& title, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(p, title, folder, filter);
    };
}

frmEzan::~frmEzan() = default;

void frmEzan::Form_Load() {
    PencereyiKirp(this);
    for (std::size_t i = 0; i < 5; ++i) {
        txtPath_[i]->setText(DosyaYolu(ayarlar_.EzanYeri[i]));
        txtPath_[i]->setCursorPosition(0);  // the start of a long path says more than its end
        // atoi reads "1" as checked; "0", an empty string or non-numeric text reads as 0,
        // unchecked.
        chkEzan_[i]->setChecked(std::atoi(ayarlar_.EzanOkuAyari[i].c_str()) != 0);
        chkPopUp_[i]->setChecked(std::atoi(ayarlar_.EzanPencereGoster[i].c_str()) != 0);
    }
    ui_->txtSabah->setText(QString::number(ayarlar_.Sabah));
    setWindowTitle(QStringLiteral("Ezan Ayarları"));
    const std::pair<QLabel*, const char*> labels[] = {
        {ui_->lblSabah, "Sabah"},
        {ui_->lblOgle, "Öğle"},
        {ui_->lblIkindi, "İkindi"},
        {ui_->lbAksam, "Akşam"},
        {ui_->lbYatsi, "Yatsı"},
        {ui_->Label2, "Ezan"},
        {ui_->lblPopUp, "Pencere"},
        {ui_->lblEzanDosyasi, "Ezan dosyasının yeri"},
        {ui_->lblSec, "Seç"},
        {ui_->lblDinle, "Dinle"},
        {ui_->lblDurdur, "Durdur"},
        {ui_->lblSabahEzani, "Sabah ezanı güneş doğmadan kaç dakika önce okunsun:"},
    };
    for (const auto& [label, text] : labels) label->setText(Baslik(text, turkce_));
    ui_->cmdIptal->setText(Baslik("İptal", turkce_));
}

// The picker starts in the program folder; a cancelled dialog returns an empty name and leaves the
// box as it was.
void frmEzan::cmdSec_Click(int index) {
    const QString folder = QString::fromStdString(ProgramFolder().string()) + QLatin1Char('/');
    const QString file = DosyaSec(this, kBaslik, folder, kFiltre);
    if (!file.isEmpty()) txtPath(index)->setText(file);
}

void frmEzan::cmdDinle_Click(int index) {
    // Stopping first makes a second click restart the sound from its beginning.
    ses_.Mp3Stop(Alias(index));
    // The box shows the path as DosyaYolu gave it; AyarYolu turns it back into the stored form, as
    // cmdTamam_Click does before saving.
    const std::string path = AyarYolu(txtPath(index)->text());
    if (FileExists(path))
        ses_.Mp3Play(path, Alias(index));
    else
        messages_.Show("Dosya bulunamadi!", "MinareSaat");
}

void frmEzan::cmdDurdur_Click(int index) { ses_.Mp3Stop(Alias(index)); }

void frmEzan::txtSabah_Change() {
    bool ok = false;
    // The validator allows at most two digits, so value is 0 to 99 and fits int16. Example: "15"
    // sets Sabah to 15.
    const int value = ui_->txtSabah->text().toInt(&ok);
    if (ok) ayarlar_.Sabah = static_cast<std::int16_t>(value);
}

void frmEzan::cmdTamam_Click() {
    for (std::size_t i = 0; i < 5; ++i) {
        ayarlar_.EzanYeri[i] = AyarYolu(txtPath_[i]->text());
        // Flags are stored as "1" or "0", the strings Form_Load reads back with atoi.
        ayarlar_.EzanOkuAyari[i] = chkEzan_[i]->isChecked() ? "1" : "0";
        ayarlar_.EzanPencereGoster[i] = chkPopUp_[i]->isChecked() ? "1" : "0";
    }
    // An empty box keeps the minutes as they were: 0 would play the Sabah ezan at sunrise.
    txtSabah_Change();
    ayarlar_.Update();
    qCInfo(lcOlay).noquote() << "ayar ezan Sabah" << ayarlar_.Sabah;
    Kapat(this);
}

void frmEzan::cmdIptal_Click() { Kapat(this); }

void frmEzan::cmdEzanIndir_Click() {
    // Both texts go through Ansi because QtMessageBox reads its text as Windows-1254; the note is
    // shown before the page opens.
    messages_.Show(Ansi(QStringLiteral("Açılan Sayfada Download bölümüne gidiniz")),
                   Ansi(QStringLiteral("Ezan İndir")), MsgIcon::Information);
    frmAbout::schellExe(WebSitesi() + QStringLiteral("/ezanlar"));
}

}  // namespace ms::gui
