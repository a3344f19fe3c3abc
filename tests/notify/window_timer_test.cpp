/*
 * Tests clsWindow, which registers a window class, creates windows and routes their messages to an
 * iWindow owner, and clsTimer, which fires an iTimer owner on a fixed interval. Both run against
 * fakes. FakeWindowSystem's Send delivers a message through the window procedure and records every
 * call to the default procedure, which returns 42. FakeTimerSystem's Run advances a clock and
 * delivers due ticks. The tests cover which messages reach the owner, how the owner's result and
 * changed arguments pass on, nested sends, owners destroyed before their window or timer, and
 * cleanup in the destructors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "NotifierFakes.h"
#include "notify/clsTimer.h"
#include "notify/clsWindow.h"

namespace ms {
namespace {

using test::FakeTimerSystem;
using test::FakeWindowSystem;

// Records each message, then runs react, if set, with the same references, so a test can mark the
// message handled, set the result or change the arguments.
struct Owner final : iWindow {
    void WndProc(bool& bHandled, std::int32_t& lReturn, WinHandle& hWnd, std::int32_t& uMsg,
                 std::int32_t& wParam, std::int32_t& lParam) override {
        seen.push_back(uMsg);
        if (react) react(bHandled, lReturn, hWnd, uMsg, wParam, lParam);
    }
    std::function<void(bool&, std::int32_t&, WinHandle&, std::int32_t&, std::int32_t&,
                       std::int32_t&)>
        react;
    std::vector<std::int32_t> seen;
};

struct Fixture {
    FakeWindowSystem system;
    clsWindow window{system};
    // Registers a class and creates one window from it, returning the new handle.
    WinHandle Create() {
        window.WindowClassRegister("cTest", 0xFFFFFF, 0, 0, 0, 0, 0, 0);
        return window.WindowCreate(0, 0, 0, 0, 0, 10, 10, "", 0, 0, 0);
    }
};

TEST(clsWindow, MessageTableKeepsOneEntryPerMessageAndReusesFreedSlots) {
    Fixture f;
    // Adding 15 twice leaves a single entry.
    f.window.AddMsg(15);
    f.window.AddMsg(512);
    f.window.AddMsg(15);
    EXPECT_EQ(f.window.MessageTable(), (std::vector<std::int32_t>{15, 512}));
    EXPECT_EQ(f.window.MessageCount(), 2);

    // Deleting frees the slot, shown as -1, without shrinking the table, so the count stays 2.
    f.window.DelMsg(15);
    f.window.DelMsg(999);  // not in the table: nothing changes
    EXPECT_EQ(f.window.MessageTable(), (std::vector<std::int32_t>{-1, 512}));
    EXPECT_EQ(f.window.MessageCount(), 2);

    f.window.AddMsg(7);  // the freed slot, not a new one
    EXPECT_EQ(f.window.MessageTable(), (std::vector<std::int32_t>{7, 512}));
    // With no free slot left, 8 goes on the end and the count grows to 3.
    f.window.AddMsg(8);
    EXPECT_EQ(f.window.MessageTable(), (std::vector<std::int32_t>{7, 512, 8}));
    EXPECT_EQ(f.window.MessageCount(), 3);
}

TEST(clsWindow, RoutesOnlyListedMessagesAndAllOrNoneWithMinusOne) {
    Fixture f;
    Owner owner;
    f.window.Owner(owner);
    const WinHandle h = f.Create();
    ASSERT_NE(h, 0);

    // Count 0: exactly the default procedure.
    EXPECT_EQ(f.system.Send(h, 15, 1, 2), 42);
    EXPECT_TRUE(owner.seen.empty());
    // The default procedure got the same handle and arguments.
    EXPECT_EQ(f.system.defCalls.back(), (FakeWindowSystem::Call{h, 15, 1, 2}));

    // Once listed, 15 reaches the owner, while the unlisted 512 goes only to the default
    // procedure.
    f.window.AddMsg(15);
    f.system.Send(h, 15);
    f.system.Send(h, 512);
    EXPECT_EQ(owner.seen, (std::vector<std::int32_t>{15}));

    f.window.DelMsg(15);  // a free slot matches nothing
    f.system.Send(h, 15);
    EXPECT_EQ(owner.seen.size(), 1u);

    // -1 routes every message, here 1234, until DelMsg(-1) turns that off again.
    f.window.AddMsg(-1);
    f.system.Send(h, 1234);
    EXPECT_EQ(owner.seen.back(), 1234);
    f.window.DelMsg(-1);
    f.system.Send(h, 1234);
    EXPECT_EQ(owner.seen.size(), 2u);
}

TEST(clsWindow, HandledResultOrDefaultWithTheOwnersValues) {
    Fixture f;
    Owner owner;
    f.window.Owner(owner);
    f.window.AddMsg(-1);
    const WinHandle h = f.Create();

    // A handled message returns the owner's result and skips the default procedure.
    owner.react = [](bool& handled, std::int32_t& ret, WinHandle&, std::int32_t&, std::int32_t&,
                     std::int32_t&) {
        handled = true;
        ret = 5;
    };
    const std::size_t defBefore = f.system.defCalls.size();
    EXPECT_EQ(f.system.Send(h, 32), 5);
    EXPECT_EQ(f.system.defCalls.size(), defBefore);

    // When unhandled, the owner starts with handled false and result 0; its changed wParam 99
    // reaches the default procedure, and its result 7 is replaced by 42.
    owner.react = [](bool& handled, std::int32_t& ret, WinHandle&, std::int32_t&, std::int32_t& w,
                     std::int32_t&) {
        EXPECT_FALSE(handled);
        EXPECT_EQ(ret, 0);
        w = 99;
        ret = 7;  // replaced by the default procedure's result
    };
    EXPECT_EQ(f.system.Send(h, 512, 1, 3), 42);
    EXPECT_EQ(f.system.defCalls.back(), (FakeWindowSystem::Call{h, 512, 99, 3}));
}

TEST(clsWindow, MessagesSentFromInsideTheOwnerReachItAgain) {
    Fixture f;
    Owner owner;
    f.window.Owner(owner);
    f.window.AddMsg(15);
    f.window.AddMsg(32);
    const WinHandle h = f.Create();
    std::vector<bool> busyInside;
    // Sending 32 while 15 is being handled makes the owner see both, one nested inside the other.
    owner.react = [&](bool&, std::int32_t&, WinHandle& hw, std::int32_t& m, std::int32_t&,
                      std::int32_t&) {
        busyInside.push_back(f.window.Busy());
        if (m == 15) f.system.Send(hw, 32);
    };
    f.system.Send(h, 15);
    EXPECT_EQ(owner.seen, (std::vector<std::int32_t>{15, 32}));
    // Busy is true inside both the outer and the nested call, and false only once both have
    // returned.
    EXPECT_EQ(busyInside, (std::vector<bool>{true, true}));
    EXPECT_FALSE(f.window.Busy());
}

TEST(clsWindow, AnOwnerThatIsGoneIsNeverCalledAndItsWindowGoes) {
    Fixture f;
    auto owner = std::make_unique<Owner>();
    f.window.Owner(*owner);
    f.window.AddMsg(-1);
    const WinHandle h = f.Create();
    owner.reset();
    const std::size_t defBefore = f.system.defCalls.size();
    // After the owner is destroyed, the message reaches neither the owner nor the default
    // procedure, Send returns 0, and the window is destroyed.
    EXPECT_EQ(f.system.Send(h, 15), 0);
    EXPECT_EQ(f.system.defCalls.size(), defBefore);
    EXPECT_EQ(f.system.log.back(), "destroy " + std::to_string(h));
}

TEST(clsWindow, CreatesStandardClassesAndDestroysWhatItMadeInReverse) {
    FakeWindowSystem system;
    WinHandle a = 0, b = 0, c = 0;
    {
        clsWindow window(system);
        EXPECT_TRUE(window.WindowClassRegister("cOwn", 0xFFFFFF, 0, 0, 0, 0, 0, 0));
        EXPECT_EQ(window.Class(), "cOwn");
        // The third argument picks the class: 0 uses the registered one, 3 an edit control and 7 a
        // rich edit control, while 10 gives handle 0.
        a = window.WindowCreate(0x88, 0, 0, 0, 0, 0, 0, "", 0, 0, 0);
        EXPECT_EQ(system.lastCreation.className, "cOwn");
        b = window.WindowCreate(0, 0, 3, 0, 0, 0, 0, "", 0, 0, 0);
        EXPECT_EQ(system.lastCreation.className, "EDIT");
        c = window.WindowCreate(0, 0, 7, 0, 0, 0, 0, "", 0, 0, 0);
        EXPECT_EQ(system.lastCreation.className, "RICHEDIT_CLASS");
        EXPECT_EQ(window.WindowCreate(0, 0, 10, 0, 0, 0, 0, "", 0, 0, 0), 0);
        // A window can be destroyed only once; the second try returns false and the count drops to
        // 2.
        EXPECT_TRUE(window.WindowDestroy(b));
        EXPECT_FALSE(window.WindowDestroy(b));
        EXPECT_EQ(window.WindowCount(), 2u);
        system.log.clear();
    }
    // The destructor destroys the remaining windows newest first, then unregisters the class.
    EXPECT_EQ(system.log,
              (std::vector<std::string>{"destroy " + std::to_string(c),
                                        "destroy " + std::to_string(a), "unregister cOwn"}));
}

TEST(clsWindow, MessagesDuringTheEndGoToTheDefaultProcedure) {
    FakeWindowSystem system;
    // sendDestroy makes the fake send message 2 (WM_DESTROY) while each window is destroyed.
    system.sendDestroy = true;
    Owner owner;
    WinHandle h = 0;
    {
        clsWindow window(system);
        window.Owner(owner);
        window.AddMsg(-1);
        window.WindowClassRegister("cOwn", 0, 0, 0, 0, 0, 0, 0);
        h = window.WindowCreate(0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0);
    }
    // Although every message is listed, the one sent during destruction skips the owner and goes
    // to the default procedure.
    EXPECT_TRUE(owner.seen.empty());
    EXPECT_EQ(system.defCalls.back(), (FakeWindowSystem::Call{h, 2, 0, 0}));
}

// --- clsTimer ---

struct TimerOwner final : iTimer {
    // Records the elapsed time each tick reports, then runs work, if set.
    void Fire(std::int32_t elapsed) override {
        ticks.push_back(elapsed);
        if (work) work();
    }
    std::function<void()> work;
    std::vector<std::int32_t> ticks;
};

TEST(clsTimer, FirstTickReportsAboutOneIntervalSinceStart) {
    FakeTimerSystem system;
    clsTimer timer(system);
    TimerOwner owner;
    // 123 ms pass before Start, yet the first tick still reports 10.
    system.Run(123);  // the clock's origin does not matter
    timer.Start(10, owner);
    system.Run(30);
    // 30 ms after Start give three ticks, at 10, 20 and 30.
    EXPECT_EQ(owner.ticks, (std::vector<std::int32_t>{10, 20, 30}));
}

TEST(clsTimer, TicksThatFallInsideFireAreDroppedNotQueued) {
    FakeTimerSystem system;
    clsTimer timer(system);
    TimerOwner owner;
    // Fire takes 35 ms and lets the event loop run meanwhile.
    owner.work = [&] {
        EXPECT_TRUE(timer.Busy());
        // Running the loop inside Fire lets ticks arrive while the timer is busy, and those ticks
        // must be dropped.
        system.Run(35);
    };
    timer.Start(10, owner);
    system.Run(100);
    // Ticks at 10, 50 and 90 ran; the seven in between fell inside Fire and were lost.
    EXPECT_EQ(owner.ticks, (std::vector<std::int32_t>{10, 50, 90}));
    // The system delivered at least ten ticks, though only three reached Fire.
    EXPECT_GE(system.delivered, 10);
    EXPECT_FALSE(timer.Busy());
}

TEST(clsTimer, StopsByItselfWhenTheOwnerIsGoneAndWhenTold) {
    FakeTimerSystem system;
    clsTimer timer(system);
    auto owner = std::make_unique<TimerOwner>();
    timer.Start(10, *owner);
    // The owner goes before the first tick, which finds it gone and stops the timer.
    owner.reset();
    system.Run(10);
    EXPECT_FALSE(system.AnyRunning());
    EXPECT_FALSE(timer.Running());

    TimerOwner second;
    second.work = [&] { timer.Stop(); };  // from inside its own tick
    timer.Start(10, second);
    system.Run(100);
    // Because the first tick stops the timer, no later tick within the 100 ms arrives.
    EXPECT_EQ(second.ticks.size(), 1u);
    EXPECT_FALSE(system.AnyRunning());
}

TEST(clsTimer, EndStopsTheTimer) {
    FakeTimerSystem system;
    TimerOwner owner;
    {
        clsTimer timer(system);
        timer.Start(10, owner);
        EXPECT_TRUE(system.AnyRunning());
    }
    // The destructor stops the running timer.
    EXPECT_FALSE(system.AnyRunning());
}

}  // namespace
}  // namespace ms
