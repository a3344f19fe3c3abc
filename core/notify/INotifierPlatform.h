#pragma once
// Everything the sliding popup asks of the desktop besides its window object and its clock:
// the platform's version, the screen and the panel, placing, outlining and drawing the popup
// window, cursors, and moving a hosted control. The desktop implements it with Qt; tests with a
// recording fake.

#include <cstdint>
#include <optional>
#include <string>

#include "notify/MaskScan.h"
#include "notify/Picture.h"
#include "notify/WinSubHook.h"

namespace ms {

struct PlatformVersion {
    std::int32_t platformId = 2;  // 2: the NT family; 1: the older consumer family
    std::int32_t major = 10;
};

// The last failed system call's code and the system's text for it (empty when it has none).
struct SystemError {
    std::uint32_t code = 0;
    std::string text;
};

struct NotifierFont {
    std::string Name;  // empty: the desktop's default family
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    std::int16_t Charset = 162;  // Turkish
    bool operator==(const NotifierFont&) const = default;
};

// A font made for drawing: the height in pixels is negative (a character height, as the
// platform's logical fonts take it), the weight 400 or 700.
struct LogicalFont {
    std::string face;
    std::int32_t height = 0;
    std::int32_t weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    std::int16_t charset = 0;
    bool operator==(const LogicalFont&) const = default;
};

// DrawText format bits the notifier uses.
namespace dt {
inline constexpr std::uint32_t LEFT = 0, CENTER = 1, RIGHT = 2, BOTTOM = 8, WORDBREAK = 16;
}

class HostedControl {
public:
    virtual ~HostedControl() = default;
    // Only a "PictureBox" is hosted inside the popup.
    virtual std::string TypeName() const = 0;
    virtual WinHandle hWnd() const = 0;
    // Position in its present parent and size, in pixels.
    virtual std::int32_t LeftPx() const = 0;
    virtual std::int32_t TopPx() const = 0;
    virtual std::int32_t WidthPx() const = 0;
    virtual std::int32_t HeightPx() const = 0;
};

class INotifierPlatform {
public:
    virtual ~INotifierPlatform() = default;

    virtual std::optional<PlatformVersion> GetVersion() = 0;
    virtual bool LoadLibrary(const std::string& library) = 0;
    virtual bool HasFunction(const std::string& library, const std::string& function) = 0;
    virtual SystemError LastError() = 0;
    virtual std::string ProgramName() = 0;  // the program file's name without extension

    virtual std::int32_t ScreenWidth() = 0;
    virtual std::int32_t ScreenHeight() = 0;
    virtual std::int32_t TwipsPerPixelX() = 0;
    virtual std::int32_t TwipsPerPixelY() = 0;
    // The panel's screen rectangle; nothing when there is no panel to ask.
    virtual std::optional<PixelRect> TaskbarRect() = 0;
    virtual NotifierFont DefaultFont() = 0;

    virtual void ShowWindow(WinHandle hWnd, bool show) = 0;
    // Places and sizes the window, keeps it above others and does not activate it.
    virtual bool SetWindowPos(WinHandle hWnd, std::int32_t x, std::int32_t y, std::int32_t w,
                              std::int32_t h) = 0;
    // The window's outline; nullptr removes it (the whole rectangle shows).
    virtual bool SetWindowRgn(WinHandle hWnd, const Region* region) = 0;

    // A drawing surface of the window, kept for the window's life.
    virtual WinHandle GetDC(WinHandle hWnd) = 0;
    virtual std::int32_t LogPixelsY(WinHandle hDC) = 0;
    // Copies w × h pixels of `source` at sx, sy to x, y of the surface.
    virtual bool BitBlt(WinHandle hDC, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h, const Picture& source, std::int32_t sx,
                        std::int32_t sy) = 0;
    // Draws `text` (Windows-1254) into `rect` with a transparent background.
    virtual bool DrawText(WinHandle hDC, const std::string& text, const PixelRect& rect,
                          std::uint32_t format, const LogicalFont& font, std::uint32_t colour) = 0;

    // 0 when the cursor cannot be loaded. hInstance 0 means the system's own cursors.
    virtual std::int32_t LoadCursor(std::int32_t hInstance, std::int32_t id) = 0;
    virtual std::int32_t CursorFromIcon(const Picture& icon) = 0;
    virtual void SetCursor(std::int32_t cursor) = 0;

    virtual WinHandle GetParent(WinHandle hWnd) = 0;
    // The previous parent; 0 when it failed.
    virtual WinHandle SetParent(WinHandle child, WinHandle parent) = 0;
    virtual bool MoveWindow(WinHandle hWnd, std::int32_t x, std::int32_t y, std::int32_t w,
                            std::int32_t h) = 0;
};

}  // namespace ms
