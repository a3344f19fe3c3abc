#pragma once
// A main window over a program folder of its own, with recorded message boxes and notices and a
// clock the test sets.

#include <QString>
#include <memory>

#include "data/clsCrypt.h"
#include "desktop/app/frmMain.h"
#include "desktop/notify/modMp3Play.h"
#include "desktop/platform/QtEventPump.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "support/TimesText.h"

namespace ms::test {

struct ShellFixture {
    TempDir dir;
    FakeMessageBox boxes;
    FakeSurfaces surfaces;
    FakeClock clock{DateTime::FromCivil(2026, 12, 12, 12, 0, 0)};
    gui::QtSesCalar ses;
    gui::QtEventPump pump;
    std::unique_ptr<gui::frmMain> frm;

    ShellFixture() { qputenv("MINARESAAT_DIR", QByteArray::fromStdString(dir.path().string())); }
    ~ShellFixture() {
        frm.reset();
        qunsetenv("MINARESAAT_DIR");
    }

    void WriteMonth() {
        clsCrypt crypt(boxes);
        crypt.DoEncrypt(dir.File("MinareSaat.cry"),
                        MonthText(DateTime::FromCivil(2026, 12, 1), 31));
    }

    gui::frmMain& Load(LocaleValues locale = LocaleValues()) {
        frm = std::make_unique<gui::frmMain>(gui::frmMain::Hizmetler{
            boxes, ses, &surfaces, pump, clock, dir.path().string(), std::move(locale)});
        frm->Form_Load();
        return *frm;
    }
};

}  // namespace ms::test
