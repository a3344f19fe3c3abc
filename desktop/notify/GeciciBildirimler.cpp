/*
 * Offers the same four notice calls as the tray's surfaces, but with plain always-on-top Qt
 * widgets built on the spot. Each notice is its own self-deleting window. The ezan note replaces
 * the previous one. The countdown label is created once, placed from the settings and then only
 * retitled or hidden. The settings are read on each call, so a change takes effect with the next
 * notice.
 */
#include "desktop/notify/GeciciBildirimler.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/app/Metin.h"
#include "notify/HatirlatmaPenceresi.h"

namespace ms::gui {
namespace {

// A tool window kept above others, with a title bar but none of the default title-bar buttons.
constexpr Qt::WindowFlags kUstte =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QWidget* Pencere(const QString& title) {
    auto* w = new QWidget(nullptr, kUstte);
    // Every window made here deletes itself on close, so the QPointers that hold them read null
    // afterwards.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(title);
    new QVBoxLayout(w);
    return w;
}

QLabel* Yazi(QWidget* w, const QString& text, bool kalin) {
    auto* l = new QLabel(text, w);
    l->setWordWrap(true);
    if (kalin) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    w->layout()->addWidget(l);
    return l;
}

}  // namespace

GeciciBildirimler::GeciciBildirimler(const clsAppINI& ayarlar, bool turkce, QObject* parent)
    : QObject(parent), ayarlar_(ayarlar), turkce_(turkce) {}

GeciciBildirimler::~GeciciBildirimler() {
    delete not_;
    delete sayacPenceresi_;
}

void GeciciBildirimler::PopUpGoster(std::string_view text) {
    QWidget* w = Pencere(QStringLiteral("MinareSaat"));
    Yazi(w, Q(text), true);
    w->resize(300, 80);
    w->show();
    // The stay time is used as milliseconds. A stay of 0 or less falls back to 10000, so the
    // window closes after 10 seconds.
    const int ms = ayarlar_.EzanPencereKalmaSuresi > 0 ? ayarlar_.EzanPencereKalmaSuresi : 10000;
    // The timer uses w as its context, so it is dropped if the window is already gone.
    QTimer::singleShot(ms, w, &QWidget::close);
}

void GeciciBildirimler::HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) {
    QWidget* w = Pencere(Q(pencere->Caption()));
    Yazi(w, Q(pencere->txtHatirlatma), true);
    Yazi(w, Q(pencere->txtText), false);
    if (pencere->tekrarGorunur) {
        auto* combo = new QComboBox(w);
        for (const std::string& item : pencere->cmbDakika) combo->addItem(Q(item));
        combo->setCurrentIndex(pencere->cmbDakikaListIndex);
        w->layout()->addWidget(combo);
        auto* tekrar = new QPushButton(Q(pencere->TekrarCaption()), w);
        w->layout()->addWidget(tekrar);
        // The lambda holds a copy of the shared_ptr, which keeps the reminder object alive as long
        // as the button's connection lives. The chosen minute index is written back before
        // cmdTekrarHatirlat_Click reads it.
        QObject::connect(tekrar, &QPushButton::clicked, w, [w, combo, pencere] {
            pencere->cmbDakikaListIndex = combo->currentIndex();
            pencere->cmdTekrarHatirlat_Click();
            w->close();
        });
    }
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), w);
    w->layout()->addWidget(tamam);
    QObject::connect(tamam, &QPushButton::clicked, w, [w, pencere] {
        pencere->cmdTamam_Click();
        w->close();
    });
    w->show();
}

void GeciciBildirimler::EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) {
    // Only one ezan note is shown at a time. If the previous one was closed already, not_ is null
    // and nothing is deleted.
    delete not_;
    QWidget* w = Pencere(QStringLiteral("MinareSaat"));
    Yazi(w, Q(hatirlatma), true);
    Yazi(w, Q(metin), false);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), w);
    w->layout()->addWidget(tamam);
    QObject::connect(tamam, &QPushButton::clicked, w, &QWidget::close);
    not_ = w;
    w->show();
}

void GeciciBildirimler::SetLblVakit(std::string_view text) {
    // The text is kept even when hidden, so SonSayac reports the last countdown either way.
    sayac_ = Q(text);
    // Any value other than "1" hides the window; it is not destroyed.
    if (ayarlar_.KalanGoster != "1") {
        if (sayacPenceresi_) sayacPenceresi_->hide();
        return;
    }
    if (!sayacPenceresi_) {
        sayacPenceresi_ =
            new QLabel(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
        QFont f = sayacPenceresi_->font();
        f.setBold(true);
        f.setPointSize(14);
        sayacPenceresi_->setFont(f);
        sayacPenceresi_->setAlignment(Qt::AlignCenter);
        sayacPenceresi_->resize(110, 30);
        // The stored position is divided by 15, so a KalanSol of "1500" puts the window at x 100.
        // A non-numeric value gives 0.
        sayacPenceresi_->move(std::atoi(ayarlar_.KalanSol.c_str()) / 15,
                              std::atoi(ayarlar_.KalanUst.c_str()) / 15);
    }
    sayacPenceresi_->setText(sayac_);
    if (!sayacPenceresi_->isVisible()) sayacPenceresi_->show();
}

}  // namespace ms::gui
