#pragma once
// Turns translucency on and off for one window: mode 0 none, 1 a colour key made invisible,
// 2 a whole-window alpha. Where the desktop cannot show translucency (Supported false) every
// write does nothing and the window stays opaque.

#include <cstdint>

#include "notify/ILayeredWindows.h"

namespace ms {

class clsTranslucentForm {
public:
    explicit clsTranslucentForm(ILayeredWindows& system);
    ~clsTranslucentForm();
    clsTranslucentForm(const clsTranslucentForm&) = delete;
    clsTranslucentForm& operator=(const clsTranslucentForm&) = delete;

    bool Supported() const { return supported_; }
    WinHandle hWnd() const { return hWnd_; }
    // Takes the layering off the previous window and puts it on the new one.
    void hWnd(WinHandle h);
    std::int32_t Mode() const { return mode_; }
    // 0 takes the layering off; 1 and 2 are applied; other values are ignored.
    void Mode(std::int32_t m);
    std::uint32_t ColorKey() const { return colorKey_; }
    // Switches to mode 1; in mode 1 a key the platform refuses is not kept.
    void ColorKey(std::uint32_t c);
    std::uint8_t Alpha() const { return alpha_; }
    // Switches to mode 2; in mode 2 a value the platform refuses is not kept.
    void Alpha(std::uint8_t a);

private:
    void AddLayering(WinHandle h);
    void RemoveLayering(WinHandle h);
    bool ApplyMode(std::uint32_t key, std::uint8_t alpha);

    ILayeredWindows& system_;
    bool supported_ = false;
    WinHandle hWnd_ = 0;
    std::uint8_t alpha_ = 255;
    std::uint32_t colorKey_ = kButtonFace;
    std::int32_t mode_ = 2;
};

// The countdown window's own whole-window alpha: its extended style becomes exactly the
// layered bit, with alpha `TranslucenceLevel`. True when the platform took it.
bool TranslucentForm(ILayeredWindows& system, WinHandle frm, std::uint8_t TranslucenceLevel);

}  // namespace ms
