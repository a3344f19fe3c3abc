/*
 * Tests what the notifier does besides sliding: creating and destroying its window, turning window
 * messages into events, property writes and the repaints they cause, text format and font, hot
 * tracking and cursors, error numbers and texts, platform checks, the mask scans for the outline
 * and the text rectangle, and hosting a control. Every test builds its own fixture, sets the
 * fakes, and then checks what the fakes recorded.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "NotifierFixture.h"
#include "data/Windows1254.h"
#include "notify/MaskScan.h"

namespace ms {
namespace {

using test::EventLog;
using test::NotifierFixture;

TEST(clsTaskbarNotifier, ConstructionMakesAHiddenTopmostToolWindowAndRaisesInitialize) {
    NotifierFixture f;
    f.Make();
    // Initialize is the only event raised during construction.
    EXPECT_EQ(f.events.log, (std::vector<std::string>{"Initialize"}));
    ASSERT_NE(f.n->hWnd(), 0);
    EXPECT_EQ(f.windows.lastClass.name, "cTaskbarNotifier");
    EXPECT_EQ(f.windows.lastClass.background, RGB(255, 255, 255));
    EXPECT_EQ(f.windows.lastCreation.className, "cTaskbarNotifier");
    // The class and creation records come from the fake window system. The notifier starts hidden,
    // with the defaults below and no timer running.
    EXPECT_EQ(f.windows.lastCreation.exStyle, 0x88);
    EXPECT_FALSE(f.platform.shown);
    EXPECT_EQ(f.n->CurrentCursor(), 32512);
    EXPECT_EQ(f.n->TransparentColor(0), RGB(255, 0, 255));
    EXPECT_EQ(f.n->TransparentColor(1), RGB(255, 0, 255));
    EXPECT_TRUE(f.n->AutoClose());
    EXPECT_TRUE(f.n->HotTracking());
    EXPECT_TRUE(f.n->MultiLine());
    EXPECT_TRUE(f.n->RaiseErrors());
    EXPECT_EQ(f.n->TimeToShow(), 500);
    EXPECT_EQ(f.n->TimeToStay(), 4000);
    EXPECT_EQ(f.n->TimeToHide(), 200);
    EXPECT_FALSE(f.timers.AnyRunning());

    const WinHandle h = f.n->hWnd();
    // Destroying the notifier raises Terminate last, destroys its window and unregisters its
    // class.
    f.n.reset();
    EXPECT_EQ(f.events.log.back(), "Terminate");
    EXPECT_EQ(f.windows.windows.count(h), 0u);
    EXPECT_TRUE(f.windows.classes.empty());
}

TEST(clsTaskbarNotifier, WindowMessagesBecomeEventsInTwipsWithButtonsAndKeys) {
    NotifierFixture f;
    f.Make();
    f.events.log.clear();
    // Coordinates arrive in pixels and are reported in twips, so (10, 20) becomes 150 300. Left
    // button plus shift gives 1 1.
    f.Send(wm::LBUTTONDOWN, wm::MK_LBUTTON | wm::MK_SHIFT, wm::MakePoint(10, 20));
    // On a button-up the released button is no longer held.
    f.Send(wm::LBUTTONUP, wm::MK_CONTROL, wm::MakePoint(11, 21));
    // Right and middle held together report 6, and negative coordinates pass through: −5 × 15 =
    // −75.
    f.Send(wm::MOUSEMOVE, wm::MK_RBUTTON | wm::MK_MBUTTON, wm::MakePoint(-5, 3));
    // The right double click yields DblClick alone, while the left button-up earlier yields
    // MouseUp followed by Click.
    f.Send(wm::RBUTTONDBLCLK);
    f.Send(wm::SETFOCUS);
    f.Send(wm::KILLFOCUS);
    f.Send(wm::PAINT);
    EXPECT_EQ(f.events.log,
              (std::vector<std::string>{"MouseDown 1 1 150 300", "MouseUp 0 2 165 315", "Click",
                                        "MouseMove 6 0 -75 45", "DblClick", "GotFocus", "LostFocus",
                                        "Paint"}));
}

TEST(clsTaskbarNotifier, SetCursorIsHandledAndEverythingElseAlsoReachesTheDefault) {
    NotifierFixture f;
    f.Make();
    f.windows.defCalls.clear();
    // A set-cursor message for the popup window is answered with 0 and applies the current cursor
    // without calling the default procedure. Other messages still reach the default procedure
    // exactly once.
    EXPECT_EQ(f.Send(wm::SETCURSOR, f.n->hWnd()), 0);
    EXPECT_TRUE(f.windows.defCalls.empty());
    EXPECT_EQ(f.platform.cursors.back(), 32512);
    for (const std::int32_t m : {wm::PAINT, wm::MOUSEMOVE, wm::LBUTTONUP, wm::SETFOCUS}) {
        f.windows.defCalls.clear();
        f.Send(m);
        EXPECT_EQ(f.windows.defCalls.size(), 1u) << m;
    }
}

TEST(clsTaskbarNotifier, PropertyWritesRepaintAtOnce) {
    NotifierFixture f;
    f.Make();
    f.n->Picture(NotifierFixture::Face());
    f.events.log.clear();
    // Each of these six writes repaints at once, so Paint is counted six times; the AutoClose and
    // TimeToStay writes below change no drawing and raise no Paint.
    f.n->Text(ansi("Öğle Vakti Girdi"));
    f.n->ForeColor(RGB(255, 255, 255));
    f.n->MultiLine(false);
    f.n->TextAlign(4);
    f.n->HotTracking(false);
    f.n->Font(NotifierFont{"Serif", 12, true});
    EXPECT_EQ(f.Count("Paint"), 6);
    f.n->AutoClose(false);
    f.n->TimeToStay(1000);
    EXPECT_EQ(f.Count("Paint"), 6);
    const auto& t = f.platform.texts.back();
    EXPECT_EQ(t.text, ansi("Öğle Vakti Girdi"));
    EXPECT_EQ(t.colour, RGB(255, 255, 255));
    // Alignment 4 maps to right-aligned text, and with MultiLine off no word break is added.
    EXPECT_EQ(t.format, dt::RIGHT);
    EXPECT_EQ(t.font.face, "Serif");
    EXPECT_EQ(t.font.height, -16);  // 12 points at 96 dots per inch
    EXPECT_EQ(t.font.weight, 700);
    // The blit covers the whole 300 × 100 picture.
    EXPECT_EQ(f.platform.blits.back(), (PixelRect{0, 0, 300, 100}));
}

TEST(clsTaskbarNotifier, TextFormatFollowsAlignmentAndWordWrap) {
    // Alignment −1 falls back to centred text; 1 and 3 both give left alignment, and 2 gives
    // bottom.
    const std::pair<std::int32_t, std::uint32_t> cases[] = {
        {0, dt::CENTER}, {1, dt::LEFT},   {2, dt::BOTTOM}, {3, dt::LEFT},
        {4, dt::RIGHT},  {5, dt::CENTER}, {-1, dt::CENTER}};
    NotifierFixture f;
    f.Make();
    for (const auto& [align, format] : cases) {
        f.n->TextAlign(align);
        // While MultiLine is on, every format also carries word breaking.
        EXPECT_EQ(f.platform.texts.back().format, format | dt::WORDBREAK) << align;
    }
    f.n->MultiLine(false);
    // The last alignment set was −1, so only centring is left once word breaking is off.
    EXPECT_EQ(f.platform.texts.back().format, dt::CENTER);
}

TEST(clsTaskbarNotifier, FontHeightRoundsThePointSizeFirst) {
    // The point size is rounded half to even before it is scaled by 96 ÷ 72. So 10.5 becomes 10,
    // then 13.33, giving −13, while 11.5 becomes 12, then 16, giving −16. Likewise 8.25 becomes 8,
    // then 10.67, giving −11.
    const std::pair<double, std::int32_t> cases[] = {
        {8.25, -11}, {9, -12}, {14.25, -19}, {10.5, -13}, {11.5, -16}};
    NotifierFixture f;
    f.Make();
    for (const auto& [size, height] : cases) {
        NotifierFont font;
        font.Size = size;
        f.n->Font(font);
        EXPECT_EQ(f.platform.texts.back().font.height, height) << size;
    }
}

TEST(clsTaskbarNotifier, HotTrackingUnderlinesAndShowsTheHandOverTheText) {
    NotifierFixture f;
    f.Make();
    f.n->Picture(NotifierFixture::Face());
    f.n->SetTextRect(1500, 750, 3000, 600);  // pixels 100,50 to 300,90
    // SetTextRect takes left, top, width and height in twips: right = (1500 + 3000) ÷ 15 = 300 and
    // bottom = (750 + 600) ÷ 15 = 90.
    EXPECT_EQ(f.n->TextRect(), (PixelRect{100, 50, 300, 90}));

    // The top-left corner counts as inside, so the text is underlined and the hot-tracking cursor
    // 32649 is both shown and applied.
    f.Send(wm::MOUSEMOVE, 0, wm::MakePoint(100, 50));
    EXPECT_TRUE(f.platform.texts.back().font.underline);
    EXPECT_EQ(f.n->CurrentCursor(), 32649);
    EXPECT_EQ(f.platform.cursors.back(), 32649);

    // Right and bottom lie outside the rectangle.
    f.Send(wm::MOUSEMOVE, 0, wm::MakePoint(300, 60));
    EXPECT_FALSE(f.platform.texts.back().font.underline);
    EXPECT_EQ(f.n->CurrentCursor(), 32512);
    EXPECT_EQ(f.platform.cursors.back(), 32512);

    // With hot tracking off, the text stays plain and the cursor unchanged even over the text.
    f.n->HotTracking(false);
    f.Send(wm::MOUSEMOVE, 0, wm::MakePoint(150, 60));
    EXPECT_FALSE(f.platform.texts.back().font.underline);
    EXPECT_EQ(f.n->CurrentCursor(), 32512);

    // A custom cursor comes back instead of the standard one.
    f.n->HotTracking(true);
    // Away from the text, SetWinCursor's two numbers come back as first × 100000 + second; over
    // the text, hot tracking still takes precedence.
    f.n->SetWinCursor(7, 101, false);
    f.Send(wm::MOUSEMOVE, 0, wm::MakePoint(150, 60));
    EXPECT_EQ(f.n->CurrentCursor(), 32649);
    f.Send(wm::MOUSEMOVE, 0, wm::MakePoint(5, 5));
    EXPECT_EQ(f.n->CurrentCursor(), 7 * 100000 + 101);
}

TEST(clsTaskbarNotifier, MousePointerLoadsTheTablesCursorAndAlwaysAppliesIt) {
    // Entry p is the cursor that MousePointer(p) loads and applies. Pointers 0, 1 and 4 share one
    // cursor, and 5 and 15 share another.
    const std::int32_t table[16] = {32512, 32512, 32515, 32513, 32512, 32646, 32643, 32645,
                                    32642, 32644, 32516, 32514, 32648, 32650, 32651, 32646};
    NotifierFixture f;
    f.Make();
    for (int p = 0; p < 16; ++p) {
        f.n->MousePointer(p);
        EXPECT_EQ(f.platform.loadedCursors.back(), table[p]) << p;
        EXPECT_EQ(f.platform.cursors.back(), table[p]) << p;
    }
    // 42 loads nothing but still applies the cursor there is.
    const std::size_t loads = f.platform.loadedCursors.size();
    const std::size_t applied = f.platform.cursors.size();
    f.n->MousePointer(42);
    EXPECT_EQ(f.platform.loadedCursors.size(), loads);
    EXPECT_EQ(f.platform.cursors.size(), applied + 1);
    // The cursor kept is the one loaded last, for pointer 15.
    EXPECT_EQ(f.platform.cursors.back(), 32646);

    // 99 with an icon: the icon's cursor, also when the icon comes later.
    f.n->MousePointer(99);
    // 99 without an icon keeps that cursor; setting a 32 × 32 icon afterwards applies the fake's
    // icon cursor, 777.
    EXPECT_EQ(f.platform.cursors.back(), 32646);
    f.n->MouseIcon(NotifierFixture::Face(32, 32));
    EXPECT_EQ(f.platform.cursors.back(), 777);

    f.platform.failCursor = true;
    // RaiseErrors is on by default, so a cursor the platform cannot give makes MousePointer throw.
    EXPECT_THROW(f.n->MousePointer(2), NotifierError);
}

TEST(clsTaskbarNotifier, ErrorsCarryTheirNumberSourceAndText) {
    NotifierFixture f;
    f.Make();
    try {
        // Show with neither a picture nor a control fails with the notifier's own code 5.
        f.n->Show(true);
        FAIL() << "no picture and no control must fail";
    } catch (const NotifierError& e) {
        // Number is the code ORed into 0x80040000, and Code() gives back the low part, 5.
        EXPECT_EQ(e.Number, 0x80040005u);
        EXPECT_EQ(e.Code(), 5u);
        EXPECT_EQ(e.Source, "minaresaat.cTaskbarNotifier");
        EXPECT_EQ(e.Description, ansi("Das Fenster kann nicht angezeigt werden, da kein Bild oder "
                                      "Steuerelement eingebunden wurde."));
    }
    // A failed Show leaves the notifier idle, with no clock running and no window shown.
    EXPECT_EQ(f.n->State(), StateIdle);
    EXPECT_FALSE(f.n->ClockRunning());
    EXPECT_FALSE(f.platform.shown);

    f.n->RaiseErrors(false);
    // With RaiseErrors off, the same failure is only a false result.
    EXPECT_FALSE(f.n->Show(true));

    // A system failure: the system's code + 256 and its text.
    f.n->RaiseErrors(true);
    f.n->Picture(NotifierFixture::Face());
    // Without a taskbar, the fake platform fails with system code 1400 and its text. The reported
    // number is 1400 + 256 = 1656, ORed into the same base.
    f.platform.taskbar.reset();
    try {
        f.n->Show(true);
        FAIL();
    } catch (const NotifierError& e) {
        EXPECT_EQ(e.Number, (1400u + 256u) | 0x80040000u);
        EXPECT_EQ(e.Description, "Invalid window handle.");
    }
    // Without a text from the system nothing is reported, but Show still stops.
    f.platform.lastError.text.clear();
    // Show returns false without throwing, even though RaiseErrors is on.
    EXPECT_FALSE(f.n->Show(true));
    EXPECT_FALSE(f.platform.shown);
}

TEST(clsTaskbarNotifier, ErrorTextsOfTheOwnCodes) {
    EXPECT_EQ(NotifierErrorText(1), ansi("Es wird mindestens Microsoft® Windows® 95 benötigt."));
    EXPECT_EQ(NotifierErrorText(2), ansi("Fehler beim Windows®-Kompatibilitätstest."));
    EXPECT_EQ(NotifierErrorText(3), ansi("Fehler beim ermitteln der Windows®-Version."));
    // Code 4 puts the function name and then the library name, both quoted, into its text.
    EXPECT_EQ(NotifierErrorText(4, "GetPixel", "gdi32.dll"),
              ansi("Der Prozedureinsprungspunkt \"GetPixel\" wurde in der DLL \"gdi32.dll\" "
                   "nicht gefunden."));
    EXPECT_EQ(NotifierErrorText(6), ansi("Gerätekontext-Fehler."));
    EXPECT_EQ(NotifierErrorText(7), ansi("Ungültiges Handle."));
    EXPECT_EQ(NotifierErrorText(8), ansi("Keine Region vorhanden.."));
    // An unknown code gives an empty text.
    EXPECT_EQ(NotifierErrorText(9), "");
}

TEST(clsTaskbarNotifier, AFailedPlatformCheckIsReportedOnceAndThePopupNeverShows) {
    struct Case {
        std::string library, function;
        std::uint32_t code;
        PlatformVersion version;
    };
    // A missing function is given as library:function and reports code 4; a missing library
    // reports 2; version {1, 3} reports 1.
    const Case cases[] = {
        {"", "user32.dll:SetWindowRgn", 4, {2, 10}},
        {"oleaut32.dll", "", 2, {2, 10}},
        {"", "", 1, {1, 3}},
    };
    for (const auto& c : cases) {
        NotifierFixture f;
        f.platform.missingLibrary = c.library;
        f.platform.missingFunction = c.function;
        f.platform.version = c.version;
        f.Make();
        try {
            // The check is reported at the first use, here setting the picture, and that picture
            // is not kept.
            f.n->Picture(NotifierFixture::Face());
            ADD_FAILURE() << "the first use must report";
        } catch (const NotifierError& e) {
            EXPECT_EQ(e.Code(), c.code);
            if (c.code == 4) {
                EXPECT_NE(e.Description.find("\"SetWindowRgn\""), std::string::npos);
                EXPECT_NE(e.Description.find("\"user32.dll\""), std::string::npos);
            }
        }
        // Later calls fail silently: Show returns false, Hide does nothing and Unload is never
        // raised.
        EXPECT_FALSE(f.n->Show(true));
        f.n->Hide();
        EXPECT_FALSE(f.platform.shown);
        EXPECT_EQ(f.Count("Unload"), 0);
        EXPECT_EQ(f.n->Picture(), nullptr);
    }
}

TEST(clsTaskbarNotifier, AFailedVersionQueryLeavesANotifierWithoutWindow) {
    NotifierFixture f;
    f.platform.versionFails = true;
    f.Make();
    // When the version query fails, the notifier is still built, but it keeps the error as code 3
    // and creates no window.
    ASSERT_TRUE(f.n->ConstructionError().has_value());
    EXPECT_EQ(f.n->ConstructionError()->Code(), 3u);
    EXPECT_EQ(f.n->hWnd(), 0);
    EXPECT_TRUE(f.windows.windows.empty());
    // Only the first Show raises the stored error; the second one just returns false.
    EXPECT_THROW(f.n->Show(true), NotifierError);
    EXPECT_FALSE(f.n->Show(true));
}

TEST(clsTaskbarNotifier, IndexesOtherThanZeroAndOneAreErrors) {
    NotifierFixture f;
    f.Make();
    // Only indexes 0 and 1 are valid, for reads and writes alike; any other index throws
    // std::out_of_range, not NotifierError.
    EXPECT_THROW(f.n->TransparentColor(2), std::out_of_range);
    EXPECT_THROW(f.n->TransparentColor(-1, 0), std::out_of_range);
    EXPECT_THROW(f.n->Mask(2), std::out_of_range);
    EXPECT_THROW(f.n->Mask(2, nullptr), std::out_of_range);
}

TEST(clsTaskbarNotifier, WritingNoPictureKeepsThePreviousOne) {
    NotifierFixture f;
    f.Make();
    const auto face = NotifierFixture::Face(120, 40);
    f.n->Picture(face);
    // A null picture is ignored, and the size in twips still follows the 120 × 40 picture: 1800 ×
    // 600.
    f.n->Picture(nullptr);
    EXPECT_EQ(f.n->Picture(), face);
    EXPECT_EQ(f.n->Width(), 120 * 15);
    EXPECT_EQ(f.n->Height(), 40 * 15);
}

TEST(clsTaskbarNotifier, OutlineComesFromMaskZeroOnEveryShow) {
    NotifierFixture f;
    f.Make();
    // Magenta is mask 0's transparent colour. The two filled areas are the opaque part: a top-left
    // 150 × 30 block and the full-width band below it.
    auto mask = std::make_shared<MemoryPicture>(300, 100, kMagenta);
    mask->Fill(0, 30, 300, 100, RGB(1, 2, 3));
    mask->Fill(0, 0, 150, 30, RGB(1, 2, 3));
    f.n->Picture(mask);
    f.n->Mask(0, mask);
    ASSERT_TRUE(f.n->Show(true));
    // On Show the platform first logs "no outline", before any outline is set.
    EXPECT_EQ(f.platform.log.front(), "no outline");
    ASSERT_TRUE(f.platform.outline.has_value());
    // The outline is the two opaque rectangles, each given as left, top, right, bottom.
    EXPECT_EQ(*f.platform.outline, (Region{{0, 0, 150, 30}, {0, 30, 300, 100}}));

    // All magenta: an empty outline, nothing shows and nothing can be clicked.
    f.n->Mask(0, std::make_shared<MemoryPicture>(300, 100, kMagenta));
    ASSERT_TRUE(f.n->Show(true));
    EXPECT_TRUE(f.platform.outline->empty());

    // Sliding back keeps the outline but builds it again.
    f.platform.log.clear();
    ASSERT_TRUE(f.n->Show(false));
    // Show(false) rebuilds the outline first and then shows the window.
    EXPECT_EQ(f.platform.log, (std::vector<std::string>{"outline", "show"}));
}

TEST(clsTaskbarNotifier, TextRectangleIsScannedFromMaskOneUntilSetByHand) {
    NotifierFixture f;
    f.Make();
    f.n->Picture(NotifierFixture::Face());
    auto marks = std::make_shared<MemoryPicture>(300, 100, RGB(0, 0, 0));
    // The fill marks pixels 20..270 × 56..94 with the marking colour.
    marks->Fill(20, 56, 271, 95, kMagenta);
    f.n->Mask(1, marks);
    EXPECT_EQ(f.n->TextRect(), (PixelRect{}));  // scanned only by Show
    ASSERT_TRUE(f.n->Show(true));
    // The last marked pixel is the right and bottom: one short of the marked area.
    EXPECT_EQ(f.n->TextRect(), (PixelRect{20, 56, 270, 94}));
    // The text properties report twips: 20 × 15 = 300 and 56 × 15 = 840. Width and height are
    // right − left = 250 and bottom − top = 38 pixels.
    EXPECT_EQ(f.n->TextLeft(), 300);
    EXPECT_EQ(f.n->TextTop(), 840);
    EXPECT_EQ(f.n->TextWidth(), 250 * 15);
    EXPECT_EQ(f.n->TextHeight(), 38 * 15);

    // A rectangle set by hand is not replaced by the scan on the next Show; 1500 twips are 100
    // pixels.
    f.n->SetTextRect(0, 0, 1500, 1500);
    ASSERT_TRUE(f.n->Show(true));
    EXPECT_EQ(f.n->TextRect(), (PixelRect{0, 0, 100, 100}));

    // A mask without the marking colour leaves the rectangle where it was.
    NotifierFixture g;
    g.Make();
    g.n->Picture(NotifierFixture::Face());
    g.n->Mask(1, std::make_shared<MemoryPicture>(300, 100, RGB(0, 0, 0)));
    ASSERT_TRUE(g.n->Show(true));
    EXPECT_EQ(g.n->TextRect(), (PixelRect{}));
}

TEST(MaskScan, TextRectangleRulesOfTheScan) {
    MemoryPicture m(10, 10, 0);
    m.Set(5, 2, kMagenta);  // first: left and top
    m.Set(3, 4, kMagenta);  // further left: left stays, bottom grows
    m.Set(7, 3, kMagenta);
    PixelRect r{0, 0, 9, 1};  // right is never lowered, bottom grows
    // The scan returns true once a marked pixel exists. Later pixels only widen the right and
    // bottom, so (3, 4) moves the bottom to 4 but leaves the left at 5.
    EXPECT_TRUE(ScanTextRect(m, kMagenta, r));
    EXPECT_EQ(r, (PixelRect{5, 2, 9, 4}));

    MemoryPicture none(4, 4, 0);
    PixelRect kept{1, 2, 3, 4};
    // Without the marking colour, the scan returns false and leaves the rectangle untouched.
    EXPECT_FALSE(ScanTextRect(none, kMagenta, kept));
    EXPECT_EQ(kept, (PixelRect{1, 2, 3, 4}));
}

TEST(MaskScan, OutlineIsExactlyTheUnionOfTheOpaquePixels) {
    // A fixed seed makes the 40 random masks the same on every run. Density 0 to 3 gives masks
    // from fully transparent to about three quarters opaque. Every seventh row, starting at row 3,
    // adds an opaque run from x = 3 on.
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 30);
        MemoryPicture m(w, h, kMagenta);
        std::int64_t opaque = 0;
        const unsigned density = rng() % 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rng() % 4 < density || (y % 7 == 3 && x > 2)) {
                    // Opaque pixels get varying non-magenta colours, so only exact magenta can
                    // count as transparent.
                    m.Set(x, y, RGB(static_cast<std::uint8_t>(x), 0, 0));
                    ++opaque;
                }
        const Region r = OutlineFromMask(m, kMagenta);
        // An area equal to the opaque count, together with the per-pixel check below, shows that
        // the rectangles neither overlap, miss a pixel nor add one.
        ASSERT_EQ(RegionArea(r), opaque) << round;  // no pixel twice
        std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
        for (int y = 0; y < h; ++y) {
            m.Row(y, row.data());
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(RegionContains(r, x, y), row[static_cast<std::size_t>(x)] != kMagenta)
                    << round << " " << x << "," << y;
        }
    }
}

// A control stub with a fixed window 555 at 7, 8 and a size of 50 × 40 pixels; its type name
// decides whether the notifier hosts it.
struct FakeControl final : HostedControl {
    std::string type = "PictureBox";
    std::string TypeName() const override { return type; }
    WinHandle hWnd() const override { return 555; }
    std::int32_t LeftPx() const override { return 7; }
    std::int32_t TopPx() const override { return 8; }
    std::int32_t WidthPx() const override { return 50; }
    std::int32_t HeightPx() const override { return 40; }
};

TEST(clsTaskbarNotifier, HostsAPictureBoxAndGivesItBack) {
    NotifierFixture f;
    f.Make();
    FakeControl ctl;
    // Before hosting, the control's parent is 900, so the test can check that it is given back.
    f.platform.parents[555] = 900;
    f.n->Picture(NotifierFixture::Face(30, 30));
    f.n->SetControlPos(150, 300);  // 10, 20 pixels
    f.n->Control(&ctl);
    ASSERT_TRUE(f.n->Show(true));
    // The window grows to hold the control at 10, 20: 10 + 50 = 60 wide and 20 + 40 = 60 high,
    // beyond the 30 × 30 picture.
    EXPECT_EQ(f.n->WidthPx(), 60);
    EXPECT_EQ(f.n->HeightPx(), 60);
    // The control is moved into the popup window and placed at its position there.
    EXPECT_EQ(f.platform.parents[555], f.n->hWnd());
    EXPECT_EQ(f.platform.moves.back().r, (PixelRect{10, 20, 60, 60}));

    // The picture is painted around the control, never over it.
    f.platform.blits.clear();
    f.Send(wm::PAINT);
    // Only the parts of the 30 × 30 picture left of the control (x < 10) and above it (y < 20) are
    // blitted.
    EXPECT_EQ(f.platform.blits, (std::vector<PixelRect>{{0, 0, 10, 30}, {10, 0, 30, 20}}));

    f.n->Hide();
    EXPECT_EQ(f.platform.parents[555], 900);
    // Hide gives the control back to parent 900 and restores its old rectangle, 7, 8 to 7 + 50, 8
    // + 40.
    EXPECT_EQ(f.platform.moves.back().r, (PixelRect{7, 8, 57, 48}));

    // Another kind of control is not hosted; the window still shows.
    FakeControl label;
    label.type = "Label";
    f.n->Control(&label);
    f.platform.moves.clear();
    ASSERT_TRUE(f.n->Show(true));
    // No move was made for the label.
    EXPECT_TRUE(f.platform.moves.empty());
    EXPECT_TRUE(f.platform.shown);
}

TEST(clsTaskbarNotifier, SetControlPosAndSetTextRectRoundToWholePixels) {
    NotifierFixture f;
    f.Make();
    f.n->SetControlPos(337, 338);  // 22.47 and 22.53 pixels
    EXPECT_EQ(f.n->ControlPos(), (PixelPoint{22, 23}));
    f.n->SetTextRect(7, 8, 15, 22);  // 0.47, 0.53, 1.47, 2.0
    // Right and bottom come from left + width and top + height: (7 + 15) ÷ 15 = 1.47 rounds to 1,
    // and (8 + 22) ÷ 15 = 2.
    EXPECT_EQ(f.n->TextRect(), (PixelRect{0, 1, 1, 2}));
}

TEST(clsTaskbarNotifier, AFailedPlacementEndsTheTickAndTheNextTriesAgain) {
    NotifierFixture f;
    f.Make();
    f.n->Picture(NotifierFixture::Face());
    ASSERT_TRUE(f.n->Show(true));
    f.platform.failPlacing = true;
    f.Tick();
    // While placing fails, the tick records no position.
    EXPECT_TRUE(f.platform.placed.empty());
    f.platform.failPlacing = false;
    f.Tick();
    EXPECT_EQ(f.platform.placed.size(), 1u);
    // The offset still advanced on the failed tick, so after two ticks it is 4 while only one
    // placement exists.
    EXPECT_EQ(f.n->SlideY(), 4);
}

}  // namespace
}  // namespace ms
