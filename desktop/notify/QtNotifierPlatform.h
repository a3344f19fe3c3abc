#pragma once
// The sliding popup's platform on Qt: the screen and the panel beside it, placing, outlining
// and drawing the popup window, its cursors, and hosting a widget inside it.

#include <QCursor>
#include <map>

#include "desktop/notify/QtPencereSistemi.h"
#include "notify/INotifierPlatform.h"

namespace ms::gui {

class QtNotifierPlatform final : public INotifierPlatform {
public:
    explicit QtNotifierPlatform(QtPencereSistemi& windows) : windows_(windows) {}

    std::optional<PlatformVersion> GetVersion() override { return PlatformVersion{2, 10}; }
    bool LoadLibrary(const std::string&) override { return true; }
    bool HasFunction(const std::string&, const std::string&) override { return true; }
    SystemError LastError() override { return lastError_; }
    std::string ProgramName() override;

    std::int32_t ScreenWidth() override;
    std::int32_t ScreenHeight() override;
    std::int32_t TwipsPerPixelX() override;
    std::int32_t TwipsPerPixelY() override;
    // The panel is where the screen's available area leaves a gap (the largest one); without a
    // gap, a panel of no thickness under the bottom edge.
    std::optional<PixelRect> TaskbarRect() override;
    NotifierFont DefaultFont() override;

    void ShowWindow(WinHandle hWnd, bool show) override;
    bool SetWindowPos(WinHandle hWnd, std::int32_t x, std::int32_t y, std::int32_t w,
                      std::int32_t h) override;
    bool SetWindowRgn(WinHandle hWnd, const Region* region) override;
    WinHandle GetDC(WinHandle hWnd) override { return hWnd; }
    std::int32_t LogPixelsY(WinHandle hDC) override;
    bool BitBlt(WinHandle hDC, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                const Picture& source, std::int32_t sx, std::int32_t sy) override;
    bool DrawText(WinHandle hDC, const std::string& text, const PixelRect& rect,
                  std::uint32_t format, const LogicalFont& font, std::uint32_t colour) override;

    std::int32_t LoadCursor(std::int32_t hInstance, std::int32_t id) override;
    std::int32_t CursorFromIcon(const Picture& icon) override;
    void SetCursor(std::int32_t cursor) override;

    WinHandle GetParent(WinHandle hWnd) override;
    WinHandle SetParent(WinHandle child, WinHandle parent) override;
    bool MoveWindow(WinHandle hWnd, std::int32_t x, std::int32_t y, std::int32_t w,
                    std::int32_t h) override;

private:
    SinifPenceresi* Sinif(WinHandle h);
    QWidget* Widget(WinHandle h);

    QtPencereSistemi& windows_;
    SystemError lastError_;
    std::map<std::int32_t, QCursor> cursors_;
    std::int32_t nextCursor_ = 100000;
};

}  // namespace ms::gui
