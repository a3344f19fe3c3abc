/*
 * Adds or removes the layered style on the window held in hWnd_ and applies the current mode
 * through ApplyMode. Setting the key or the alpha also switches to the matching mode. If the
 * platform reported no layered windows at construction, every setter returns at once.
 */
#include "notify/clsTranslucentForm.h"

namespace ms {

clsTranslucentForm::clsTranslucentForm(ILayeredWindows& system)
    : system_(system), supported_(system.LayeredWindowsAvailable()) {}

clsTranslucentForm::~clsTranslucentForm() {
    if (supported_) RemoveLayering(hWnd_);
}

void clsTranslucentForm::AddLayering(WinHandle h) {
    if (h == 0) return;
    // The attributes are set only when the style change succeeds. A newly layered window starts
    // fully opaque, with alpha_ reset to 255.
    if (!system_.SetExStyle(h, system_.GetExStyle(h) | WS_EX_LAYERED)) return;
    alpha_ = 255;
    system_.SetLayeredWindowAttributes(h, 0, 255, LWA_ALPHA);
}

void clsTranslucentForm::RemoveLayering(WinHandle h) {
    if (h == 0) return;
    system_.SetLayeredWindowAttributes(h, 0, 255, LWA_ALPHA);
    system_.SetExStyle(h, system_.GetExStyle(h) & ~WS_EX_LAYERED);
}

bool clsTranslucentForm::ApplyMode(std::uint32_t key, std::uint8_t alpha) {
    // ApplyMode returns false with no window or in mode 0; ColorKey and Alpha then keep their old
    // value when already in that mode.
    if (hWnd_ == 0 || mode_ == 0) return false;
    // Off and on again: the layered state starts afresh.
    const std::int32_t style = system_.GetExStyle(hWnd_);
    system_.SetExStyle(hWnd_, style & ~WS_EX_LAYERED);
    system_.SetExStyle(hWnd_, style | WS_EX_LAYERED);
    // Mode 1 makes the translated key colour invisible; the alpha argument is unused there.
    if (mode_ == 1)
        return system_.SetLayeredWindowAttributes(hWnd_, TranslateColour(system_, key), 0,
                                                  LWA_COLORKEY);
    return system_.SetLayeredWindowAttributes(hWnd_, 0, alpha, LWA_ALPHA);
}

void clsTranslucentForm::hWnd(WinHandle h) {
    if (!supported_) return;
    RemoveLayering(hWnd_);
    hWnd_ = h;
    AddLayering(hWnd_);
}

void clsTranslucentForm::Mode(std::int32_t m) {
    if (!supported_) return;
    if (m == 0) {
        mode_ = 0;
        RemoveLayering(hWnd_);
    } else if (m == 1 || m == 2) {
        mode_ = m;
        ApplyMode(colorKey_, alpha_);
    }
}

void clsTranslucentForm::ColorKey(std::uint32_t c) {
    if (!supported_) return;
    if (mode_ == 1) {
        if (ApplyMode(c, alpha_)) colorKey_ = c;
        return;
    }
    colorKey_ = c;
    mode_ = 1;
    ApplyMode(colorKey_, alpha_);
}

void clsTranslucentForm::Alpha(std::uint8_t a) {
    if (!supported_) return;
    if (mode_ == 2) {
        if (ApplyMode(colorKey_, a)) alpha_ = a;
        return;
    }
    alpha_ = a;
    mode_ = 2;
    ApplyMode(colorKey_, alpha_);
}

// Unlike AddLayering, this overwrites the whole extended style instead of adding the bit to it.
bool TranslucentForm(ILayeredWindows& system, WinHandle frm, std::uint8_t TranslucenceLevel) {
    system.SetExStyle(frm, WS_EX_LAYERED);
    return system.SetLayeredWindowAttributes(frm, 0, TranslucenceLevel, LWA_ALPHA);
}

}  // namespace ms
