/*
 * Checks the notifier's slide animation on a 1024 × 768 screen: the rounding and panel-side
 * helpers, the full out, stay and back cycle, the start and end positions beside each panel side,
 * degenerate times and sizes, restarts, and the slower clock. Each test counts ticks of the fake
 * timer. Every expected position follows from step = picture size ÷ (time ÷ tick interval) and
 * travel = picture size + panel thickness.
 */
#include <gtest/gtest.h>

#include "NotifierFixture.h"
#include "notify/SlideMath.h"

namespace ms {
namespace {

using test::FakeNotifierPlatform;
using test::NotifierFixture;
using Placement = FakeNotifierPlatform::Placement;

TEST(SlideMath, RoundsHalvesToEven) {
    const std::pair<double, std::int32_t> cases[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4}, {2.4999, 2},  {2.5001, 3},
        {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {7.0, 7}, {132.5, 132}, {133.5, 134}};
    // Ties go to the even neighbour in both directions, so 132.5 gives 132 but 133.5 gives 134;
    // values that are not ties round normally, so 2.5001 gives 3.
    for (const auto& [v, want] : cases) EXPECT_EQ(RoundHalfEven(v), want) << v;
}

TEST(SlideMath, SideAndThicknessOfThePanel) {
    struct Case {
        PixelRect panel;
        std::int32_t edge, thickness;
    };
    const Case cases[] = {
        {{0, 738, 1024, 768}, EdgeBottom, 30}, {{0, 0, 1024, 32}, EdgeTop, 32},
        {{0, 0, 60, 768}, EdgeLeft, 60},       {{964, 0, 1024, 768}, EdgeRight, 60},
        {{0, 768, 1024, 768}, EdgeBottom, 0},  {{-2, -2, 62, 770}, EdgeLeft, 64},
    };
    for (const auto& c : cases) {
        // The second argument, 768, matches the screen height of the worked example. An empty
        // panel at 768..768 still counts as the bottom edge with thickness 0. A panel hanging two
        // pixels off every side keeps its full width, 62 − (−2) = 64.
        const TaskbarSide s = SideOfTaskbar(c.panel, 768);
        EXPECT_EQ(s.edge, c.edge) << c.panel.left << "," << c.panel.top;
        EXPECT_EQ(s.thickness, c.thickness) << c.panel.left << "," << c.panel.top;
    }
}

// The worked example: 1024 × 768, a 30-pixel panel at the bottom, a 300 × 100 picture,
// 10 ms ticks, 500 ms out, 3000 ms staying, 200 ms back.
TEST(clsTaskbarNotifier, SlidesOutStaysAndSlidesBackNextToABottomPanel) {
    NotifierFixture f;
    f.Make();
    ASSERT_EQ(f.n->TickInterval(), 10);
    f.n->Picture(NotifierFixture::Face());
    f.n->TimeToStay(3000);
    EXPECT_FALSE(f.n->ClockRunning());  // nothing to animate yet
    ASSERT_TRUE(f.n->Show(true));
    EXPECT_TRUE(f.platform.shown);
    EXPECT_TRUE(f.n->ClockRunning());
    EXPECT_EQ(f.n->TaskbarEdge(), EdgeBottom);
    EXPECT_EQ(f.n->TaskbarThickness(), 30);

    // 500 ms at 10 ms a tick is 50 steps, so 100 pixels of height move 2 pixels a tick. Clearing
    // the 30-pixel panel means 130 pixels, which takes 65 ticks, and Load is raised only on the
    // last one. The window stays at x = 1024 − 300 = 724.
    for (int t = 1; t <= 65; ++t) {
        f.Tick();
        ASSERT_EQ(f.n->SlideY(), 2 * t) << t;
        ASSERT_EQ(f.platform.placed.back(), (Placement{724, 768 - 2 * t, 300, 100})) << t;
        ASSERT_EQ(f.Count("Load"), t == 65 ? 1 : 0) << t;
    }
    EXPECT_EQ(f.platform.placed.back(), (Placement{724, 638, 300, 100}));
    // Left and Top report twips, at 15 per pixel.
    EXPECT_EQ(f.n->Left(), 724 * 15);
    EXPECT_EQ(f.n->Top(), 638 * 15);
    EXPECT_EQ(f.n->State(), StateStaying);

    const std::size_t placements = f.platform.placed.size();
    // 3000 ms is 300 ticks of staying; the tick that ends the stay switches to hiding without
    // moving the window.
    for (int t = 1; t <= 300; ++t) {
        ASSERT_EQ(f.n->State(), StateStaying) << t;
        f.Tick();
    }
    EXPECT_EQ(f.n->State(), StateHiding);
    EXPECT_EQ(f.platform.placed.size(), placements);  // staying does not move the window

    // The way back takes 200 ms, which is 20 steps of 100 ÷ 20 = 5 pixels, so 130 pixels need 26
    // ticks. The last tick raises Unload and hides the window.
    for (int t = 1; t <= 26; ++t) {
        ASSERT_EQ(f.Count("Unload"), 0) << t;
        f.Tick();
        if (t < 26) {
            ASSERT_EQ(f.n->SlideY(), 130 - 5 * t) << t;
        }
    }
    EXPECT_EQ(f.Count("Unload"), 1);
    EXPECT_EQ(f.n->State(), StateIdle);
    EXPECT_FALSE(f.platform.shown);
    // The final placement recorded after hiding is the zero rectangle.
    EXPECT_EQ(f.platform.placed.back(), (Placement{0, 0, 0, 0}));
    // Idle again: the clock stopped, so an idle popup wakes nobody.
    EXPECT_FALSE(f.n->ClockRunning());
    // Ten seconds of fake time must deliver no timer callback at all.
    const long delivered = f.timers.delivered;
    f.timers.Run(10000);
    EXPECT_EQ(f.timers.delivered, delivered);
}

TEST(clsTaskbarNotifier, WithoutAutoCloseStaysOutIdleUntilToldToGoBack) {
    // Both ways back are checked: sliding back with Show(false), and Hide, which ends at once.
    for (const bool viaShow : {true, false}) {
        NotifierFixture f;
        f.Make();
        f.n->Picture(NotifierFixture::Face());
        f.n->AutoClose(false);
        ASSERT_TRUE(f.n->Show(true));
        // With AutoClose off the stay phase never starts. After the 65 ticks out the state is idle
        // and the clock stops, so a minute of fake time changes nothing.
        for (int t = 0; t < 65; ++t) f.Tick();
        EXPECT_EQ(f.Count("Load"), 1);
        EXPECT_EQ(f.n->State(), StateIdle);
        EXPECT_FALSE(f.n->ClockRunning());
        f.timers.Run(60000);
        EXPECT_TRUE(f.platform.shown);
        EXPECT_EQ(f.n->SlideY(), 130);

        if (viaShow) {
            ASSERT_TRUE(f.n->Show(false));  // back from where it stands
            EXPECT_TRUE(f.n->ClockRunning());
            f.Tick();
            // Sliding back starts from the resting offset of 130 and moves 5 pixels a tick, 26
            // ticks in all.
            EXPECT_EQ(f.n->SlideY(), 125);
            for (int t = 1; t < 26; ++t) f.Tick();
        } else {
            // Hide raises Unload and hides the window without any tick.
            f.n->Hide();
        }
        EXPECT_EQ(f.Count("Unload"), 1) << viaShow;
        EXPECT_FALSE(f.platform.shown) << viaShow;
    }
}

TEST(clsTaskbarNotifier, ComesOutOfTheCornerNextToThePanel) {
    struct Case {
        PixelRect panel;
        int ticks;
        Placement first, last;
    };
    const Case cases[] = {
        // 300 wide, steps 50: 6 pixels a tick from the left edge, resting against the panel.
        {{0, 0, 60, 768}, 60, {6 - 300, 668, 300, 100}, {60, 668, 300, 100}},
        {{964, 0, 1024, 768}, 60, {1024 - 6, 668, 300, 100}, {664, 668, 300, 100}},
        {{0, 0, 1024, 32}, 66, {724, 2 - 100, 300, 100}, {724, 32, 300, 100}},
        {{0, 738, 1024, 768}, 65, {724, 766, 300, 100}, {724, 638, 300, 100}},
        // No panel at all: the bottom edge, nothing to clear.
        {{0, 768, 1024, 768}, 50, {724, 766, 300, 100}, {724, 668, 300, 100}},
    };
    // Each case sets the panel before Make, so the notifier measures that panel. The first
    // placement is one step in from the screen edge beside the panel: x = 6 − 300 for the left
    // panel, y = 2 − 100 for the top one. The travel is picture size plus thickness: (300 + 60) ÷
    // 6 = 60 ticks sideways, (100 + 32) ÷ 2 = 66 at the top, and 100 ÷ 2 = 50 with no panel, with
    // one placement per tick.
    for (const auto& c : cases) {
        NotifierFixture f;
        f.platform.taskbar = c.panel;
        f.Make();
        f.n->Picture(NotifierFixture::Face());
        ASSERT_TRUE(f.n->Show(true));
        f.Tick();
        EXPECT_EQ(f.platform.placed.front(), c.first) << c.panel.left << "," << c.panel.top;
        for (int t = 1; t < c.ticks; ++t) f.Tick();
        EXPECT_EQ(f.Count("Load"), 1) << c.panel.left << "," << c.panel.top;
        EXPECT_EQ(f.platform.placed.back(), c.last) << c.panel.left << "," << c.panel.top;
        EXPECT_EQ(f.platform.placed.size(), static_cast<std::size_t>(c.ticks));
    }
}

TEST(clsTaskbarNotifier, TimesUnderHalfATickAndAnEmptyPictureSlideInOneStep) {
    struct Case {
        int w, h, show, hide;
        int ticksOut, ticksBack;
    };
    // A show time of 4 ms is 0.4 ticks. Like a negative or zero time or a zero-sized picture, it
    // makes that slide finish in a single tick, while the other direction keeps its normal 65 or
    // 26 ticks.
    const Case cases[] = {
        {300, 100, 4, 200, 1, 26},    // 4 ms out: 0.4 ticks
        {300, 100, 500, -10, 65, 1},  // a negative time back
        {300, 100, 0, 0, 1, 1},
        {0, 0, 500, 200, 1, 1},  // no size: nothing to divide by
    };
    for (const auto& c : cases) {
        NotifierFixture f;
        f.Make();
        f.n->Picture(NotifierFixture::Face(c.w, c.h));
        f.n->TimeToShow(c.show);
        f.n->TimeToHide(c.hide);
        f.n->TimeToStay(0);
        ASSERT_TRUE(f.n->Show(true));
        int t = 0;
        // Counts ticks until Load is raised, capped at 1000 so that a slide that never ends fails
        // instead of hanging.
        while (f.Count("Load") == 0 && t < 1000) {
            f.Tick();
            ++t;
        }
        EXPECT_EQ(t, c.ticksOut) << c.w << " " << c.show;
        // At rest the offset is panel thickness plus picture height: 130, or 30 for the empty
        // picture.
        EXPECT_EQ(f.n->SlideY(), 30 + c.h);
        f.Tick();  // a stay of 0 ends at the first tick
        EXPECT_EQ(f.n->State(), StateHiding);
        t = 0;
        while (f.Count("Unload") == 0 && t < 1000) {
            f.Tick();
            ++t;
        }
        EXPECT_EQ(t, c.ticksBack) << c.w << " " << c.hide;
    }
}

TEST(clsTaskbarNotifier, AStayThatIsNoWholeNumberOfTicksStillEnds) {
    NotifierFixture f;
    f.Make();
    f.n->Picture(NotifierFixture::Face());
    // 3005 ms is 300.5 ticks; the stay must still end, and it does so after 301 ticks.
    f.n->TimeToStay(3005);
    ASSERT_TRUE(f.n->Show(true));
    for (int t = 0; t < 65; ++t) f.Tick();
    int stay = 0;
    while (f.n->State() == StateStaying && stay < 100000) {
        f.Tick();
        ++stay;
    }
    EXPECT_EQ(stay, 301);
}

TEST(clsTaskbarNotifier, ShowingAgainStartsOverFromThePanel) {
    NotifierFixture f;
    f.Make();
    f.n->Picture(NotifierFixture::Face());
    ASSERT_TRUE(f.n->Show(true));
    for (int t = 0; t < 30; ++t) f.Tick();
    ASSERT_EQ(f.n->SlideY(), 60);
    // Showing again in mid-slide, at offset 60 after 30 ticks, restarts from offset 0 instead of
    // continuing.
    ASSERT_TRUE(f.n->Show(true));
    EXPECT_EQ(f.n->SlideY(), 0);
    f.Tick();
    EXPECT_EQ(f.n->SlideY(), 2);
    // Sliding back mid-way leaves from where it stands.
    ASSERT_TRUE(f.n->Show(false));
    f.Tick();
    // From offset 2 a back step of 5 leaves the offset at 0, and Unload is raised in that same
    // tick.
    EXPECT_EQ(f.n->SlideY(), 0);
    EXPECT_EQ(f.Count("Unload"), 1);
}

TEST(clsTaskbarNotifier, OutsideTheNtFamilyTheClockTicksEvery50ms) {
    NotifierFixture f;
    // This version sets the clock to 50 ms ticks, so the first tick already moves 10 pixels.
    f.platform.version = {1, 4};
    f.Make();
    EXPECT_EQ(f.n->TickInterval(), 50);
    f.n->Picture(NotifierFixture::Face());
    ASSERT_TRUE(f.n->Show(true));
    f.Tick();
    EXPECT_EQ(f.n->SlideY(), 10);  // steps = 500 / 50 = 10
}

}  // namespace
}  // namespace ms
