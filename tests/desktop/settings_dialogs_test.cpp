/*
 * Tests the prayer-call dialog frmEzan and the reminder dialog frmHatirAyar against real settings
 * in a temporary folder. Sound, message boxes and the file dialog are replaced by fakes that
 * record calls, so tests check what each button asks for. Values are checked both in the clsAppINI
 * fields and in the raw INI text read back by Ini.
 */
#include <gtest/gtest.h>

#include "tests/desktop/QtPrint.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/OrtakMetinler.h"
#include "data/Windows1254.h"
#include "data/modFile.h"
#include "desktop/settings/frmEzan.h"
#include "desktop/settings/frmHatirAyar.h"
#include "settings/clsAppINI.h"
#include "support/FakeMessageBox.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

// Records a failure that names the missing control, then returns the pointer, which is null in
// that case.
template <class T>
T* Control(QWidget& w, const QString& name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Settings are built with an empty date format; metinler supplies the prayer names the reminder
// dialog shows.
struct Dialogs : ::testing::Test {
    test::TempDir dir;
    test::FakeMessageBox boxes;
    test::FakeSound sound;
    std::unique_ptr<clsAppINI> ayarlar = std::make_unique<clsAppINI>(dir.path().string(), "");
    OrtakMetinler metinler = OrtakMetinler::FromLocale(LocaleValues());
    std::string Ini() const { return ReadTextFile(dir.File("MinareSaat.INI")); }
};

TEST_F(Dialogs, EzanTamamStoresEveryRowAndIptalStoresNone) {
    ayarlar->Sabah = 30;
    // The QPointer goes null if the dialog deletes itself on closing, which the check after Tamam
    // allows for.
    QPointer<frmEzan> dlg = new frmEzan(*ayarlar, sound, boxes, true);
    dlg->Form_Load();
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), "Ezan Ayarları");
    dlg->txtPath(2)->setText("/tmp/ikindi.mp3");
    // A path that Windows-1254 cannot encode is still kept as typed, both in the settings and when
    // the dialog is reopened.
    dlg->txtPath(3)->setText("/музыка/акшам.mp3");  // no Windows-1254 name, kept all the same
    dlg->chkEzan(2)->setChecked(true);
    dlg->chkPopUp(2)->setChecked(false);
    // The file dialog of row 0 puts the chosen path into its box.
    dlg->DosyaSec = [](QWidget*, const QString& title, const QString& folder,
                       const QString& filter) {
        EXPECT_EQ(title, "Ezan Dosyasinin yeri...");
        EXPECT_TRUE(folder.endsWith('/'));
        EXPECT_TRUE(filter.startsWith("Mp3 Dosyasi (*.mp3);;Wav Dosyasi (*.wav)"));
        return QStringLiteral("/müzik/sabah ezanı.mp3");
    };
    Control<QPushButton>(*dlg, "cmdSec_0")->click();
    EXPECT_EQ(dlg->txtPath(0)->text(), "/müzik/sabah ezanı.mp3");
    Control<QPushButton>(*dlg, "cmdTamam")->click();
    EXPECT_TRUE(dlg.isNull() || !dlg->isVisible());
    EXPECT_EQ(ayarlar->EzanYeri[2], "/tmp/ikindi.mp3");
    EXPECT_EQ(ayarlar->EzanOkuAyari[2], "1");
    EXPECT_EQ(ayarlar->EzanPencereGoster[2], "0");
    EXPECT_EQ(ayarlar->EzanYeri[0], "/müzik/sabah ezanı.mp3");
    // Row index 2 is stored under the key number 3, with CRLF line ends.
    EXPECT_NE(Ini().find("Ezan Oku 3=1\r\n"), std::string::npos);

    EXPECT_EQ(ayarlar->EzanYeri[3], "/музыка/акшам.mp3");

    dlg = new frmEzan(*ayarlar, sound, boxes, true);
    dlg->Form_Load();
    EXPECT_EQ(dlg->txtPath(3)->text(), "/музыка/акшам.mp3");
    dlg->txtPath(1)->setText("/elsewhere.mp3");
    auto* sabah = Control<QLineEdit>(*dlg, "txtSabah");
    sabah->setText("");
    // The x and the third digit are refused, leaving "45".
    QTest::keyClicks(sabah, "4x57");  // a letter and a third digit are refused
    EXPECT_EQ(sabah->text(), "45");
    // Sabah is stored on every keystroke, so Iptal undoes the path change but not this value.
    EXPECT_EQ(ayarlar->Sabah, 45);  // taken at once, as it is typed
    Control<QPushButton>(*dlg, "cmdIptal")->click();
    EXPECT_NE(ayarlar->EzanYeri[1], "/elsewhere.mp3");
    EXPECT_EQ(ayarlar->Sabah, 45);
    delete dlg;
}

// Each listen first stops its row's alias (MyAlias plus the row index), then plays only if the
// file exists. That gives stop and play for row 3, stop and a message for row 4, and a final stop
// from row 3's stop button.
TEST_F(Dialogs, EzanDinleStopsTheRowThenPlaysOrSaysTheFileIsMissing) {
    const std::string file = dir.File("ezan.wav");
    // Only a WAV header is written; the fake sound never reads the file.
    ASSERT_EQ(WriteFileAtomic(file, "RIFF\x24\0\0\0WAVE"), 0);
    frmEzan dlg(*ayarlar, sound, boxes, true);
    dlg.Form_Load();
    dlg.txtPath(3)->setText(QString::fromStdString(file));
    dlg.txtPath(4)->setText(QString::fromStdString(dir.File("yok.mp3")));
    Control<QPushButton>(dlg, "cmdDinle_3")->click();
    Control<QPushButton>(dlg, "cmdDinle_4")->click();
    Control<QPushButton>(dlg, "cmdDurdur_3")->click();
    ASSERT_EQ(sound.calls.size(), 4u);
    EXPECT_EQ(sound.calls[0].what, "stop");
    EXPECT_EQ(sound.calls[0].alias, "MyAlias3");
    EXPECT_EQ(sound.calls[1].what, "play");
    EXPECT_EQ(sound.calls[1].alias, "MyAlias3");
    EXPECT_EQ(sound.calls[2].alias, "MyAlias4");  // the stop of row 4; no play
    EXPECT_EQ(sound.calls[3].what, "stop");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Dosya bulunamadi!");
}

// Pressing Tamam unchanged must store back exactly what was loaded and call the recalculation
// callback once. Example: 5000 ms shows as "5" seconds, and the stored shape -1 selects
// optHatPencSekil_1.
TEST_F(Dialogs, HatirAyarTamamAtOnceStoresEverythingAsItWas) {
    ayarlar->DakikaOnce = {10, 0, 25, 30, 15, 5};
    ayarlar->Hatirlat = {true, false, true, true, false, true};
    ayarlar->IkindiKerahetZamani = 40;
    ayarlar->IkindiKerahetHatirlat = true;
    ayarlar->EzanPencereSekli = -1;
    ayarlar->EzanPencereKalmaSuresi = 5000;
    ayarlar->EzanPencereOtomatikKapanma = 1;
    int hesaplandi = 0;
    QPointer<frmHatirAyar> dlg = new frmHatirAyar(*ayarlar, metinler, boxes, [&] { ++hesaplandi; });
    dlg->Form_Load();
    EXPECT_EQ(dlg->chkVakit(1)->text(), "Sabah");
    EXPECT_EQ(Control<QLineEdit>(*dlg, "txtHatPencSure")->text(), "5");
    EXPECT_TRUE(Control<QRadioButton>(*dlg, "optHatPencSekil_1")->isChecked());
    EXPECT_TRUE(dlg->cmdTamam_Click());
    EXPECT_EQ(hesaplandi, 1);
    EXPECT_EQ(ayarlar->DakikaOnce, (std::array<std::int16_t, 6>{10, 0, 25, 30, 15, 5}));
    EXPECT_EQ(ayarlar->Hatirlat, (std::array<bool, 6>{true, false, true, true, false, true}));
    EXPECT_EQ(ayarlar->IkindiKerahetZamani, 40);
    EXPECT_TRUE(ayarlar->IkindiKerahetHatirlat);
    EXPECT_EQ(ayarlar->EzanPencereSekli, -1);
    EXPECT_EQ(ayarlar->EzanPencereKalmaSuresi, 5000);
    EXPECT_EQ(ayarlar->EzanPencereOtomatikKapanma, 1);
    EXPECT_TRUE(boxes.shown.empty());
    delete dlg;
}

// The stored stay time is the seconds typed multiplied by 1000 (7 gives 7000); clearing auto-close
// disables the seconds box.
TEST_F(Dialogs, HatirAyarStoresTheNewValues) {
    frmHatirAyar dlg(*ayarlar, metinler, boxes, nullptr);
    dlg.Form_Load();
    dlg.txtHatirZaman(2)->setText("");
    dlg.txtHatirZaman(4)->setText("12");
    Control<QRadioButton>(dlg, "optHatPencSekil_0")->setChecked(true);
    Control<QLineEdit>(dlg, "txtHatPencSure")->setText("7");
    Control<QCheckBox>(dlg, "chkHatPencAuto")->setChecked(false);
    EXPECT_FALSE(Control<QLineEdit>(dlg, "txtHatPencSure")->isEnabled());
    ASSERT_TRUE(dlg.cmdTamam_Click());
    // An empty reminder box counts as 0 minutes, although an empty kerahet box is refused below.
    EXPECT_EQ(ayarlar->DakikaOnce[2], 0);  // an empty box is 0 minutes
    EXPECT_EQ(ayarlar->DakikaOnce[4], 12);
    EXPECT_EQ(ayarlar->EzanPencereSekli, 0);
    EXPECT_EQ(ayarlar->EzanPencereKalmaSuresi, 7000);
    EXPECT_EQ(ayarlar->EzanPencereOtomatikKapanma, 0);
    EXPECT_NE(Ini().find("Ezan Pencere Kalma Suresi=7000\r\n"), std::string::npos);
}

TEST_F(Dialogs, HatirAyarRefusesTextThatIsNotAWholeNumberInRange) {
    struct Case {
        const char* box;
        const char* text;
        const char* named;
    };
    // Each row puts one bad value into one box: a word, a number out of range, a decimal, an empty
    // box, a value too large, and a negative.
    const Case cases[] = {
        {"txtHatirZaman_2", "on", "Öğle"},       {"txtHatirZaman_0", "40000", "İmsak"},
        {"txtHatirZaman_5", "2.5", "Yatsı"},     {"txtIkindiKerahetDakika", "", "Kerahet"},
        {"txtHatPencSure", "3000000", "saniye"}, {"txtHatPencSure", "-1", "saniye"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" = ") + c.text);
        boxes.shown.clear();
        ayarlar->DakikaOnce[1] = 33;
        frmHatirAyar dlg(*ayarlar, metinler, boxes, nullptr);
        dlg.Form_Load();
        dlg.show();
        // Row 1 gets a valid new value, so its stored 33 staying unchanged shows that validation
        // finishes before anything is stored.
        dlg.txtHatirZaman(1)->setText("9");
        Control<QLineEdit>(dlg, c.box)->setText(c.text);
        EXPECT_FALSE(dlg.cmdTamam_Click());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(ayarlar->DakikaOnce[1], 33);  // nothing stored
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The prompt is in Windows-1254, so it is converted to UTF-8 before searching it for the
        // field's name.
        EXPECT_NE(Cp1254ToUtf8(boxes.shown[0].prompt).find(c.named), std::string::npos)
            << Cp1254ToUtf8(boxes.shown[0].prompt);
    }
}

}  // namespace
}  // namespace ms::gui
