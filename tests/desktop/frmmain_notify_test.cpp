#include <gtest/gtest.h>

#include "QtYardim.h"
#include "data/Windows1254.h"
#include "desktop/app/frmMain.h"
#include "desktop/notify/BildirimYuzeyleri.h"
#include "desktop/notify/frmSeffaf.h"
#include "desktop/notify/modMp3Play.h"
#include "desktop/platform/QtEventPump.h"
#include "desktop/settings/frmSeffafAyar.h"
#include "settings/clsINIFile.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

// The main window's start-up applies the stored countdown settings through the dialog, and its
// button only shows the dialog.
TEST(frmMain, StartUpShowsTheCountdownWindowAsStoredAndTheButtonShowsItsDialog) {
    ms::test::TempDir dir;
    {
        clsAppINI ayarlar(dir.path().string(), "dd.MM.yyyy");
        ayarlar.KalanGoster = "1";
        ayarlar.KalanSeffaflik = "100";
        ayarlar.KalanArkasiniGöster = "1";
        ayarlar.Update();
    }
    ms::test::FakeMessageBox messages;
    ms::test::FakeClock clock;
    QtEventPump pump;
    QtSesCalar ses;
    auto frm = std::make_unique<frmMain>(frmMain::Hizmetler{messages, ses, nullptr, pump, clock,
                                                            dir.path().string(), LocaleValues{}});
    frm->Form_Load();
    frmSeffaf& w = frm->Yuzeyler().Seffaf();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Anahtar().has_value());  // text only, after alpha 155
    ASSERT_NE(frm->SeffafAyar(), nullptr);
    EXPECT_FALSE(frm->SeffafAyar()->isVisible());
    EXPECT_EQ(frm->SeffafAyar()->Mantik().hscrlSeffaf(), 100);
    frm->cmdSeffafPencere_Click();
    EXPECT_TRUE(frm->SeffafAyar()->isVisible());

    // Notices go to the program's own surfaces.
    frm->Yuzeyler().EzanNotuGoster(ansi("Öğle Vakti Girdi"), "x");
    EXPECT_NE(frm->Yuzeyler().EzanNotu(), nullptr);

    frm->Unload();
    EXPECT_TRUE(test::Bekle([&] { return frm->Unloaded(); }));
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace ms::gui
