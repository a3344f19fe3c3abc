#pragma once
// Per-window translucency on Qt. The layered style and its attributes are kept per window and
// applied as Qt can: an alpha as the window's opacity, a colour key as a background the
// window leaves unpainted (it is made with a per-pixel alpha surface for that).

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>

#include "notify/ILayeredWindows.h"

namespace ms::gui {

// A window that can leave the pixels of one colour unpainted.
class RenkAnahtarli {
public:
    virtual ~RenkAnahtarli() = default;
    virtual void RenkAnahtari(std::optional<QColor> key) = 0;
};

// A colour as the program holds it (0x00BBGGRR, or a system colour with the high bit).
QColor RenkCevir(std::uint32_t colour);
std::uint32_t RenkCevir(const QColor& colour);

// Whether the desktop shows translucency: on X11 a compositing manager holds the selection
// _NET_WM_CM_S0; a Wayland compositor always does; the offscreen platform keeps the values.
bool SeffaflikGosterilir();

class QtKatmanliPencereler final : public ILayeredWindows {
public:
    // `destek` fixes the answer of LayeredWindowsAvailable (tests); otherwise it is asked.
    explicit QtKatmanliPencereler(std::optional<bool> destek = std::nullopt) : destek_(destek) {}

    WinHandle Tutamac(QWidget* w);
    // The window was unloaded: a new one starts without layering.
    void Sifirla(WinHandle h);

    bool LayeredWindowsAvailable() override;
    std::int32_t GetExStyle(WinHandle hWnd) override;
    bool SetExStyle(WinHandle hWnd, std::int32_t exStyle) override;
    bool SetLayeredWindowAttributes(WinHandle hWnd, std::uint32_t key, std::uint8_t alpha,
                                    std::uint32_t flags) override;
    std::uint32_t GetSysColor(std::int32_t index) override;

    struct Durum {
        std::int32_t exStyle = 0;
        std::uint32_t key = 0;
        std::uint8_t alpha = 255;
        std::uint32_t flags = 0;
    };
    Durum DurumOf(WinHandle h) const;

private:
    void Uygula(WinHandle h);

    std::optional<bool> destek_;
    std::map<WinHandle, QPointer<QWidget>> windows_;
    std::map<WinHandle, Durum> durum_;
    WinHandle next_ = 0x1000;
};

}  // namespace ms::gui
