#pragma once
// The window and timer services that clsWindow and clsTimer stand on. The desktop gives them
// real windows and clocks; tests give them a recording fake.

#include <cstdint>
#include <functional>
#include <string>

#include "notify/WinSubHook.h"

namespace ms {

// What the system calls for every message to a window of a registered class.
using WindowProcedure =
    std::function<std::int32_t(WinHandle, std::int32_t, std::int32_t, std::int32_t)>;

struct WindowClass {
    std::string name;
    std::uint32_t background = 0;  // 0x00BBGGRR
    std::int32_t style = 0;
    std::int32_t cursor = 0;
    std::int32_t icon = 0;
    std::int32_t iconSmall = 0;
    std::int32_t classExtra = 0;
    std::int32_t windowExtra = 0;
};

struct WindowCreation {
    std::int32_t exStyle = 0;
    std::int32_t style = 0;
    std::string className;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::string text;
    WinHandle parent = 0;
    std::int32_t menu = 0;
    std::int32_t param = 0;
};

class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;
    // False when the system refuses the class.
    virtual bool RegisterClass(const WindowClass& wc, WindowProcedure procedure) = 0;
    virtual void UnregisterClass(const std::string& name) = 0;
    // 0 when the system refuses the window.
    virtual WinHandle CreateWindow(const WindowCreation& wc) = 0;
    virtual bool DestroyWindow(WinHandle hWnd) = 0;
    virtual std::int32_t DefWindowProc(WinHandle hWnd, std::int32_t uMsg, std::int32_t wParam,
                                       std::int32_t lParam) = 0;
};

class ITimerSystem {
public:
    virtual ~ITimerSystem() = default;
    // Milliseconds of a steady clock; wraps like a 32-bit counter.
    virtual std::uint32_t GetTickCount() = 0;
    // A periodic timer whose ticks call `entry` with the tick's time (GetTickCount's clock),
    // on the thread that called this, from its event loop. Returns 0 when refused.
    virtual std::uintptr_t SetTimer(std::int32_t interval,
                                    std::function<void(std::uint32_t)> entry) = 0;
    // Safe to call from inside the timer's own entry.
    virtual void KillTimer(std::uintptr_t id) = 0;
};

}  // namespace ms
