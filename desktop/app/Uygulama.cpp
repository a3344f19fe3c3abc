#include "desktop/app/Uygulama.h"

#include <QApplication>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "desktop/app/frmMain.h"
#include "desktop/notify/modMp3Play.h"
#include "desktop/platform/Kaynaklar.h"
#include "desktop/platform/QtEventPump.h"
#include "desktop/platform/QtMessageBox.h"
#include "desktop/platform/TekOrnek.h"
#include "desktop/platform/UnixSinyalleri.h"
#include "platform/IClock.h"
#include "platform/ProgramFolder.h"

namespace ms::gui {
namespace {

// When the display goes away under it, Qt ends the process with exit(); the settings are
// written here then, as at an orderly end.
std::function<void()>* g_sonKayit = nullptr;

void SonKayit() {
    if (g_sonKayit && *g_sonKayit) (*g_sonKayit)();
}

// Without a tray host the icon cannot be seen; the window then shows so that the program is
// never invisible. The icon docks by itself when a host appears later.
constexpr int kTepsiBeklemesiMs = 3000;

}  // namespace

bool MasaustuHazirla() {
    const bool platformSecildi = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY");
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (!platformSecildi && x11) qputenv("QT_QPA_PLATFORM", "xcb");
    // The windows are small; shared-memory images would wake Qt's X11 reader thread for a
    // completion event at every repaint of the countdown, twice the wake-ups of an idle run.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    return platformSecildi || x11 || wayland;
}

int Calistir(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("MinareSaat"));
    QApplication::setApplicationVersion(QStringLiteral("2.8.7"));
    QGuiApplication::setDesktopFileName(QStringLiteral("minaresaat"));
    QApplication::setWindowIcon(ProgramIkonu());

    const std::string folder = ProgramFolder().string();
    TekOrnek tek(QString::fromStdString(folder));
    if (!tek.Al()) {
        std::fputs(tek.Devredildi() ? "MinareSaat zaten çalışıyor; ana penceresi öne getirildi.\n"
                                    : "MinareSaat zaten çalışıyor.\n",
                   stdout);
        return 0;
    }

    QtMessageBox messages;
    QtEventPump pump;
    SystemClock clock;
    QtSesCalar ses;
    frmMain frm({messages, ses, nullptr, pump, clock, folder, LocaleValues::System()});

    std::function<void()> sonKayit = [&frm] { frm.Mantik().Ayarlar().Update(); };
    g_sonKayit = &sonKayit;
    std::atexit(SonKayit);

    QObject::connect(&frm, &frmMain::unloaded, &app, &QCoreApplication::quit);
    UnixSinyalleri sinyaller;
    QObject::connect(&sinyaller, &UnixSinyalleri::geldi, &frm, &frmMain::Unload);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frm,
                     [&frm](QSessionManager&) { frm.Mantik().Ayarlar().Update(); });
    QObject::connect(&tek, &TekOrnek::gosterIstendi, &frm, &frmMain::Goster);

    frm.Form_Load();
    QTimer::singleShot(kTepsiBeklemesiMs, &frm, [&frm] {
        if (!QSystemTrayIcon::isSystemTrayAvailable() && !frm.Unloaded()) frm.Goster();
    });

    const int rc = app.exec();
    g_sonKayit = nullptr;
    return rc;
}

}  // namespace ms::gui
