/*
 * Tests the transparent clock window frmSeffaf, its settings dialog frmSeffafAyar, and the colour
 * dialog's custom colours. The Seffaf fixture builds settings in a temporary folder, the
 * notification surfaces, a fake message box and a scripted colour picker, then the dialog wired to
 * the surfaces' window and Katman. Kontroller finds the dialog's controls by object name. Tests
 * drive those controls as a user would and check the window's opacity, colour key and colours.
 * They also reload the values written to the INI through a fresh clsAppINI.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "QtYardim.h"
#include "desktop/notify/BildirimYuzeyleri.h"
#include "desktop/notify/frmSeffaf.h"
#include "desktop/settings/frmSeffafAyar.h"
#include "desktop/settings/modCommonDialog.h"
#include "support/FakeMessageBox.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

// One alpha step of 255 expressed as opacity; this is the tolerance for opacity comparisons.
constexpr double kAdim = 1.0 / 255.0;

// Returns the scripted answer whatever colour it is given; an empty answer behaves like a
// cancelled colour dialog.
struct Renkler final : IRenkSecici {
    std::optional<std::uint32_t> RenkSec(std::uint32_t) override { return answer; }
    std::optional<std::uint32_t> answer;
};

// The dialog's controls, found by their names.
struct Kontroller {
    // findChild returns null for a missing name; the names test checks that each control exists.
    explicit Kontroller(QWidget* d)
        : chkTrans(d->findChild<QCheckBox*>("chkTrans")),
          chkArkasi(d->findChild<QCheckBox*>("chkArkasi")),
          txtSeffaflik(d->findChild<QLineEdit*>("txtSeffaflik")),
          hscrlSeffaf(d->findChild<QScrollBar*>("hscrlSeffaf")),
          cmdArkaRenk(d->findChild<QPushButton*>("cmdArkaRenk")),
          cmdYaziRenk(d->findChild<QPushButton*>("cmdYaziRenk")),
          cmdIptal(d->findChild<QPushButton*>("cmdIptal")),
          cmdTamam(d->findChild<QPushButton*>("cmdTamam")) {}
    QCheckBox *chkTrans, *chkArkasi;
    QLineEdit* txtSeffaflik;
    QScrollBar* hscrlSeffaf;
    QPushButton *cmdArkaRenk, *cmdYaziRenk, *cmdIptal, *cmdTamam;
};

struct Seffaf {
    // destek goes to the surfaces' third argument; Seffaf(false) is the run without a compositor.
    explicit Seffaf(bool destek = true) : y(ayarlar, true, destek) {}
    ms::test::TempDir dir;
    clsAppINI ayarlar{dir.path().string(), "dd.MM.yyyy"};
    BildirimYuzeyleri y;
    ms::test::FakeMessageBox mesajlar;
    Renkler renkler;
    frmSeffaf& w = y.Seffaf();
    frmSeffafAyar d{ayarlar, y.Seffaf(), y.Katman(), mesajlar, true, &renkler};
    Kontroller c{&d};

    // Grabs the window and tests one background pixel: full alpha means the background is painted,
    // not keyed out.
    bool Opak() { return w.grab().toImage().pixelColor(1, 1).alpha() == 255; }
};

// Stored positions are divided by 15 for the screen: 1500/15 = 100 and 450/15 = 30.
TEST(frmSeffaf, AFramelessToolWindowOnTopAtTheStoredPlace) {
    Seffaf t;
    t.ayarlar.KalanSol = "1500";
    t.ayarlar.KalanUst = "450";
    // Setting the time text loads the window but does not show it.
    t.y.SetLblVakit("01:02:03");  // loads it, hidden
    EXPECT_TRUE(t.w.Yuklu());
    EXPECT_FALSE(t.w.isVisible());
    EXPECT_EQ(t.w.lblVakit()->text(), QStringLiteral("01:02:03"));
    EXPECT_EQ(t.w.lblVakit()->objectName(), QStringLiteral("lblVakit"));
    EXPECT_TRUE(t.w.lblVakit()->font().bold());
    EXPECT_NEAR(t.w.lblVakit()->font().pointSizeF(), 14.25, 0.01);
    EXPECT_EQ(t.w.pos(), QPoint(100, 30));
    const Qt::WindowFlags f = t.w.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f.testFlag(Qt::Tool));  // not in the task list
    EXPECT_EQ(t.w.YaziRengi(), 65535u);
    EXPECT_EQ(t.w.ArkaRenk(), 65280u);
}

TEST(frmSeffaf, DraggingWithTheLeftButtonMovesItAndTheReleaseSavesThePlace) {
    Seffaf t;
    t.w.Goster();
    const QPoint start = t.w.pos();
    QLabel* l = t.w.lblVakit();
    test::Fare(l, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton);
    test::Fare(l, QEvent::MouseMove, QPoint(30, 15), Qt::NoButton, Qt::LeftButton);
    // The window follows the drag offset: from press 10,5 to move 30,15 it moves by 20,10.
    EXPECT_EQ(t.w.pos(), start + QPoint(20, 10));
    test::Fare(l, QEvent::MouseButtonRelease, QPoint(30, 15), Qt::LeftButton, Qt::NoButton);
    // A fresh clsAppINI reads the file, proving the release wrote the place to disk, multiplied by
    // 15 again.
    clsAppINI again(t.dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
    EXPECT_EQ(again.KalanSol, std::to_string((start.x() + 20) * 15));
    EXPECT_EQ(again.KalanUst, std::to_string((start.y() + 10) * 15));
    // The right button does not drag.
    test::Fare(l, QEvent::MouseButtonPress, QPoint(10, 5), Qt::RightButton, Qt::RightButton);
    test::Fare(l, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(t.w.pos(), start + QPoint(20, 10));
}

TEST(frmSeffafAyar, ControlsCarryTheirNamesAndCaptions) {
    Seffaf t;
    t.d.Form_Load();
    EXPECT_EQ(t.d.windowTitle(), QStringLiteral("Şeffaf Pencere Ayarları"));
    for (const char* name : {"chkTrans", "lblSeffaflikDerecesi", "txtSeffaflik", "hscrlSeffaf",
                             "chkArkasi", "cmdArkaRenk", "cmdYaziRenk", "cmdIptal", "cmdTamam"})
        EXPECT_NE(t.d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(t.c.chkArkasi->text(), QStringLiteral("Sadece yazı görünsün:"));
    EXPECT_EQ(t.c.cmdIptal->text(), QStringLiteral("İptal"));
    EXPECT_EQ(t.c.hscrlSeffaf->maximum(), 255);
    EXPECT_EQ(t.c.txtSeffaflik->text(), QStringLiteral("255"));
}

// Stored transparency is subtracted from 255 to get alpha: 100 gives 155/255, and later a slider
// value of 55 gives 200/255.
TEST(frmSeffafAyar, StoredValuesAtStartGiveAlpha155ThenOnlyTheText) {
    Seffaf t;
    t.ayarlar.KalanGoster = "1";
    t.ayarlar.KalanSeffaflik = "100";
    t.ayarlar.KalanArkasiniGöster = "0";
    t.d.AyarlariUygula();
    EXPECT_TRUE(t.w.isVisible());
    EXPECT_NEAR(t.w.windowOpacity(), 155 / 255.0, kAdim);
    EXPECT_EQ(t.c.hscrlSeffaf->value(), 100);
    EXPECT_EQ(t.c.txtSeffaflik->text(), QStringLiteral("100"));
    EXPECT_TRUE(t.Opak());

    // Turning "only the text" on swaps alpha for a colour key: opacity returns to 1, the
    // background becomes transparent, and the transparency controls are disabled.
    t.c.chkArkasi->setChecked(true);  // as a click does
    EXPECT_EQ(t.w.ArkaRenk(), 65280u);
    ASSERT_TRUE(t.w.Anahtar().has_value());
    EXPECT_NEAR(t.w.windowOpacity(), 1.0, kAdim);  // the alpha gave way to the key
    EXPECT_FALSE(t.Opak());
    EXPECT_FALSE(t.c.hscrlSeffaf->isEnabled());
    EXPECT_FALSE(t.c.txtSeffaflik->isEnabled());

    // Turning it off again restores the stored alpha and the opaque background, and the test
    // expects the background colour 0x7B2010.
    t.c.chkArkasi->setChecked(false);
    EXPECT_TRUE(t.Opak());
    EXPECT_EQ(t.w.ArkaRenk(), 0x7B2010u);
    EXPECT_NEAR(t.w.windowOpacity(), 155 / 255.0, kAdim);
    EXPECT_TRUE(t.c.hscrlSeffaf->isEnabled());
}

// Without a compositor, asking for text only sets no key, and the window stays opaque.
TEST(frmSeffafAyar, WithoutACompositorTheTextOnlyFormStaysOpaque) {
    Seffaf t(false);
    t.c.chkTrans->setChecked(true);
    t.c.chkArkasi->setChecked(true);
    EXPECT_FALSE(t.w.Anahtar().has_value());
    EXPECT_TRUE(t.Opak());
}

TEST(frmSeffafAyar, ScrollBarTextBoxAndTheKeyFilter) {
    Seffaf t;
    t.c.chkTrans->setChecked(true);
    // The slider and the text box mirror each other, and each change reaches the window's opacity
    // at once.
    t.c.hscrlSeffaf->setValue(55);
    EXPECT_EQ(t.c.txtSeffaflik->text(), QStringLiteral("55"));
    EXPECT_NEAR(t.w.windowOpacity(), 200 / 255.0, kAdim);

    t.c.txtSeffaflik->clear();
    // Typing "30x0" key by key: exactly one message is shown across the four keys, the letter is
    // dropped, and the box reads 300. The slider keeps 30, the last value in range.
    for (const QChar ch : QStringLiteral("30x0"))
        test::Tus(t.c.txtSeffaflik, ch.unicode(), QString(ch));
    ASSERT_EQ(t.mesajlar.shown.size(), 1u);
    EXPECT_EQ(t.mesajlar.shown[0].prompt, "0 ila 255 arasinda bir sayi veriniz!");
    EXPECT_EQ(t.mesajlar.shown[0].title, "Alan asildi");
    EXPECT_EQ(t.c.txtSeffaflik->text(), QStringLiteral("300"));  // the letter never got in
    EXPECT_EQ(t.c.hscrlSeffaf->value(), 30);
    // The box takes at most three digits, while backspace still edits.
    test::Tus(t.c.txtSeffaflik, '7', QStringLiteral("7"));  // no fourth digit
    EXPECT_EQ(t.c.txtSeffaflik->text(), QStringLiteral("300"));
    test::Tus(t.c.txtSeffaflik, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(t.c.txtSeffaflik->text(), QStringLiteral("30"));
}

// Clearing the first box hides the window and disables every other control; Iptal then closes the
// dialog without writing the setting.
TEST(frmSeffafAyar, ClearingTheFirstBoxHidesTheWindowAndDisablesTheRest) {
    Seffaf t;
    t.c.chkTrans->setChecked(true);
    t.c.chkTrans->setChecked(false);
    EXPECT_FALSE(t.w.isVisible());
    EXPECT_FALSE(t.c.hscrlSeffaf->isEnabled());
    EXPECT_FALSE(t.c.txtSeffaflik->isEnabled());
    EXPECT_FALSE(t.c.chkArkasi->isEnabled());
    t.d.show();
    t.c.cmdIptal->click();
    EXPECT_FALSE(t.d.isVisible());
    EXPECT_FALSE(t.w.isVisible());
    EXPECT_EQ(t.ayarlar.KalanGoster, "1");  // stored unchanged
}

TEST(frmSeffafAyar, ColoursAndTamam) {
    Seffaf t;
    t.c.chkTrans->setChecked(true);
    // The picker answers with 0x0000FF, and the label shows pure red, so stored colours keep red
    // in the low byte.
    t.renkler.answer = 0x0000FF;
    t.c.cmdYaziRenk->click();
    EXPECT_EQ(t.w.YaziRengi(), 0x0000FFu);
    EXPECT_EQ(t.w.lblVakit()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    t.renkler.answer = 0x112233;
    t.c.cmdArkaRenk->click();
    EXPECT_EQ(t.w.ArkaRenk(), 0x112233u);
    // A cancelled picker leaves the previous background colour in place.
    t.renkler.answer.reset();  // cancelled
    t.c.cmdArkaRenk->click();
    EXPECT_EQ(t.w.ArkaRenk(), 0x112233u);
    t.c.hscrlSeffaf->setValue(20);
    t.d.show();
    // Tamam closes the dialog and writes the settings in decimal, for example 0x0000FF as "255",
    // along with the slider value 20.
    t.c.cmdTamam->click();
    EXPECT_FALSE(t.d.isVisible());
    clsAppINI again(t.dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
    EXPECT_EQ(again.KalanYaziRenk, "255");
    EXPECT_EQ(again.KalanArkaRenk, std::to_string(0x112233));
    EXPECT_EQ(again.KalanArkasiniGöster, "0");
    EXPECT_EQ(again.KalanGoster, "1");
    EXPECT_EQ(again.KalanSeffaflik, "20");
}

TEST(modCommonDialog, CustomColoursStartAs254AndStayForTheRun) {
    // OzelRenkleriVer pushes the stored custom colours into the colour dialog, and every slot
    // starts at 254,254,254. OzelRenkleriAl copies them back, so a change made after Al is
    // overwritten by the next Ver.
    OzelRenkleriVer();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(QColorDialog::customColor(i), QColor(254, 254, 254)) << i;
    QColorDialog::setCustomColor(3, QColor(1, 2, 3));
    OzelRenkleriAl();
    QColorDialog::setCustomColor(3, QColor(9, 9, 9));
    OzelRenkleriVer();
    EXPECT_EQ(QColorDialog::customColor(3), QColor(1, 2, 3));
    // The stored colours last for the whole process, so slot 3 is reset to its starting value for
    // later tests.
    OzelRenkler()[3] = 0xFEFEFE;
}

}  // namespace
}  // namespace ms::gui
