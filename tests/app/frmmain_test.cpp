#include <gtest/gtest.h>

#include "app/KomutSatiri.h"
#include "app/frmMainMantigi.h"
#include "data/clsCrypt.h"
#include "data/modFile.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms {
namespace {

TEST(frmMainMantigi, LoadsSettingsAndStartsWhenTodayIsThere) {
    test::TempDir dir;
    ASSERT_EQ(WriteFileAtomic(dir.File("MinareSaat.INI"), "[Vakit Bilgileri]\r\nCookie=ABC=1\r\n"),
              0);
    frmMainState form;
    test::FakeMessageBox boxes;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    test::FakeClock clock(DateTime::FromCivil(2026, 12, 12, 12, 0, 0));
    {
        frmMainMantigi ana({form, boxes, sound, surfaces, nullptr, clock}, dir.path().string(),
                           LocaleValues());
        EXPECT_EQ(ana.Oturum().AktifCookie, "ABC=1");
        EXPECT_FALSE(ana.Oturum().CookieAlindi);
        EXPECT_EQ(ana.Zaman().SonVakit, -2);
        EXPECT_FALSE(ana.Form_Load());  // no times file yet
        EXPECT_FALSE(form.Timer1Enabled);

        clsCrypt crypt(boxes);
        ASSERT_TRUE(crypt.DoEncrypt(dir.File("MinareSaat.cry"),
                                    test::MonthText(DateTime::FromCivil(2026, 12, 1), 31)));
        EXPECT_TRUE(ana.Baslat());
        EXPECT_TRUE(form.Timer1Enabled);
        ana.Timer1_Timer();
        EXPECT_FALSE(surfaces.lblVakit.empty());
    }
    // the settings were written at creation and once more at the end, the cookie kept
    const std::string ini = ReadTextFile(dir.File("MinareSaat.INI"));
    EXPECT_NE(ini.find("Cookie=ABC=1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Son Indirme Tarihi=01.01.2001\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace ms
