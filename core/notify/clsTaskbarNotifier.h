#pragma once
// A borderless, always-on-top popup that slides out of the panel, stays a while and slides
// back. Its face is a picture, its outline is cut from a mask by a transparent colour, and a
// text is drawn into a rectangle of the face. Mouse and paint activity reach the owner as the
// twelve events of clsTaskbarNotifierEvents.
//
// Public sizes and positions are in twips (pixels × twips-per-pixel); inside, pixels.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "notify/INotifierPlatform.h"
#include "notify/IWindowSystem.h"
#include "notify/MaskScan.h"
#include "notify/NotifierError.h"
#include "notify/Picture.h"
#include "notify/SlideMath.h"
#include "notify/clsTimer.h"
#include "notify/clsWindow.h"

namespace ms {

// The events, in their declaration order. Button: 1 left, 2 right, 4 middle, as held in the
// message; Shift: 1 Shift, 2 Ctrl. X and Y in twips.
class clsTaskbarNotifierEvents {
public:
    virtual ~clsTaskbarNotifierEvents() = default;
    virtual void Click() {}
    virtual void DblClick() {}
    virtual void GotFocus() {}
    virtual void Initialize() {}
    virtual void Load() {}
    virtual void LostFocus() {}
    virtual void MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, std::int32_t /*X*/,
                           std::int32_t /*Y*/) {}
    virtual void MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, std::int32_t /*X*/,
                           std::int32_t /*Y*/) {}
    virtual void MouseUp(std::int16_t /*Button*/, std::int16_t /*Shift*/, std::int32_t /*X*/,
                         std::int32_t /*Y*/) {}
    virtual void Paint() {}
    virtual void Terminate() {}
    virtual void Unload() {}
};

enum NotifierState : std::int32_t {
    StateIdle = 0,
    StateAppearing = 1,
    StateStaying = 2,
    StateHiding = 3
};

class clsTaskbarNotifier final : private iWindow, private iTimer {
public:
    // `events` may be null. A failure of the version query leaves a notifier without window;
    // it is kept in ConstructionError().
    clsTaskbarNotifier(INotifierPlatform& platform, IWindowSystem& windows, ITimerSystem& timers,
                       clsTaskbarNotifierEvents* events);
    ~clsTaskbarNotifier();
    clsTaskbarNotifier(const clsTaskbarNotifier&) = delete;
    clsTaskbarNotifier& operator=(const clsTaskbarNotifier&) = delete;

    // Properties. A write marked "repaints" draws picture and text again before it returns.
    bool MultiLine() const { return multiLine_; }
    void MultiLine(bool bIsML);  // repaints
    std::int32_t TextAlign() const { return textAlign_; }
    void TextAlign(std::int32_t eAlign);  // repaints
    HostedControl* Control() const { return control_; }
    void Control(HostedControl* cCtrl) { control_ = cCtrl; }
    bool HotTracking() const { return hotTracking_; }
    void HotTracking(bool bEnabled);  // repaints
    std::uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(std::uint32_t oColor);  // repaints
    const std::string& Text() const { return text_; }
    void Text(std::string sText);  // repaints; Windows-1254
    bool AutoClose() const { return autoClose_; }
    void AutoClose(bool bValue) { autoClose_ = bValue; }
    NotifierFont& Font() { return font_; }
    void Font(const NotifierFont& cFont);  // repaints
    WinHandle hDC() const { return hDC_; }
    WinHandle hWnd() const { return hWnd_; }
    std::int32_t TimeToShow() const { return timeToShow_; }
    void TimeToShow(std::int32_t lTime) { timeToShow_ = lTime; }
    std::int32_t TimeToStay() const { return timeToStay_; }
    void TimeToStay(std::int32_t lTime) { timeToStay_ = lTime; }
    std::int32_t TimeToHide() const { return timeToHide_; }
    void TimeToHide(std::int32_t lTime) { timeToHide_ = lTime; }
    // Index 0 or 1; any other throws std::out_of_range.
    std::uint32_t TransparentColor(int eMaskType) const;
    void TransparentColor(int eMaskType, std::uint32_t lColor);
    std::shared_ptr<const ms::Picture> MouseIcon() const { return mouseIcon_; }
    void MouseIcon(std::shared_ptr<const ms::Picture> cIcon);
    std::int32_t MousePointer() const { return mousePointer_; }
    void MousePointer(std::int32_t nPointer);
    std::int32_t Height() const { return windowHeight_ * tppY_; }
    std::int32_t Width() const { return windowWidth_ * tppX_; }
    std::int32_t Left() const { return left_ * tppX_; }
    std::int32_t Top() const { return top_ * tppY_; }
    std::shared_ptr<const ms::Picture> Picture() const { return picture_; }
    // Nothing, or a failed platform check, keeps the previous picture and size.
    void Picture(std::shared_ptr<const ms::Picture> cPicture);
    std::shared_ptr<const ms::Picture> Mask(int eMaskType) const;
    // Writing index 1 makes the next Show scan it for the text rectangle.
    void Mask(int eMaskType, std::shared_ptr<const ms::Picture> cPicture);
    std::int32_t TextLeft() const { return textRect_.left * tppX_; }
    std::int32_t TextTop() const { return textRect_.top * tppY_; }
    std::int32_t TextWidth() const { return (textRect_.right - textRect_.left) * tppX_; }
    std::int32_t TextHeight() const { return (textRect_.bottom - textRect_.top) * tppY_; }
    bool RaiseErrors() const { return raiseErrors_; }
    void RaiseErrors(bool b) { raiseErrors_ = b; }

    // Methods.
    void SetWinCursor(std::int32_t hInstance, std::int32_t nCursorName, bool bRefresh);
    void SetControlPos(std::int32_t nLeft, std::int32_t nTop);  // twips
    void SetTextRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth,
                     std::int32_t nHeight);  // twips
    // Shows the popup and starts it sliding out (bAppearing) or back. False after a failure
    // (with RaiseErrors the failure is thrown as NotifierError instead).
    bool Show(bool bAppearing);
    // Hides the popup at once and raises Unload.
    void Hide();

    // Inspection.
    std::int32_t State() const { return state_; }
    std::int32_t TaskbarEdge() const { return edge_; }
    std::int32_t TaskbarThickness() const { return thickness_; }
    std::int32_t SlideX() const { return slideX_; }
    std::int32_t SlideY() const { return slideY_; }
    std::int32_t LeftPx() const { return left_; }
    std::int32_t TopPx() const { return top_; }
    std::int32_t WidthPx() const { return windowWidth_; }
    std::int32_t HeightPx() const { return windowHeight_; }
    PixelRect TextRect() const { return textRect_; }
    PixelPoint ControlPos() const { return controlPos_; }
    std::int32_t TickInterval() const { return interval_; }
    bool ClockRunning() const { return timer_ && timer_->Running(); }
    std::int32_t CurrentCursor() const { return currentCursor_; }
    const std::optional<NotifierError>& ConstructionError() const { return constructionError_; }

    // The standard cursor (IDC_ value) of MousePointer 0–15; 0 for other values.
    static std::int32_t StandardCursor(std::int32_t pointer);

private:
    // iWindow, iTimer
    void WndProc(bool& bHandled, std::int32_t& lReturn, WinHandle& hWnd, std::int32_t& uMsg,
                 std::int32_t& wParam, std::int32_t& lParam) override;
    void Fire(std::int32_t lElapsedMS) override;

    bool PlatformCheck();
    bool RunPlatformCheck();
    // Reports a failure: own code, or (system) the platform's last error. Throws when
    // RaiseErrors is set.
    void Fail(int code, bool system = false, const std::string& function = {},
              const std::string& library = {});
    // A system error on the NT family, else code 7.
    void FailSystemOr7() { Fail(nt_ ? 0 : 7, nt_); }
    void SetState(std::int32_t state);
    void Send(std::int32_t uMsg, std::int32_t wParam = 0, std::int32_t lParam = 0);
    void Repaint() { Send(15); }
    void ApplyCursor() { Send(32, hWnd_, 0); }
    bool BuildOutline();
    void ScanTextRectangle();
    bool PlaceWindow();
    bool HostsPictureBox() const;
    void PaintPicture();
    void PaintText();
    void Tick();

    INotifierPlatform& platform_;
    clsTaskbarNotifierEvents* events_;

    bool autoClose_ = true;
    std::unique_ptr<clsTimer> timer_;
    std::unique_ptr<clsWindow> window_;
    std::shared_ptr<const ms::Picture> picture_;
    std::array<std::shared_ptr<const ms::Picture>, 2> mask_;
    std::array<std::uint32_t, 2> transparentColor_{kMagenta, kMagenta};
    std::shared_ptr<const ms::Picture> mouseIcon_;
    std::int32_t interval_ = 10;
    std::int32_t timeToShow_ = 500;
    std::int32_t timeToStay_ = 4000;
    std::int32_t timeToHide_ = 200;
    std::int32_t screenHeight_ = 0, screenWidth_ = 0;
    std::int32_t windowHeight_ = 0, windowWidth_ = 0;
    std::int32_t maskHeight_ = 0, maskWidth_ = 0;
    std::int32_t left_ = 0, top_ = 0;
    std::int32_t slideX_ = 0, slideY_ = 0;
    PixelRect textRect_;
    std::int32_t state_ = StateIdle;
    std::int32_t edge_ = 0;
    std::int32_t mousePointer_ = 0;
    std::int32_t thickness_ = 0;
    WinHandle hWnd_ = 0;
    WinHandle hDC_ = 0;
    std::string text_;
    NotifierFont font_;
    std::int32_t currentCursor_ = 0, customCursor_ = 0;
    std::uint32_t foreColor_ = 0;
    bool hotTracking_ = true;
    PixelPoint controlPos_;
    HostedControl* control_ = nullptr;
    WinHandle savedParent_ = 0;
    std::int32_t savedLeft_ = 0, savedTop_ = 0;
    bool saved_ = false;
    bool raiseErrors_ = true;
    bool nt_ = false;
    bool textRectValid_ = true;
    std::int32_t textAlign_ = 0;
    bool multiLine_ = true;
    bool customCursorSet_ = false;

    bool checkDone_ = false, checkResult_ = false;
    std::int32_t tickCount_ = 0;
    std::int32_t mouseX_ = 0, mouseY_ = 0;  // twips
    std::int32_t tppX_ = 15, tppY_ = 15;
    std::optional<NotifierError> constructionError_;
};

}  // namespace ms
