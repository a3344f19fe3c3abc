#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>

#include "QtYardim.h"
#include "data/Windows1254.h"
#include "desktop/notify/BildirimYuzeyleri.h"
#include "notify/HatirlatmaPenceresi.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

struct Kontroller {
    explicit Kontroller(QWidget* w)
        : txtHatirlatma(w->findChild<QPlainTextEdit*>("txtHatirlatma")),
          txtText(w->findChild<QPlainTextEdit*>("txtText")),
          cmbDakika(w->findChild<QComboBox*>("cmbDakika")),
          cmdTekrarHatirlat(w->findChild<QPushButton*>("cmdTekrarHatirlat")),
          cmdTamam(w->findChild<QPushButton*>("cmdTamam")) {}
    QPlainTextEdit *txtHatirlatma, *txtText;
    QComboBox* cmbDakika;
    QPushButton *cmdTekrarHatirlat, *cmdTamam;
};

struct Hatirlatmalar {
    ms::test::TempDir dir;
    clsAppINI ayarlar{dir.path().string(), "dd.MM.yyyy"};
    BildirimYuzeyleri y{ayarlar, true, true};
    HatirlatmaDurumu durum;
    std::vector<frmHatirlatma*> acilan;
    Hatirlatmalar() {
        QObject::connect(&y, &BildirimYuzeyleri::hatirlatmaAcildi,
                         [this](frmHatirlatma* w) { acilan.push_back(w); });
    }
    void Ac(std::int16_t dakika, DateTime an) {
        auto p = std::make_shared<HatirlatmaPenceresi>(durum, 2, ansi("Öğle"), true);
        p->dtHatirlatma = an;
        p->KalanDakika(dakika);
        y.HatirlatmaPenceresiAc(p);
    }
};

TEST(frmHatirlatma, EachReminderOpensItsOwnWindowOnTopThatOnlyItsButtonsClose) {
    Hatirlatmalar t;
    const DateTime an = DateTime::FromCivil(2026, 12, 13, 11, 39, 0);
    t.Ac(30, an);
    t.Ac(6, an);
    ASSERT_EQ(t.acilan.size(), 2u);
    frmHatirlatma* w = t.acilan[0];
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(t.acilan[1]->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hatırlatma"));
    Kontroller c(w);
    EXPECT_EQ(c.txtHatirlatma->toPlainText(), QStringLiteral("Öğle Vaktine 30 dak. kaldı"));
    EXPECT_TRUE(c.txtHatirlatma->font().bold());
    // About 26 and 16 points: smaller only as far as the desktop's wider font needs to fit.
    EXPECT_LE(c.txtHatirlatma->font().pointSizeF(), 26);
    EXPECT_GE(c.txtHatirlatma->font().pointSizeF(), 14);
    EXPECT_LE(c.txtText->font().pointSizeF(), 16);
    EXPECT_GE(c.txtText->font().pointSizeF(), 10);
    for (QPlainTextEdit* box : {c.txtHatirlatma, c.txtText})
        for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
            EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(line), box->viewport()->width())
                << line.toStdString();
    EXPECT_EQ(c.cmbDakika->count(), 5);
    EXPECT_EQ(c.cmbDakika->itemText(4), QStringLiteral("25 dakika sonra"));
    EXPECT_EQ(c.cmdTekrarHatirlat->text(), QStringLiteral("Tekrar Hatırlat"));
    EXPECT_EQ(Kontroller(t.acilan[1]).cmbDakika->count(), 1);

    QPointer<frmHatirlatma> gone = w;
    c.cmbDakika->setCurrentIndex(2);
    c.cmdTekrarHatirlat->click();
    EXPECT_EQ(t.durum.HatirlatmaZamanlari[2], an.AddMinutes(15));
    EXPECT_FALSE(t.durum.Hatirlatildi[2]);
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());  // a new window each time; the closed one is gone
}

TEST(frmHatirlatma, WithoutRoomForAnotherReminderOnlyTamamShows) {
    Hatirlatmalar t;
    t.durum.Hatirlatildi[2] = true;
    t.Ac(5, DateTime::FromCivil(2026, 12, 13, 12, 4, 0));
    frmHatirlatma* w = t.acilan.at(0);
    EXPECT_FALSE(Kontroller(w).cmbDakika->isVisible());
    EXPECT_FALSE(Kontroller(w).cmdTekrarHatirlat->isVisible());
    Kontroller(w).cmdTamam->click();
    EXPECT_TRUE(t.durum.Hatirlatildi[2]);
}

TEST(frmHatirlatma, TheEzanNoticeReusesOneWindowWithoutRepeatControls) {
    Hatirlatmalar t;
    t.y.EzanNotuGoster(ansi("Öğle Vakti Girdi"), HatirlatmaPenceresi::Ayet(true));
    frmHatirlatma* w = t.y.EzanNotu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Kontroller(w).cmbDakika->isVisible());
    EXPECT_FALSE(Kontroller(w).cmdTekrarHatirlat->isVisible());
    EXPECT_TRUE(Kontroller(w).txtText->toPlainText().startsWith(
        QStringLiteral("Belli zamanlarda namaz kılmak")));
    t.y.EzanNotuGoster(ansi("İkindi Vakti Girdi"), HatirlatmaPenceresi::Ayet(true));
    EXPECT_EQ(t.y.EzanNotu(), w);
    EXPECT_EQ(Kontroller(w).txtHatirlatma->toPlainText(), QStringLiteral("İkindi Vakti Girdi"));
}

}  // namespace
}  // namespace ms::gui
