/*
 * Records what the notify objects ask of the window, timer, platform and layered-window
 * interfaces. Results and calls go into public logs and vectors, and public switches make chosen
 * calls fail so error paths can be reached. FakeWindowSystem delivers messages sent with Send to
 * the procedure registered for the window's class. FakeTimerSystem moves a virtual clock only
 * inside Run, firing due timers in order of due time.
 */
#pragma once
// Recording stand-ins for the window, timer and drawing services of the notify objects.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "notify/ILayeredWindows.h"
#include "notify/INotifierPlatform.h"
#include "notify/IWindowSystem.h"

namespace ms::test {

class FakeWindowSystem final : public IWindowSystem {
public:
    // The attempt is logged before the refusal check, so a refused registration still appears in
    // the log. On success the procedure replaces any earlier one of the same name.
    bool RegisterClass(const WindowClass& wc, WindowProcedure procedure) override {
        log.push_back("register " + wc.name);
        if (refuseClass) return false;
        classes[wc.name] = std::move(procedure);
        lastClass = wc;
        return true;
    }
    void UnregisterClass(const std::string& name) override {
        log.push_back("unregister " + name);
        classes.erase(name);
    }
    // Handles count up from 100, one per window. A refusal returns 0 without logging or using up a
    // handle.
    WinHandle CreateWindow(const WindowCreation& wc) override {
        if (refuseWindow) return 0;
        const WinHandle h = nextHandle++;
        windows[h] = wc.className;
        lastCreation = wc;
        log.push_back("create " + std::to_string(h) + " " + wc.className);
        return h;
    }
    // With sendDestroy set, the window's procedure gets message 2 while the window is still
    // registered, so it can still respond. The result is false for a handle already gone.
    bool DestroyWindow(WinHandle h) override {
        log.push_back("destroy " + std::to_string(h));
        if (sendDestroy && windows.count(h)) Send(h, 2);  // WM_DESTROY, as the system sends it
        return windows.erase(h) > 0;
    }
    // Records every default call and returns defResult, which is 42 unless a test changes it.
    std::int32_t DefWindowProc(WinHandle h, std::int32_t m, std::int32_t w,
                               std::int32_t l) override {
        defCalls.push_back({h, m, w, l});
        return defResult;
    }
    // Delivers a message the way the system would: to the class's procedure.
    std::int32_t Send(WinHandle h, std::int32_t m, std::int32_t w = 0, std::int32_t l = 0) {
        // An unknown window answers -1, and a window whose class is gone falls back to the default
        // procedure.
        const auto win = windows.find(h);
        if (win == windows.end()) return -1;
        const auto cls = classes.find(win->second);
        if (cls == classes.end()) return DefWindowProc(h, m, w, l);
        const WindowProcedure proc = cls->second;  // the class may go while it runs
        return proc(h, m, w, l);
    }

    struct Call {
        WinHandle h;
        std::int32_t m, w, l;
        bool operator==(const Call&) const = default;
    };
    std::map<std::string, WindowProcedure> classes;
    std::map<WinHandle, std::string> windows;
    std::vector<std::string> log;
    std::vector<Call> defCalls;
    std::int32_t defResult = 42;
    WinHandle nextHandle = 100;
    bool refuseClass = false, refuseWindow = false, sendDestroy = false;
    WindowClass lastClass;
    WindowCreation lastCreation;
};

// A clock that moves only when told; Run delivers every tick that falls due in order, as an
// event loop would, also when called from inside a tick (a nested loop).
class FakeTimerSystem final : public ITimerSystem {
public:
    std::uint32_t GetTickCount() override { return now; }
    // A timer's first due time is now plus its interval, e.g. 5000 + 250 = 5250 on a fresh object.
    // Ids count up from 1.
    std::uintptr_t SetTimer(std::int32_t interval,
                            std::function<void(std::uint32_t)> entry) override {
        const std::uintptr_t id = nextId++;
        timers[id] = {interval, now + static_cast<std::uint32_t>(interval), std::move(entry)};
        ++started;
        return id;
    }
    void KillTimer(std::uintptr_t id) override { timers.erase(id); }

    // Repeatedly picks the earliest timer due no later than now + ms, moves now to its due time,
    // reschedules it one interval later and calls it. The comparison is strict and the map is
    // ordered by id, so ties go to the lowest id. Timers set or killed inside an entry take effect
    // in the same loop.
    void Run(std::uint32_t ms) {
        const std::uint32_t until = now + ms;
        for (;;) {
            auto next = timers.end();
            for (auto it = timers.begin(); it != timers.end(); ++it)
                if (it->second.due <= until &&
                    (next == timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == timers.end()) break;
            now = next->second.due;
            // The timer is rescheduled before its call, so a nested Run inside the entry sees the
            // next due time instead of firing the same tick again.
            next->second.due += static_cast<std::uint32_t>(next->second.interval);
            const auto entry = next->second.entry;  // the timer may be killed inside
            ++delivered;
            entry(now);
        }
        // The clock always ends at the requested time, even when no timer fell near it.
        if (now < until) now = until;
    }
    bool AnyRunning() const { return !timers.empty(); }

    struct Timer {
        std::int32_t interval;
        std::uint32_t due;
        std::function<void(std::uint32_t)> entry;
    };
    std::map<std::uintptr_t, Timer> timers;
    std::uint32_t now = 5000;
    std::uintptr_t nextId = 1;
    int started = 0;
    long delivered = 0;
};

class FakeNotifierPlatform final : public INotifierPlatform {
public:
    std::optional<PlatformVersion> GetVersion() override {
        if (versionFails) return std::nullopt;
        return version;
    }
    // Only the library named in missingLibrary fails to load.
    bool LoadLibrary(const std::string& library) override { return missingLibrary != library; }
    // Lookups are counted, and only the pair written as "library:function" in missingFunction is
    // reported missing.
    bool HasFunction(const std::string& library, const std::string& function) override {
        ++functionLookups;
        return missingFunction != library + ":" + function;
    }
    SystemError LastError() override { return lastError; }
    std::string ProgramName() override { return "minaresaat"; }
    std::int32_t ScreenWidth() override { return screenW; }
    std::int32_t ScreenHeight() override { return screenH; }
    std::int32_t TwipsPerPixelX() override { return 15; }
    std::int32_t TwipsPerPixelY() override { return 15; }
    std::optional<PixelRect> TaskbarRect() override { return taskbar; }
    NotifierFont DefaultFont() override { return NotifierFont{"Sans", 9, false}; }

    void ShowWindow(WinHandle, bool show) override {
        shown = show;
        log.push_back(show ? "show" : "hide");
    }
    bool SetWindowPos(WinHandle, std::int32_t x, std::int32_t y, std::int32_t w,
                      std::int32_t h) override {
        if (failPlacing) return false;
        placed.push_back({x, y, w, h});
        return true;
    }
    bool SetWindowRgn(WinHandle, const Region* region) override {
        if (failRegion) return false;
        outline = region ? std::optional<Region>(*region) : std::nullopt;
        log.push_back(region ? "outline" : "no outline");
        return true;
    }
    // A device context is the window handle plus 1000, so a test can tell which window was drawn
    // on.
    WinHandle GetDC(WinHandle h) override { return h + 1000; }
    std::int32_t LogPixelsY(WinHandle) override { return 96; }
    // The destination is recorded as corners (x, y, x+w, y+h). The call succeeds only when the
    // source offset equals the destination position.
    bool BitBlt(WinHandle, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                const Picture&, std::int32_t sx, std::int32_t sy) override {
        blits.push_back({x, y, x + w, y + h});
        return sx == x && sy == y;
    }
    bool DrawText(WinHandle, const std::string& text, const PixelRect& rect, std::uint32_t format,
                  const LogicalFont& font, std::uint32_t colour) override {
        texts.push_back({text, rect, format, font, colour});
        log.push_back("text");
        return true;
    }
    // Returns 0 when failCursor is set. Otherwise it returns hInstance*100000 + id, which encodes
    // both arguments, e.g. 1 and 5 give 100005.
    std::int32_t LoadCursor(std::int32_t hInstance, std::int32_t id) override {
        if (failCursor) return 0;
        loadedCursors.push_back(id);
        return hInstance * 100000 + id;
    }
    std::int32_t CursorFromIcon(const Picture&) override { return 777; }
    void SetCursor(std::int32_t cursor) override { cursors.push_back(cursor); }
    // A window with no recorded parent reports 0.
    WinHandle GetParent(WinHandle hWnd) override { return parents.count(hWnd) ? parents[hWnd] : 0; }
    // Returns the previous parent, or 0 if there was none, and records the new one.
    WinHandle SetParent(WinHandle child, WinHandle parent) override {
        const WinHandle old = GetParent(child);
        parents[child] = parent;
        return old;
    }
    bool MoveWindow(WinHandle hWnd, std::int32_t x, std::int32_t y, std::int32_t w,
                    std::int32_t h) override {
        // Recorded as corners, like the blits.
        moves.push_back({hWnd, {x, y, x + w, y + h}});
        return true;
    }

    struct Placement {
        std::int32_t x, y, w, h;
        bool operator==(const Placement&) const = default;
    };
    struct Text {
        std::string text;
        PixelRect rect;
        std::uint32_t format;
        LogicalFont font;
        std::uint32_t colour;
    };
    struct Move {
        WinHandle h;
        PixelRect r;
    };
    PlatformVersion version;
    bool versionFails = false;
    std::string missingLibrary, missingFunction;
    int functionLookups = 0;
    SystemError lastError{1400, "Invalid window handle."};
    std::int32_t screenW = 1024, screenH = 768;
    // The default taskbar is a 30-pixel strip along the bottom of the 1024×768 screen.
    std::optional<PixelRect> taskbar = PixelRect{0, 738, 1024, 768};
    bool failPlacing = false, failRegion = false, failCursor = false;
    bool shown = false;
    std::vector<std::string> log;
    std::vector<Placement> placed;
    std::optional<Region> outline;
    std::vector<PixelRect> blits;
    std::vector<Text> texts;
    std::vector<std::int32_t> loadedCursors, cursors;
    std::map<WinHandle, WinHandle> parents;
    std::vector<Move> moves;
};

class FakeLayeredWindows final : public ILayeredWindows {
public:
    bool LayeredWindowsAvailable() override { return available; }
    std::int32_t GetExStyle(WinHandle h) override { return styles[h]; }
    // Handle 0 is refused. Otherwise the style is stored and logged as layered or plain according
    // to its WS_EX_LAYERED bit.
    bool SetExStyle(WinHandle h, std::int32_t s) override {
        if (h == 0) return false;
        styles[h] = s;
        log.push_back("style " + std::to_string(h) + (s & WS_EX_LAYERED ? " layered" : " plain"));
        return true;
    }
    bool SetLayeredWindowAttributes(WinHandle h, std::uint32_t key, std::uint8_t alpha,
                                    std::uint32_t flags) override {
        // Fails for handle 0, for a colour-key call whose key equals refuseKey, and for any call
        // whose alpha equals refuseAlpha.
        if (h == 0 || (refuseKey == key && flags == LWA_COLORKEY) || refuseAlpha == alpha)
            return false;
        attrs[h] = {key, alpha, flags};
        log.push_back("attr " + std::to_string(h) +
                      (flags == LWA_ALPHA ? " alpha " + std::to_string(alpha)
                                          : " key " + std::to_string(key)));
        return true;
    }
    // Returns 0xF00000 plus the index, e.g. index 5 gives 0xF00005, so a test can tell which
    // system colour was used.
    std::uint32_t GetSysColor(std::int32_t index) override {
        return 0xF00000u + static_cast<std::uint32_t>(index);
    }
    bool Layered(WinHandle h) { return (styles[h] & WS_EX_LAYERED) != 0; }

    struct Attr {
        std::uint32_t key;
        std::uint8_t alpha;
        std::uint32_t flags;
    };
    bool available = true;
    std::map<WinHandle, std::int32_t> styles;
    std::map<WinHandle, Attr> attrs;
    std::vector<std::string> log;
    std::optional<std::uint32_t> refuseKey;
    // -1 lies outside 0 to 255, so by default no alpha is refused.
    int refuseAlpha = -1;
};

}  // namespace ms::test
