#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include "data/Windows1254.h"
#include "desktop/notify/BildirimYuzeyleri.h"
#include "desktop/notify/QtResim.h"
#include "notify/MaskScan.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

// Lets the event loop run until `done` or the time is up.
template <class F>
bool Bekle(F done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

struct Yuzeyler {
    test::TempDir dir;
    clsAppINI ayarlar{dir.path().string(), "dd.MM.yyyy"};
    BildirimYuzeyleri y{ayarlar, true, true};
};

TEST(PopUpPenceresi, SlidesOutPaintedWithItsShapeAndText) {
    Yuzeyler t;
    t.ayarlar.EzanPencereKalmaSuresi = 1000;
    t.y.PopUpGoster(ansi("Öğle Vaktine 30 dak. kaldı"));
    clsTaskbarNotifier& n = t.y.Notifier();
    ASSERT_EQ(n.State(), StateAppearing);
    ASSERT_TRUE(Bekle([&] { return n.State() == StateStaying; }));
    SinifPenceresi* w = t.y.Sistem().SinifPenceresiOf(n.hWnd());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(300, 100));
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    // The face, not the class's white: the body's green under the text area.
    const QColor body = shot.pixelColor(150, 97);
    EXPECT_LT(body.red(), 60) << body.name().toStdString();
    EXPECT_GT(body.green(), 40) << body.name().toStdString();
}

}  // namespace
}  // namespace ms::gui
