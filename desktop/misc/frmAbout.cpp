/*
 * The about dialog fills in the version, the date, the notice and two clickable labels when
 * Form_Load runs, and only Kapat closes it. Each label's link points to "#". On a click the
 * handler ignores the link and opens the fixed e-mail or web address through schellExe, which
 * turns a path, a mailto: or a web address into a URL for the desktop's default handler.
 */
#include "desktop/misc/frmAbout.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "desktop/app/Metin.h"
#include "desktop/app/modRemoveMenu.h"
#include "desktop/platform/Kaynaklar.h"
#include "ui_frmAbout.h"

namespace ms::gui {

frmAbout::frmAbout(const OrtakMetinler& metinler, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmAbout>()), metinler_(metinler) {
    ui_->setupUi(this);
    // The dialog deletes itself once Kapat closes it, so the caller must not keep using its
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui_->lblEMail, &QLabel::linkActivated, this, &frmAbout::lblEMail_Click);
    connect(ui_->lblURL, &QLabel::linkActivated, this, &frmAbout::lblURL_Click);
}

frmAbout::~frmAbout() = default;

QString frmAbout::Bildirim() { return QStringLiteral("\r\n\r\n\r\n"); }

void frmAbout::Form_Load() {
    PencereyiKirp(this);
    // Only the language abbreviation "TRK" counts as Turkish for Baslik.
    const bool tr = metinler_.DilKisaltmasi == "TRK";
    ui_->lblVersion->setText(QStringLiteral("Sürüm: ") + Q(metinler_.Surum));
    ui_->lblTarih->setText(QStringLiteral("Tarih: ") + Q(metinler_.SurumTarihi));
    ui_->Text1->setPlainText(Baslik(Bildirim().toStdString(), tr));
    setWindowTitle(Baslik("Program Hakkinda", tr));
    // The href "#" is only there to make the label clickable; the click handlers open the real
    // address.
    const QString link = QStringLiteral("<a href=\"#\">%1</a>");
    ui_->lblEMail->setText(link.arg(EPosta().toHtmlEscaped()));
    ui_->lblURL->setText(link.arg(WebSitesi().toHtmlEscaped()));
    ui_->lblEMail->setToolTip(Baslik("Mail yazmak için tıklayınız", tr));
    ui_->lblURL->setToolTip(Baslik("Yeni sürümler için tıklayınız", tr));
}

void frmAbout::cmdOK_Click() { Kapat(this); }

void frmAbout::lblEMail_Click() { schellExe(QStringLiteral("mailto:") + EPosta()); }

void frmAbout::lblURL_Click() { schellExe(WebSitesi()); }

void frmAbout::schellExe(const QString& target) {
    const QUrl url =
        target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"))
            ? QUrl(target)
            : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    QDesktopServices::openUrl(url);
}

}  // namespace ms::gui
