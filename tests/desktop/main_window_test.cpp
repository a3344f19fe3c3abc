#include <gtest/gtest.h>

#include "tests/desktop/QtPrint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "data/modFile.h"
#include "desktop/misc/Autostart.h"
#include "desktop/notify/frmSysTray.h"
#include "tests/desktop/ShellFixture.h"

namespace ms::gui {
namespace {

template <class T>
T* Control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(frmMain, LoadsHiddenWithTheTrayMenuCaptionsAndTheMonth) {
    test::ShellFixture f;
    f.WriteMonth();
    frmMain& frm = f.Load();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(frm.Timer1().isActive());
    EXPECT_EQ(frm.Timer1().interval(), 500);
    EXPECT_EQ(frm.windowTitle(), "MinareSaat v2.8.7");
    EXPECT_EQ(Control<QPushButton>(frm, "cmdIndir")->text(), "Bir aylık vakitleri yükle");
    EXPECT_EQ(Control<QCheckBox>(frm, "chkAutostart")->text(), "Baslangıçta Çalıstır");
    EXPECT_EQ(Control<QLabel>(frm, "lblBaslik")->text(),
              "    Tarih       İmsak Güneş Öğle    İkindi   Akşam Yatsı");
    EXPECT_TRUE(Control<QPlainTextEdit>(frm, "Text3")->toPlainText().contains("12.12.2026"));
    EXPECT_TRUE(Control<QPlainTextEdit>(frm, "txtBuguen")->toPlainText().contains("12.12.2026"));
    EXPECT_EQ(Control<QPushButton>(frm, "cmdAbout")->geometry(), QRect(304, 184, 121, 25));

    frmSysTray* tray = frm.SysTray();
    ASSERT_NE(tray, nullptr);
    const QStringList keys = {"open", "", "minaresaat", "lastversion", "about", "", "close"};
    ASSERT_EQ(tray->Count(), keys.size());
    for (int i = 0; i < tray->Count(); ++i) EXPECT_EQ(tray->Key(i), keys[i]) << i;
    EXPECT_EQ(tray->Caption(0), "&Ayarlar");
    EXPECT_EQ(tray->Caption(3), "Son &Sürüm");
    EXPECT_EQ(tray->Caption(6), "&Çıkış");
    EXPECT_EQ(tray->DefaultMenuIndex(), 0);
    EXPECT_EQ(tray->ToolTip(), "MinareSaat v2.8.7");
}

TEST(frmMain, AWrongClockAtStartChecksOnceAMinuteAndTheTickComesBack) {
    test::ShellFixture f;
    f.WriteMonth();
    // A city the program cannot compute: nothing stands in for the downloaded month.
    ASSERT_EQ(WriteFileAtomic(f.dir.File("MinareSaat.INI"),
                              "[Vakit Bilgileri]\r\nSehir=4B415241434159\r\n"),
              0);
    f.clock.Set(DateTime::FromCivil(2027, 5, 1, 9, 0, 0));  // a date the month does not hold
    frmMain& frm = f.Load();
    EXPECT_FALSE(frm.Timer1().isActive());
    ASSERT_TRUE(frm.GunDenetimi().isActive());
    EXPECT_EQ(frm.GunDenetimi().interval(), 60000);

    f.clock.Set(DateTime::FromCivil(2026, 12, 12, 9, 0, 0));  // the clock is right again
    frm.GunDenetimi().start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frm.Timer1().isActive(); }, 2000));
    EXPECT_FALSE(frm.GunDenetimi().isActive());
}

TEST(frmMain, CaptionsLoseTheTurkishOnlyLettersOffATurkishSystem) {
    test::ShellFixture f;
    LocaleValues english;
    english.languageAbbrev = "ENU";
    frmMain& frm = f.Load(english);
    EXPECT_EQ(Control<QPushButton>(frm, "cmdUlkeSehir")->text(), "Ülke ve Sehir Seç");
    EXPECT_EQ(Control<QLabel>(frm, "lblBaslik")->text(),
              "    Tarih       Imsak Günes Ögle    Ikindi   Aksam Yatsi");
}

TEST(frmMain, TheCloseBoxDoesNothingKapatHidesAndOnlyCikisEnds) {
    test::ShellFixture f;
    frmMain& frm = f.Load();
    QSignalSpy ended(&frm, &frmMain::unloaded);
    frm.m_frmSysTray_SysTrayDoubleClick(1);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.close());  // the title bar's close box
    EXPECT_TRUE(frm.isVisible());
    Control<QPushButton>(frm, "cmdHide")->click();
    EXPECT_FALSE(frm.isVisible());
    for (const char* key : {"open", "about"}) frm.m_frmSysTray_MenuClick(0, key);
    EXPECT_EQ(ended.size(), 0);
    EXPECT_NE(frm.SysTray(), nullptr);

    frm.m_frmSysTray_MenuClick(6, "close");
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(frm.SysTray(), nullptr);  // the icon went first
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.Timer1().isActive());
}

TEST(frmMain, AnUnknownMenuKeyIsReported) {
    test::ShellFixture f;
    frmMain& frm = f.Load();
    frm.m_frmSysTray_MenuClick(9, "bogus");
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].prompt, "Clicked item with key bogus");
    EXPECT_EQ(f.boxes.shown[0].icon, MsgIcon::Information);
}

TEST(frmMain, TheTimesTextLeavesNothingOnTheClipboard) {
    test::ShellFixture f;
    f.WriteMonth();
    QClipboard* clip = QApplication::clipboard();
    clip->setText("from another program");
    frmMain& frm = f.Load();  // loading the month writes the text, which empties the clipboard
    EXPECT_TRUE(clip->text().isEmpty());

    auto* text3 = Control<QPlainTextEdit>(frm, "Text3");
    frm.m_frmSysTray_SysTrayDoubleClick(1);
    text3->setFocus();
    text3->selectAll();
    QTest::keyClick(text3, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(clip->text().isEmpty());

    // A right click shows the one-item menu instead of the text box's own.
    QTest::mousePress(text3->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QMenu* menu = frm.mnuText();
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "MinareSaat");
    menu->hide();
}

TEST(frmMain, TheAutostartBoxWritesAndRemovesTheEntryAndTheSetting) {
    test::ShellFixture f;
    frmMain& frm = f.Load();
    auto* box = Control<QCheckBox>(frm, "chkAutostart");
    const QString entry = AutostartYolu();
    EXPECT_TRUE(entry.endsWith("/autostart/MinareSaat.desktop"));
    EXPECT_TRUE(entry.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));

    box->click();
    ASSERT_TRUE(QFileInfo::exists(entry));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\"\n"))
        << text;
    EXPECT_NE(ReadTextFile(f.dir.File("MinareSaat.INI")).find("Autostart=1\r\n"),
              std::string::npos);

    box->click();
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_NE(ReadTextFile(f.dir.File("MinareSaat.INI")).find("Autostart=0\r\n"),
              std::string::npos);
    box->click();  // once more, then clear it with no entry there
    QFile::remove(entry);
    box->click();
    EXPECT_NE(ReadTextFile(f.dir.File("MinareSaat.INI")).find("Autostart=0\r\n"),
              std::string::npos);
}

TEST(AutostartMetni, QuotesAndEscapesThePath) {
    const QString text = AutostartMetni("/opt/my \"odd\" $dir/100%/minaresaat");
    EXPECT_TRUE(text.contains("Exec=\"/opt/my \\\\\"odd\\\\\" \\\\$dir/100%%/minaresaat\"\n"))
        << text;
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
}

TEST(frmMain, EndingWritesTheSettingsEvenWhenNothingChanged) {
    test::ShellFixture f;
    f.Load();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(f.dir.File("MinareSaat.INI"))));
    f.frm->Unload();
    f.frm.reset();
    EXPECT_TRUE(FileExists(f.dir.File("MinareSaat.INI")));
}

}  // namespace
}  // namespace ms::gui
