/*
 * Tests the notification popup on an offscreen desktop: the shipped face and text pictures, the
 * sliding window built from them, the close box, the hover cursor and the queue of notices. Each
 * window test builds a Yuzeyler fixture, calls PopUpGoster, and then polls with Bekle until the
 * notifier reports the popup out. Checks go through both the notifier's state and the Qt widget
 * found for its window handle. The coordinates used throughout are the 300×100 face, the text
 * rectangle 20,56–270,94 and the close box around 292,46.
 */
#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>

#include "QtYardim.h"
#include "data/Windows1254.h"
#include "desktop/notify/BildirimYuzeyleri.h"
#include "desktop/notify/QtResim.h"
#include "notify/MaskScan.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

using test::Bekle;

// Members initialise in declaration order, and each one uses the one before it: ayarlar takes
// dir's path, y takes ayarlar, and n refers into y. Reordering them would hand an unbuilt member
// to a constructor.
struct Yuzeyler {
    ms::test::TempDir dir;
    clsAppINI ayarlar{dir.path().string(), "dd.MM.yyyy"};
    BildirimYuzeyleri y{ayarlar, true, true};
    clsTaskbarNotifier& n = y.Notifier();

    // Maps the notifier's window handle to its Qt widget through the surfaces' system; tests
    // assert it is not null before using it.
    SinifPenceresi* Pencere() { return y.Sistem().SinifPenceresiOf(n.hWnd()); }
    // The popup counts as out when it is staying, or when it is idle with a positive slide offset.
    // The second case covers auto-close off, where the notifier settles idle while still shown, as
    // the close-box test asserts.
    bool Disarida() {
        return Bekle([&] {
            return n.State() == StateStaying || (n.State() == StateIdle && n.SlideY() > 0);
        });
    }
};

// Loads the pictures the way the program does and checks that their sizes and shapes agree with
// the fixed coordinates the window code tests against.
TEST(PopUpPenceresi, ShippedPicturesFitTheMainWindowsCoordinates) {
    QtResimYukleyici yukleyici;
    const auto face = yukleyici.LoadPicture(PopUpKontrolu::kYuz);
    const auto text = yukleyici.LoadPicture(PopUpKontrolu::kYaziAlani);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(face->Width(), 300);
    EXPECT_EQ(face->Height(), 100);
    EXPECT_EQ(text->Width(), 300);
    EXPECT_EQ(text->Height(), 100);

    PixelRect r;
    // The text picture marks its text area in magenta; the scanned bounds must be exactly 20,56 to
    // 270,94, both ends inclusive.
    ASSERT_TRUE(ScanTextRect(*text, kMagenta, r));
    EXPECT_EQ(r, (PixelRect{20, 56, 270, 94}));
    // The window outline keeps the face's non-magenta pixels, so the points below test which
    // pixels are clickable.
    const Region outline = OutlineFromMask(*face, kMagenta);
    // The close box the main window tests for (287–298 × 41–52) is on the face, and apart from
    // the text.
    for (int y = 41; y <= 52; ++y)
        for (int x = 287; x <= 298; ++x)
            ASSERT_TRUE(RegionContains(outline, x, y)) << x << "," << y;
    // The text ends left of column 287, so a click on the text can never reach the close box.
    EXPECT_LT(r.right, 287);
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) ASSERT_TRUE(RegionContains(outline, x, y));
    // Outside the shape: beside the title tab and the rounded corners.
    EXPECT_FALSE(RegionContains(outline, 299, 0));
    EXPECT_FALSE(RegionContains(outline, 200, 10));
    EXPECT_FALSE(RegionContains(outline, 0, 99));
    EXPECT_TRUE(RegionContains(outline, 10, 10));

    // White text reads well: the face under the text is dark (contrast with white above 7:1).
    const QImage img = Goruntu(*face);
    // worst ends up holding the brightest sampled luminance under the text, so one light pixel is
    // enough to fail the check.
    double worst = 0;
    // Only every second row and every fifth column are sampled, which keeps the check cheap.
    for (int y = r.top; y <= r.bottom; y += 2)
        for (int x = r.left; x <= r.right; x += 5) {
            const QColor c = img.pixelColor(x, y);
            // Converts an 8-bit channel to linear light with the sRGB curve before the channels
            // are weighted into relative luminance.
            auto lin = [](double v) {
                v /= 255.0;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            const double l =
                0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
            worst = std::max(worst, l);
        }
    // White has luminance 1, so the ratio is 1.05 / (worst + 0.05), and it exceeds 7 only if worst
    // is below 0.1. Example: a grey of 100,100,100 linearises to about 0.127, which gives 1.05 /
    // 0.177 ≈ 5.9 and fails.
    EXPECT_GT(1.05 / (worst + 0.05), 7.0);
}

TEST(PopUpPenceresi, SlidesOutPaintedWithItsShapeAndText) {
    Yuzeyler t;
    // One second, as the settings dialog stores seconds multiplied by 1000.
    t.ayarlar.EzanPencereKalmaSuresi = 1000;
    // The clock runs only while the popup moves: none before, one while it appears, and back to
    // none once it has gone.
    EXPECT_EQ(t.y.Sistem().CalisanZamanlayicilar(), 0u);  // no clock while nothing moves
    t.y.PopUpGoster(ansi("Öğle Vaktine 30 dak. kaldı"));
    ASSERT_EQ(t.n.State(), StateAppearing);
    EXPECT_EQ(t.y.Sistem().CalisanZamanlayicilar(), 1u);
    ASSERT_TRUE(t.Disarida());
    SinifPenceresi* w = t.Pencere();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(300, 100));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
    // Next to the panel: with none, the bottom-right corner of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // With no panel on the offscreen screen, the popup's bottom-right corner sits exactly on the
    // screen's bottom-right corner.
    EXPECT_EQ(w->geometry().bottomRight(), screen.bottomRight());

    // The live window mask matches the outline test: the close box and the upper left are inside,
    // and the top-right corner is cut away.
    EXPECT_TRUE(w->mask().contains(QPoint(292, 46)));
    EXPECT_TRUE(w->mask().contains(QPoint(5, 5)));
    EXPECT_FALSE(w->mask().contains(QPoint(299, 0)));

    const QImage shot = w->grab().toImage();
    const QColor body = shot.pixelColor(150, 97);
    EXPECT_LT(body.red(), 60) << body.name().toStdString();
    // The loop bounds are exclusive, so this counts light pixels strictly inside the text
    // rectangle; more than 50 shows the text was painted.
    int white = 0;  // the text, drawn white into the text rectangle
    for (int y = 56; y < 94; ++y)
        for (int x = 20; x < 270; ++x) white += shot.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(white, 50);

    // After the stay time the popup hides on its own, the notifier goes idle, the control no
    // longer reports it out, and the timer stops.
    ASSERT_TRUE(Bekle([&] { return !w->isVisible(); }));
    EXPECT_EQ(t.n.State(), StateIdle);
    EXPECT_FALSE(t.y.Kontrol().Disarida());
    EXPECT_TRUE(Bekle([&] { return t.y.Sistem().CalisanZamanlayicilar() == 0; }));
}

TEST(PopUpPenceresi, PressAndReleaseOnTheCloseBoxSlidesItBack) {
    Yuzeyler t;
    // Auto-close off, so the popup stays out and only a click on the close box sends it back.
    t.ayarlar.EzanPencereOtomatikKapanma = 0;
    t.y.PopUpGoster("a");
    ASSERT_TRUE(t.Disarida());
    ASSERT_EQ(t.n.State(), StateIdle);  // stays out until closed
    SinifPenceresi* w = t.Pencere();
    test::Tikla(w, QPoint(150, 70));  // on the text: nothing
    EXPECT_EQ(t.n.State(), StateIdle);
    // A press and release with the right button on the close box also starts hiding.
    test::Tikla(w, QPoint(292, 46), Qt::RightButton);
    EXPECT_EQ(t.n.State(), StateHiding);
    EXPECT_TRUE(Bekle([&] { return !w->isVisible(); }));
}

TEST(PopUpPenceresi, TheMouseOverTheTextShowsTheHand) {
    Yuzeyler t;
    t.ayarlar.EzanPencereOtomatikKapanma = 0;
    t.y.PopUpGoster("a");
    ASSERT_TRUE(t.Disarida());
    SinifPenceresi* w = t.Pencere();
    // Moving over the text with no button held sets the hand cursor; grabbing before and after
    // moving away shows that the painted picture changes too.
    test::Fare(w, QEvent::MouseMove, QPoint(150, 70), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
    const QImage over = w->grab().toImage();
    test::Fare(w, QEvent::MouseMove, QPoint(5, 40), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    const QImage away = w->grab().toImage();
    EXPECT_NE(over, away);  // the underline went
}

TEST(PopUpPenceresi, ANoticeWhileOutFollowsTheFirst) {
    Yuzeyler t;
    t.ayarlar.EzanPencereKalmaSuresi = 1000;
    // The second notice arrives while the first is still out, so it waits rather than replacing
    // the first.
    t.y.PopUpGoster("birinci");
    t.y.PopUpGoster("ikinci");
    EXPECT_EQ(t.n.Text(), "birinci");
    // Within five seconds the first notice leaves and the waiting one starts sliding in, which is
    // why the state is Appearing.
    EXPECT_TRUE(Bekle([&] { return t.n.Text() == "ikinci"; }, 5000));
    EXPECT_EQ(t.n.State(), StateAppearing);

    // At the end the popup goes and what still waits is not shown any more.
    t.y.PopUpGoster("ucuncu");
    // Kapat hides the window at once, drops the queued "ucuncu", and leaves the text of the last
    // notice shown.
    t.y.Kapat();
    EXPECT_FALSE(t.Pencere()->isVisible());
    EXPECT_EQ(t.n.State(), StateIdle);
    EXPECT_EQ(t.y.Kontrol().Bekleyenler(), 0u);
    EXPECT_EQ(t.n.Text(), "ikinci");
}

}  // namespace
}  // namespace ms::gui
