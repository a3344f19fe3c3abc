/*
 * Tests the tray object only through its public calls. Menu entries are added and numbered in
 * order, removed with later entries shifting up, enabled or disabled, and one of them may be the
 * default. The tip is cut to a fixed length, and the icon is counted only when it changes.
 * Activation reasons passed to Etkinlesti become numbered signals, which QSignalSpy records so
 * each test can check how many fired and with which arguments.
 */
#include <gtest/gtest.h>

#include "tests/desktop/QtPrint.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "desktop/notify/frmSysTray.h"
#include "desktop/platform/Kaynaklar.h"

namespace ms::gui {
namespace {

// AddMenuItem returns the new entry's index, and a "-" caption yields a separator. A true third
// argument makes that entry the default, so the later true at index 3 takes the default away from
// 0. Asking for an index past the last entry falls back to 0 rather than keeping the old default.
TEST(frmSysTray, EntriesAreNumberedInOrderAndTheDefaultFollowsTheFlag) {
    frmSysTray tray;
    EXPECT_EQ(tray.AddMenuItem("&Ayarlar", "open", true), 0);
    EXPECT_EQ(tray.AddMenuItem("-", "", false), 1);
    EXPECT_EQ(tray.AddMenuItem("Son &Sürüm", "lastversion", false), 2);
    EXPECT_EQ(tray.DefaultMenuIndex(), 0);
    EXPECT_EQ(tray.Menu()->defaultAction(), tray.Entry(0));  // drawn bold
    EXPECT_TRUE(tray.Entry(1)->isSeparator());
    EXPECT_EQ(tray.AddMenuItem("&Çıkış", "close", true), 3);
    EXPECT_EQ(tray.DefaultMenuIndex(), 3);
    tray.SetDefaultMenuIndex(9);  // not an entry
    EXPECT_EQ(tray.DefaultMenuIndex(), 0);
}

// Removing index 1 of four moves c and d down to 1 and 2. Index 0 is handled differently: its
// element and key stay and only the caption empties, so Count stays 3. Indices past the end or
// negative change nothing.
TEST(frmSysTray, RemovingAnEntryMovesTheLaterOnesUp) {
    frmSysTray tray;
    for (const char* k : {"a", "b", "c", "d"}) tray.AddMenuItem(QString("cap ") + k, k);
    tray.RemoveMenuItem(1);
    ASSERT_EQ(tray.Count(), 3);
    EXPECT_EQ(tray.Caption(0), "cap a");
    EXPECT_EQ(tray.Key(1), "c");
    EXPECT_EQ(tray.Caption(2), "cap d");
    tray.RemoveMenuItem(0);  // element 0 stays, only its caption goes
    EXPECT_EQ(tray.Count(), 3);
    EXPECT_EQ(tray.Caption(0), "");
    EXPECT_EQ(tray.Key(0), "a");
    tray.RemoveMenuItem(7);  // ignored
    tray.EnableMenuItem(-1, false);
    EXPECT_EQ(tray.Count(), 3);
    tray.EnableMenuItem(2, false);
    EXPECT_FALSE(tray.Entry(2)->isEnabled());
}

TEST(frmSysTray, TheTipKeepsItsFirst64Characters) {
    frmSysTray tray;
    const QString seventy(70, QLatin1Char('x'));
    tray.SetToolTip(seventy);
    EXPECT_EQ(tray.ToolTip(), seventy.left(64));
    tray.SetToolTip("MinareSaat v2.8.7");
    EXPECT_EQ(tray.ToolTip(), "MinareSaat v2.8.7");
}

// Handing the same icon twice counts as one change. The program icon must also render at both 16
// and 48 pixels.
TEST(frmSysTray, TheSameIconIsNotHandedAgain) {
    frmSysTray tray;
    const QIcon icon = ProgramIkonu();
    tray.SetIconHandle(icon);
    tray.SetIconHandle(icon);
    EXPECT_EQ(tray.IkonDegisiklikleri(), 1);
    EXPECT_FALSE(ProgramIkonu().pixmap(16, 16).isNull());
    EXPECT_FALSE(ProgramIkonu().pixmap(48, 48).isNull());
}

// Context becomes a mouse-down carrying 2, and DoubleClick becomes a double-click carrying 1. A
// middle click is only counted as a stop request once the stop entry is shown.
TEST(frmSysTray, ClicksBecomeTheNumberedEventsAndTheMiddleButtonOnlyStopsASound) {
    frmSysTray tray;
    tray.AddMenuItem("&Ayarlar", "open", true);
    tray.AddMenuItem("&Çıkış", "close");
    QSignalSpy down(&tray, &frmSysTray::SysTrayMouseDown);
    QSignalSpy dbl(&tray, &frmSysTray::SysTrayDoubleClick);
    QSignalSpy menu(&tray, &frmSysTray::MenuClick);
    QSignalSpy stop(&tray, &frmSysTray::EzanDurdur);

    tray.Etkinlesti(QSystemTrayIcon::Context);
    tray.Etkinlesti(QSystemTrayIcon::DoubleClick);
    tray.Etkinlesti(QSystemTrayIcon::MiddleClick);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);
    ASSERT_EQ(dbl.size(), 1);
    EXPECT_EQ(dbl[0][0].toInt(), 1);
    EXPECT_EQ(stop.size(), 0);  // nothing plays: no event at all

    // Showing the stop entry makes a middle click and a trigger of that entry both emit
    // EzanDurdur, one emission each.
    tray.EzanDurdurGoster(true);
    EXPECT_TRUE(tray.EzanDurdurAction()->isVisible());
    tray.Etkinlesti(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(stop.size(), 1);
    tray.EzanDurdurAction()->trigger();
    EXPECT_EQ(stop.size(), 2);
    EXPECT_EQ(menu.size(), 0);  // the stop entry has no number

    // A numbered entry reports both its index and its key, here 1 and "close", as the two
    // MenuClick arguments.
    tray.Entry(1)->trigger();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 1);
    EXPECT_EQ(menu[0][1].toString(), "close");
}

}  // namespace
}  // namespace ms::gui
