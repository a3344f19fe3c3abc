#pragma once
// Per-window translucency as the countdown window's code asks for it: an extended style with
// the layered bit, and either a whole-window alpha or a colour key that becomes invisible.

#include <cstdint>

#include "notify/WinSubHook.h"

namespace ms {

inline constexpr std::int32_t WS_EX_LAYERED = 0x80000;
inline constexpr std::uint32_t LWA_COLORKEY = 1;
inline constexpr std::uint32_t LWA_ALPHA = 2;
inline constexpr std::uint32_t kSysColorFlag = 0x80000000u;
inline constexpr std::uint32_t kButtonFace = kSysColorFlag | 15u;  // COLOR_BTNFACE

class ILayeredWindows {
public:
    virtual ~ILayeredWindows() = default;
    // Whether the desktop can show translucency at all (on X11: a compositing manager runs).
    virtual bool LayeredWindowsAvailable() = 0;
    virtual std::int32_t GetExStyle(WinHandle hWnd) = 0;
    // False when the window does not take it.
    virtual bool SetExStyle(WinHandle hWnd, std::int32_t exStyle) = 0;
    // `key` is a plain colour (0x00BBGGRR); flags LWA_COLORKEY or LWA_ALPHA.
    virtual bool SetLayeredWindowAttributes(WinHandle hWnd, std::uint32_t key, std::uint8_t alpha,
                                            std::uint32_t flags) = 0;
    virtual std::uint32_t GetSysColor(std::int32_t index) = 0;
};

// A colour with the high bit names a system colour, looked up when it is applied.
inline std::uint32_t TranslateColour(ILayeredWindows& system, std::uint32_t colour) {
    if (colour & kSysColorFlag)
        return system.GetSysColor(static_cast<std::int32_t>(colour & 0xFFu));
    return colour;
}

}  // namespace ms
