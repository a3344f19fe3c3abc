/*
 * Stands in for layered windows on Qt. Each widget gets a numeric handle on first request. The
 * layered style and its attributes are stored per handle and applied after every change, as window
 * opacity and, for widgets that support it, as a colour key. Colours move between the program's
 * packed form and QColor, with flagged system colours read from the application palette. Whether
 * translucency is shown is either fixed at construction or asked of the display server.
 */
#include "desktop/notify/QtKatmanliPencereler.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPalette>

#include "notify/Picture.h"

namespace ms::gui {

QColor RenkCevir(std::uint32_t c) {
    // System colours carry the flag, and their low byte picks a palette role.
    if (c & kSysColorFlag) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFF) {
            case 5:
                return pal.color(QPalette::Base);  // COLOR_WINDOW
            case 8:
                return pal.color(QPalette::Text);  // COLOR_WINDOWTEXT
            case 18:
                return pal.color(QPalette::ButtonText);  // COLOR_BTNTEXT
            default:
                return pal.color(QPalette::Button);  // COLOR_BTNFACE and the rest
        }
    }
    // The bytes are read low to high as red, green, blue, so 0x0000FF gives red 255 and 0xFF0000
    // gives blue 255.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

std::uint32_t RenkCevir(const QColor& c) {
    return RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

bool SeffaflikGosterilir() {
    const QString p = QGuiApplication::platformName();
    if (p == QLatin1String("offscreen") || p.startsWith(QLatin1String("wayland"))) return true;
    if (p != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* conn = x11 ? x11->connection() : nullptr;
    if (!conn) return false;
    // On X11, a compositing manager is present when the selection owner of this atom is anything
    // other than none.
    static const char kName[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, sizeof kName - 1, kName), nullptr);
    if (!atom) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atom->atom), nullptr);
    const bool var = owner && owner->owner != XCB_NONE;
    // XCB replies are allocated with malloc and belong to the caller, so both are freed with free.
    // free on null does nothing.
    free(owner);
    free(atom);
    return var;
}

// A linear search gives a widget the same handle every time. A new widget gets the next number,
// starting at 0x1000.
WinHandle QtKatmanliPencereler::Tutamac(QWidget* w) {
    for (const auto& [h, p] : windows_)
        if (p == w) return h;
    const WinHandle h = next_++;
    windows_[h] = w;
    return h;
}

// Dropping the stored state and reapplying resets the window to full opacity with no colour key.
void QtKatmanliPencereler::Sifirla(WinHandle h) {
    durum_.erase(h);
    Uygula(h);
}

bool QtKatmanliPencereler::LayeredWindowsAvailable() {
    return destek_ ? *destek_ : SeffaflikGosterilir();
}

std::int32_t QtKatmanliPencereler::GetExStyle(WinHandle hWnd) {
    const auto it = durum_.find(hWnd);
    return it == durum_.end() ? 0 : it->second.exStyle;
}

bool QtKatmanliPencereler::SetExStyle(WinHandle hWnd, std::int32_t exStyle) {
    // Unknown handles and handles whose widget has been deleted are refused.
    if (!windows_.count(hWnd) || !windows_[hWnd]) return false;
    Durum& d = durum_[hWnd];
    // Leaving the layered style forgets the attributes, as the platform's layered windows do.
    if (!(exStyle & WS_EX_LAYERED)) d.flags = 0;
    d.exStyle = exStyle;
    Uygula(hWnd);
    return true;
}

bool QtKatmanliPencereler::SetLayeredWindowAttributes(WinHandle hWnd, std::uint32_t key,
                                                      std::uint8_t alpha, std::uint32_t flags) {
    const auto it = durum_.find(hWnd);
    // Attributes are accepted only after SetExStyle has set the layered style on that handle.
    if (it == durum_.end() || !(it->second.exStyle & WS_EX_LAYERED) || !windows_[hWnd])
        return false;
    it->second.key = key;
    it->second.alpha = alpha;
    it->second.flags = flags;
    Uygula(hWnd);
    return true;
}

std::uint32_t QtKatmanliPencereler::GetSysColor(std::int32_t index) {
    // Converting to QColor and back resolves a palette colour into a plain packed RGB value.
    return RenkCevir(RenkCevir(kSysColorFlag | static_cast<std::uint32_t>(index)));
}

QtKatmanliPencereler::Durum QtKatmanliPencereler::DurumOf(WinHandle h) const {
    const auto it = durum_.find(h);
    return it == durum_.end() ? Durum{} : it->second;
}

void QtKatmanliPencereler::Uygula(WinHandle h) {
    const auto w = windows_.find(h);
    if (w == windows_.end() || !w->second) return;
    const Durum d = DurumOf(h);
    const bool layered = (d.exStyle & WS_EX_LAYERED) != 0;
    std::optional<QColor> key;
    double opacity = 1.0;
    if (layered && (d.flags & LWA_COLORKEY)) key = RenkCevir(d.key);
    // An alpha of 128 gives an opacity of 128/255, about 0.50. It applies only when the flag is
    // set; otherwise the window stays fully opaque.
    if (layered && (d.flags & LWA_ALPHA)) opacity = d.alpha / 255.0;
    w->second->setWindowOpacity(opacity);
    // The colour key reaches only widgets that implement RenkAnahtarli. For others only the
    // opacity applies.
    if (auto* k = dynamic_cast<RenkAnahtarli*>(w->second.data())) k->RenkAnahtari(key);
}

}  // namespace ms::gui
