/*
 * Gives the notifier tests a shared harness: fake platform, window and timer systems, an event
 * sink that logs each raised event as a string, and a notifier built over them. Tests set the
 * fakes first and only then call Make, because some fakes, such as the platform version, are
 * already consulted during construction. Tick, Send and Count then drive the fake clock, deliver
 * window messages and count logged events.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NotifierFakes.h"
#include "notify/clsTaskbarNotifier.h"

namespace ms::test {

// Writes every event with its arguments, in the order raised.
class EventLog final : public clsTaskbarNotifierEvents {
public:
    void Click() override { log.push_back("Click"); }
    void DblClick() override { log.push_back("DblClick"); }
    void GotFocus() override { log.push_back("GotFocus"); }
    void Initialize() override { log.push_back("Initialize"); }
    void Load() override { log.push_back("Load"); }
    void LostFocus() override { log.push_back("LostFocus"); }
    void MouseDown(std::int16_t b, std::int16_t s, std::int32_t x, std::int32_t y) override {
        log.push_back(Args("MouseDown", b, s, x, y));
    }
    void MouseMove(std::int16_t b, std::int16_t s, std::int32_t x, std::int32_t y) override {
        log.push_back(Args("MouseMove", b, s, x, y));
    }
    void MouseUp(std::int16_t b, std::int16_t s, std::int32_t x, std::int32_t y) override {
        log.push_back(Args("MouseUp", b, s, x, y));
    }
    void Paint() override { log.push_back("Paint"); }
    void Terminate() override { log.push_back("Terminate"); }
    void Unload() override { log.push_back("Unload"); }

    // Joins the event name and its four numbers with single spaces, as in "MouseDown 1 1 150 300".
    static std::string Args(const char* name, int b, int s, int x, int y) {
        return std::string(name) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
               std::to_string(x) + " " + std::to_string(y);
    }
    std::vector<std::string> log;
};

struct NotifierFixture {
    FakeNotifierPlatform platform;
    FakeWindowSystem windows;
    FakeTimerSystem timers;
    EventLog events;
    // Declared last, so it is destroyed first while the fakes and the event log it points to still
    // exist; it stays empty until Make.
    std::unique_ptr<clsTaskbarNotifier> n;

    void Make() { n = std::make_unique<clsTaskbarNotifier>(platform, windows, timers, &events); }
    static std::shared_ptr<MemoryPicture> Face(int w = 300, int h = 100) {
        return std::make_shared<MemoryPicture>(w, h, RGB(10, 60, 50));
    }
    // One tick of the animation clock.
    void Tick() { timers.Run(static_cast<std::uint32_t>(n->TickInterval())); }
    // Delivers the message straight to the notifier's window through the fake window system and
    // returns the window procedure's result.
    std::int32_t Send(std::int32_t m, std::int32_t w = 0, std::int32_t l = 0) {
        return windows.Send(n->hWnd(), m, w, l);
    }
    // Counts exact matches only, so "MouseDown" never matches a logged "MouseDown 1 1 150 300".
    int Count(const std::string& event) const {
        int c = 0;
        for (const auto& e : events.log) c += e == event;
        return c;
    }
};

}  // namespace ms::test
