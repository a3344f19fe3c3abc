#pragma once
// The two interfaces through which a plain object receives the events of a window and of a
// periodic timer it owns (clsWindow, clsTimer). An object that implements them can go away
// while the window or timer still exists: each interface carries a liveness token that the
// window and the timer check before they call in.

#include <cstdint>
#include <memory>

namespace ms {

using WinHandle = std::int32_t;

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : alive_(std::make_shared<char>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<const void> Token() const { return alive_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class iWindow : public Lifetime {
public:
    // Every argument is the caller's own variable: the owner may change any of them. bHandled
    // comes in false and lReturn 0; left false, the default procedure runs with the values the
    // owner left.
    virtual void WndProc(bool& bHandled, std::int32_t& lReturn, WinHandle& hWnd, std::int32_t& uMsg,
                         std::int32_t& wParam, std::int32_t& lParam) = 0;

protected:
    ~iWindow() = default;
};

class iTimer : public Lifetime {
public:
    // Milliseconds from Start to this tick.
    virtual void Fire(std::int32_t lElapsedMS) = 0;

protected:
    ~iTimer() = default;
};

// The window messages the notifier handles, and the key and button bits of a mouse message.
namespace wm {
inline constexpr std::int32_t SETFOCUS = 7;
inline constexpr std::int32_t KILLFOCUS = 8;
inline constexpr std::int32_t PAINT = 15;
inline constexpr std::int32_t SETCURSOR = 32;
inline constexpr std::int32_t MOUSEMOVE = 512;
inline constexpr std::int32_t LBUTTONDOWN = 513;
inline constexpr std::int32_t LBUTTONUP = 514;
inline constexpr std::int32_t LBUTTONDBLCLK = 515;
inline constexpr std::int32_t RBUTTONDOWN = 516;
inline constexpr std::int32_t RBUTTONUP = 517;
inline constexpr std::int32_t RBUTTONDBLCLK = 518;
inline constexpr std::int32_t MBUTTONDOWN = 519;
inline constexpr std::int32_t MBUTTONUP = 520;
inline constexpr std::int32_t MBUTTONDBLCLK = 521;

inline constexpr std::int32_t MK_LBUTTON = 0x01;
inline constexpr std::int32_t MK_RBUTTON = 0x02;
inline constexpr std::int32_t MK_SHIFT = 0x04;
inline constexpr std::int32_t MK_CONTROL = 0x08;
inline constexpr std::int32_t MK_MBUTTON = 0x10;

// lParam of a mouse message: x in the low word, y in the high word, each signed 16-bit.
inline std::int32_t MakePoint(int x, int y) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(y) << 16) |
                                     (static_cast<std::uint32_t>(x) & 0xFFFFu));
}
inline int PointX(std::int32_t lParam) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(lParam) & 0xFFFFu);
}
inline int PointY(std::int32_t lParam) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(lParam) >> 16);
}
}  // namespace wm

}  // namespace ms
