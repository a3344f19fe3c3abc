/*
 * Tests the popup controller that drives the notifier. It loads the popup's two pictures through a
 * loader, takes the stay time and auto-close from the settings, shows notices, hit-tests the text
 * and the close box, and queues notices that arrive while the popup is out. The controller is the
 * notifier's event sink, so the tests drive it with window messages and ticks of the fake clock.
 */
#include <gtest/gtest.h>

#include <map>

#include "NotifierFixture.h"
#include "data/Windows1254.h"
#include "notify/PopUpKontrolu.h"
#include "support/TempDir.h"

namespace ms {
namespace {

using test::NotifierFixture;

struct Pictures final : IPictureLoader {
    // Records every requested name in order and returns null for unknown names; tests remove
    // entries to simulate a missing picture.
    std::shared_ptr<const Picture> LoadPicture(const std::string& name) override {
        asked.push_back(name);
        const auto it = files.find(name);
        return it == files.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<const Picture>> files;
    std::vector<std::string> asked;
};

// The popup's two pictures as the main window gives them: a face with magenta outside, and
// the same size with the text area marked.
struct PopUp {
    // Members are built in declaration order: the temporary directory before the settings stored
    // in it, and the controller before the fixture whose notifier reports to it. Destruction runs
    // in reverse, so the notifier, which raises Terminate, goes before the controller.
    test::TempDir dir;
    clsAppINI ayarlar{dir.path().string(), "dd.MM.yyyy"};
    Pictures pictures;
    PopUpKontrolu kontrol{pictures, ayarlar};
    NotifierFixture f;
    std::shared_ptr<MemoryPicture> face, text;

    PopUp() {
        face = std::make_shared<MemoryPicture>(300, 100, kMagenta);
        face->Fill(0, 30, 300, 100, RGB(10, 60, 50));
        text = std::make_shared<MemoryPicture>(300, 100, RGB(0, 0, 0));
        text->Fill(20, 56, 271, 95, kMagenta);
        pictures.files[PopUpKontrolu::kYuz] = face;
        pictures.files[PopUpKontrolu::kYaziAlani] = text;
        ayarlar.EzanPencereKalmaSuresi = 5000;
        ayarlar.EzanPencereOtomatikKapanma = 1;
        // Built directly rather than through Make, so the controller, not the fixture's EventLog,
        // receives the events; Bagla then connects the controller to this notifier.
        f.n = std::make_unique<clsTaskbarNotifier>(f.platform, f.windows, f.timers, &kontrol);
        kontrol.Bagla(*f.n);
    }
    void SlideOut() {
        for (int t = 0; t < 65; ++t) f.Tick();
    }
    void Press(std::int32_t msg, int x, int y) { f.Send(msg, 0, wm::MakePoint(x, y)); }
};

TEST(PopUpKontrolu, ConfiguresThePopupFromTheSettingsAndShowsIt) {
    PopUp p;
    // Bildir replaces this with 500 ms, and TimeToStay comes from the settings' 5000.
    p.f.n->TimeToShow(1);
    p.ayarlar.EzanPencereOtomatikKapanma = 0;
    p.kontrol.Bildir(ansi("Öğle Vakti Girdi"));
    clsTaskbarNotifier& n = *p.f.n;
    EXPECT_EQ(n.Text(), ansi("Öğle Vakti Girdi"));
    EXPECT_EQ(n.TimeToShow(), 500);
    EXPECT_EQ(n.TimeToHide(), 200);
    EXPECT_EQ(n.TimeToStay(), 5000);
    EXPECT_EQ(n.ForeColor(), RGB(255, 255, 255));
    EXPECT_EQ(n.Picture(), p.face);
    EXPECT_EQ(n.Mask(0), p.face);
    EXPECT_EQ(n.Mask(1), p.text);
    // An auto-close setting of 0 turns AutoClose off.
    EXPECT_FALSE(n.AutoClose());
    EXPECT_EQ(n.State(), StateAppearing);
    EXPECT_TRUE(p.kontrol.Disarida());
    // The text rectangle was scanned from the second picture, whose marks cover 20..270 × 56..94.
    EXPECT_EQ(n.TextRect(), (PixelRect{20, 56, 270, 94}));
    EXPECT_EQ(p.pictures.asked,
              (std::vector<std::string>{"Resimler/Pencere2.gif", "Resimler/Pencere2Yazi.gif"}));
}

TEST(PopUpKontrolu, AMissingPictureSkipsItsStepsOnly) {
    PopUp p;
    // Without the text picture, Mask 1 stays empty but the popup still appears.
    p.pictures.files.erase(PopUpKontrolu::kYaziAlani);
    p.kontrol.Bildir("a");
    EXPECT_EQ(p.f.n->Mask(1), nullptr);
    EXPECT_EQ(p.f.n->State(), StateAppearing);

    // Without a face the popup cannot show; the failure stays inside.
    PopUp q;
    q.pictures.files.clear();
    // Without the face, Show fails inside Bildir, which does not throw; the popup stays idle and
    // hidden.
    q.kontrol.Bildir("b");
    EXPECT_EQ(q.f.n->State(), StateIdle);
    EXPECT_FALSE(q.kontrol.Disarida());
    EXPECT_FALSE(q.f.platform.shown);
}

TEST(PopUpKontrolu, HitTestsOfTextAndCloseBox) {
    PopUp p;
    p.kontrol.Bildir("a");
    // Text: 20..270 × 56..94 pixels, edges included.
    EXPECT_TRUE(p.kontrol.PopUpYaziUzerinde(300, 840));
    EXPECT_TRUE(p.kontrol.PopUpYaziUzerinde(4050, 1410));
    EXPECT_FALSE(p.kontrol.PopUpYaziUzerinde(4051, 1410));
    EXPECT_FALSE(p.kontrol.PopUpYaziUzerinde(299, 900));
    // Close box: 4305..4470 × 615..780 twips, pixels 287..298 × 41..52.
    EXPECT_TRUE(PopUpKontrolu::PopUpKapatUzerinde(4305, 615));
    EXPECT_TRUE(PopUpKontrolu::PopUpKapatUzerinde(4470, 780));
    EXPECT_FALSE(PopUpKontrolu::PopUpKapatUzerinde(4304, 700));
    EXPECT_FALSE(PopUpKontrolu::PopUpKapatUzerinde(4400, 781));
    // Both corner pixels of the close box, times 15, fall inside it.
    EXPECT_TRUE(PopUpKontrolu::PopUpKapatUzerinde(287 * 15, 41 * 15));
    EXPECT_TRUE(PopUpKontrolu::PopUpKapatUzerinde(298 * 15, 52 * 15));
}

TEST(PopUpKontrolu, PressAndReleaseOnTheCloseBoxSlidesThePopupBack) {
    struct Case {
        std::int32_t down, up;
        int dx, dy, ux, uy;
        bool closes;
    };
    const Case cases[] = {
        {wm::LBUTTONDOWN, wm::LBUTTONUP, 290, 45, 295, 50, true},
        {wm::RBUTTONDOWN, wm::RBUTTONUP, 287, 41, 298, 52, true},   // any button
        {wm::LBUTTONDOWN, wm::LBUTTONUP, 290, 45, 150, 70, false},  // released elsewhere
        {wm::LBUTTONDOWN, wm::LBUTTONUP, 150, 70, 290, 45, false},  // pressed on the text
        {wm::LBUTTONDOWN, wm::LBUTTONUP, 5, 35, 290, 45, false},    // pressed elsewhere
    };
    for (const auto& c : cases) {
        PopUp p;
        p.ayarlar.EzanPencereOtomatikKapanma = 0;  // closes also when it would stay
        p.kontrol.Bildir("a");
        p.SlideOut();
        ASSERT_EQ(p.f.n->State(), StateIdle);
        // Closing needs both the press and the release inside the close box, with any button;
        // after the release the mouse state is back to 0 either way.
        p.Press(c.down, c.dx, c.dy);
        p.Press(c.up, c.ux, c.uy);
        EXPECT_EQ(p.f.n->State(), c.closes ? StateHiding : StateIdle) << c.dx << "," << c.dy;
        EXPECT_EQ(p.kontrol.PopUpFareDurumu, 0);
        if (c.closes) {
            // 26 ticks take the popup back over 130 pixels at 5 pixels a tick.
            for (int t = 0; t < 26; ++t) p.f.Tick();
            EXPECT_FALSE(p.kontrol.Disarida());
            EXPECT_FALSE(p.f.platform.shown);
        }
    }
}

TEST(PopUpKontrolu, NoticesThatComeWhileThePopupIsOutFollowInTurn) {
    PopUp p;
    // A 1000 ms stay keeps the three notices well inside the 3000-tick cap.
    p.ayarlar.EzanPencereKalmaSuresi = 1000;
    p.kontrol.Bildir("birinci");
    p.SlideOut();
    // Notices that arrive while the popup is out are queued, not shown, so the text stays the
    // first one and two notices wait.
    p.kontrol.Bildir("ikinci");
    p.kontrol.Bildir("ucuncu");
    EXPECT_EQ(p.f.n->Text(), "birinci");
    EXPECT_EQ(p.kontrol.Bekleyenler(), 2u);

    std::vector<std::string> shown{p.f.n->Text()};
    // Each change of text is recorded, so the list shows the order in which the queued notices
    // appeared; the loop stops once the popup is back and nothing waits.
    for (int t = 0; t < 3000 && (p.kontrol.Disarida() || p.kontrol.Bekleyenler()); ++t) {
        p.f.Tick();
        if (shown.back() != p.f.n->Text()) shown.push_back(p.f.n->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"birinci", "ikinci", "ucuncu"}));
    EXPECT_FALSE(p.kontrol.Disarida());
    // After the last notice the clock stops.
    EXPECT_FALSE(p.f.n->ClockRunning());
}

}  // namespace
}  // namespace ms
