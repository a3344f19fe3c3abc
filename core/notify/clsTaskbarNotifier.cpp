/*
 * Drives the sliding popup window. The constructor queries the platform, picks the tick interval,
 * creates a hidden topmost window subscribed to the messages in kMessages, and raises Initialize.
 * Property writes store a value, and the painted ones route a paint message through that window.
 * Show runs the platform check once, cuts the outline from mask 0, takes the text rectangle from
 * mask 1 when needed, reads the panel's side, and starts the clock by leaving the idle state; Hide
 * stops the clock, restores a hosted picture box and raises Unload. Failures go through Fail,
 * which throws only while RaiseErrors is set.
 */
#include "notify/clsTaskbarNotifier.h"

#include <stdexcept>

#include "notify/SlideMath.h"

namespace ms {

namespace {

constexpr std::int32_t kWsExTopmostToolwindow = 0x88;
constexpr std::int32_t kWsPopup = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t kIdcArrow = 32512;

// What the popup needs of the platform, looked up once before the first use.
constexpr const char* kRequiredFunctions[] = {
    "user32.dll:DrawTextA",
    "user32.dll:FindWindowA",
    "gdi32.dll:GetObjectA",
    "kernel32.dll:GetVersionExA",
    "user32.dll:LoadCursorA",
    "gdi32.dll:CreateFontIndirectA",
    "kernel32.dll:FormatMessageA",
    "gdi32.dll:CreateCompatibleDC",
    "gdi32.dll:CreateRectRgn",
    "gdi32.dll:CombineRgn",
    "gdi32.dll:DeleteDC",
    "gdi32.dll:DeleteObject",
    "user32.dll:GetDC",
    "gdi32.dll:GetPixel",
    "user32.dll:GetSystemMetrics",
    "user32.dll:GetWindowRect",
    "oleaut32.dll:OleIconToCursor",
    "user32.dll:ReleaseDC",
    "gdi32.dll:SelectObject",
    "user32.dll:SetCursor",
    "user32.dll:SetWindowPos",
    "user32.dll:SetWindowRgn",
    "kernel32.dll:MulDiv",
    "gdi32.dll:GetDeviceCaps",
    "user32.dll:OffsetRect",
    "gdi32.dll:SetBkMode",
    "gdi32.dll:SetTextColor",
    "user32.dll:PtInRect",
    "user32.dll:SetParent",
    "user32.dll:MoveWindow",
    "kernel32.dll:GetLastError",
    "user32.dll:GetParent",
};

// The wm values PAINT, SETCURSOR, both focus messages, MOUSEMOVE and the down, up and double-click
// messages of all three buttons.
constexpr std::int32_t kMessages[] = {15,  515, 513, 514, 521, 519, 520,
                                      512, 518, 516, 517, 32,  7,   8};

// The check throws whether or not RaiseErrors is set.
void CheckIndex(int eMaskType) {
    if (eMaskType < 0 || eMaskType > 1) throw std::out_of_range("Subscript out of range");
}

}  // namespace

clsTaskbarNotifier::clsTaskbarNotifier(INotifierPlatform& platform, IWindowSystem& windows,
                                       ITimerSystem& timers, clsTaskbarNotifierEvents* events)
    : platform_(platform), events_(events) {
    font_ = platform_.DefaultFont();
    timer_ = std::make_unique<clsTimer>(timers);
    window_ = std::make_unique<clsWindow>(windows);
    tppX_ = platform_.TwipsPerPixelX();
    tppY_ = platform_.TwipsPerPixelY();
    const auto version = platform_.GetVersion();
    if (!version) {
        timer_.reset();
        window_.reset();
        try {
            // raiseErrors_ still holds its initial true here, so Fail always throws and the catch
            // keeps the error; returning skips window creation and Initialize, and Send and
            // SetState then do nothing.
            Fail(3);
        } catch (const NotifierError& e) {
            constructionError_ = e;
        }
        return;
    }
    nt_ = version->platformId == 2;
    // On platform 2 the clock ticks every 10 ms, otherwise every 50 ms.
    interval_ = nt_ ? 10 : 50;
    screenHeight_ = platform_.ScreenHeight();
    screenWidth_ = platform_.ScreenWidth();
    // The owner and the message list are set before the window is created.
    window_->Owner(*this);
    for (const std::int32_t m : kMessages) window_->AddMsg(m);
    currentCursor_ = platform_.LoadCursor(0, kIdcArrow);
    window_->WindowClassRegister("cTaskbarNotifier", RGB(255, 255, 255), 0, currentCursor_, 0, 0, 0,
                                 0);
    hWnd_ = window_->WindowCreate(kWsExTopmostToolwindow, kWsPopup, 0, 0, 0, 0, 0, "", 0, 0, 0);
    // The device context is requested only for a created window; otherwise hDC stays 0.
    if (hWnd_ != 0) hDC_ = platform_.GetDC(hWnd_);
    // The clock does not run yet: it runs only while there is something to animate.
    if (events_) events_->Initialize();
}

clsTaskbarNotifier::~clsTaskbarNotifier() {
    // Timer and window go first, so neither can call back into the notifier while Terminate runs
    // or after it.
    timer_.reset();
    window_.reset();
    if (events_) events_->Terminate();
}

void clsTaskbarNotifier::Fail(int code, bool system, const std::string& function,
                              const std::string& library) {
    const std::string source = platform_.ProgramName() + ".cTaskbarNotifier";
    std::uint32_t number = static_cast<std::uint32_t>(code);
    std::string text;
    if (system) {
        SystemError e = platform_.LastError();
        // A system failure with no message text is not reported at all, even with RaiseErrors set.
        if (e.text.empty()) return;  // nothing the system can say about it
        // System codes are shifted by 256 past the notifier's own 1–8, and the object-error base
        // is ORed in on throwing; Code() strips it again.
        number = e.code + 256;
        text = std::move(e.text);
    } else {
        text = NotifierErrorText(code, function, library);
    }
    // With RaiseErrors cleared nothing is recorded, so callers see a failure only through return
    // values.
    if (raiseErrors_) throw NotifierError(number | kObjectErrorBase, source, text);
}

bool clsTaskbarNotifier::PlatformCheck() {
    if (!checkDone_) {
        checkDone_ = true;
        // checkResult_ is set to false before the check runs, so when Fail throws midway, later
        // calls return false without checking again.
        checkResult_ = false;
        checkResult_ = RunPlatformCheck();
    }
    return checkResult_;
}

bool clsTaskbarNotifier::RunPlatformCheck() {
    const auto version = platform_.GetVersion();
    if (!version) {
        Fail(3);
        return false;
    }
    // Platform 1 below major version 4 fails with code 1.
    if (version->platformId == 1 && version->major < 4) {
        Fail(1);
        return false;
    }
    for (const char* entry : kRequiredFunctions) {
        const std::string s(entry);
        // Each entry is "library:function", split at its first colon; the library must load before
        // its function is looked up, and the first failure ends the check.
        const auto colon = s.find(':');
        const std::string library = s.substr(0, colon);
        const std::string function = s.substr(colon + 1);
        if (!platform_.LoadLibrary(library)) {
            Fail(2);
            return false;
        }
        if (!platform_.HasFunction(library, function)) {
            Fail(4, false, function, library);
            return false;
        }
    }
    return true;
}

void clsTaskbarNotifier::SetState(std::int32_t state) {
    state_ = state;
    // Starting only a stopped clock avoids restarting it on each state change; an idle state stops
    // it, so ticks run only while something moves.
    if (!timer_) return;
    if (state_ == StateIdle)
        timer_->Stop();
    else if (!timer_->Running())
        timer_->Start(interval_, *this);
}

void clsTaskbarNotifier::Send(std::int32_t uMsg, std::int32_t wParam, std::int32_t lParam) {
    // Without a created window the message is dropped, so property writes then only store their
    // values.
    if (window_ && hWnd_ != 0) window_->Route(hWnd_, uMsg, wParam, lParam);
}

void clsTaskbarNotifier::MultiLine(bool bIsML) {
    multiLine_ = bIsML;
    Repaint();
}
void clsTaskbarNotifier::TextAlign(std::int32_t eAlign) {
    textAlign_ = eAlign;
    Repaint();
}
void clsTaskbarNotifier::HotTracking(bool bEnabled) {
    hotTracking_ = bEnabled;
    Repaint();
}
void clsTaskbarNotifier::ForeColor(std::uint32_t oColor) {
    foreColor_ = oColor;
    Repaint();
}
void clsTaskbarNotifier::Text(std::string sText) {
    text_ = std::move(sText);
    Repaint();
}
void clsTaskbarNotifier::Font(const NotifierFont& cFont) {
    font_ = cFont;
    Repaint();
}

std::uint32_t clsTaskbarNotifier::TransparentColor(int eMaskType) const {
    CheckIndex(eMaskType);
    return transparentColor_[static_cast<std::size_t>(eMaskType)];
}
void clsTaskbarNotifier::TransparentColor(int eMaskType, std::uint32_t lColor) {
    CheckIndex(eMaskType);
    transparentColor_[static_cast<std::size_t>(eMaskType)] = lColor;
}

std::shared_ptr<const Picture> clsTaskbarNotifier::Mask(int eMaskType) const {
    CheckIndex(eMaskType);
    return mask_[static_cast<std::size_t>(eMaskType)];
}
void clsTaskbarNotifier::Mask(int eMaskType, std::shared_ptr<const ms::Picture> cPicture) {
    CheckIndex(eMaskType);
    mask_[static_cast<std::size_t>(eMaskType)] = std::move(cPicture);
    if (eMaskType == 1) textRectValid_ = false;
}

void clsTaskbarNotifier::Picture(std::shared_ptr<const ms::Picture> cPicture) {
    // A null picture, or a failed check, keeps the previous picture and window size.
    if (!PlatformCheck() || !cPicture) return;
    picture_ = std::move(cPicture);
    windowWidth_ = picture_->Width();
    windowHeight_ = picture_->Height();
}

std::int32_t clsTaskbarNotifier::StandardCursor(std::int32_t pointer) {
    static constexpr std::int32_t kTable[16] = {32512, 32512, 32515, 32513, 32512, 32646,
                                                32643, 32645, 32642, 32644, 32516, 32514,
                                                32648, 32650, 32651, 32646};
    return pointer >= 0 && pointer <= 15 ? kTable[pointer] : 0;
}

void clsTaskbarNotifier::MousePointer(std::int32_t nPointer) {
    // Stored before the platform check so MouseIcon can later see 99 even if the check failed.
    mousePointer_ = nPointer;
    if (!PlatformCheck()) return;
    customCursorSet_ = false;
    // Pointers 0–15 load a standard cursor, and a failed load reports the system error and keeps
    // the old one; 99 with an icon builds a cursor from it; any other value keeps the current
    // cursor and reapplies it.
    if (const std::int32_t id = StandardCursor(nPointer); id != 0) {
        const std::int32_t cursor = platform_.LoadCursor(0, id);
        if (cursor == 0) {
            Fail(0, true);
            return;
        }
        currentCursor_ = cursor;
    } else if (nPointer == 99 && mouseIcon_) {
        currentCursor_ = platform_.CursorFromIcon(*mouseIcon_);
    }
    ApplyCursor();
}

void clsTaskbarNotifier::MouseIcon(std::shared_ptr<const ms::Picture> cIcon) {
    mouseIcon_ = std::move(cIcon);
    // The icon only takes effect while MousePointer is 99.
    if (mousePointer_ != 99 || !PlatformCheck()) return;
    customCursorSet_ = false;
    if (mouseIcon_) currentCursor_ = platform_.CursorFromIcon(*mouseIcon_);
    ApplyCursor();
}

void clsTaskbarNotifier::SetWinCursor(std::int32_t hInstance, std::int32_t nCursorName,
                                      bool bRefresh) {
    if (!PlatformCheck()) return;
    customCursorSet_ = true;
    const std::int32_t cursor = platform_.LoadCursor(hInstance, nCursorName);
    currentCursor_ = cursor;
    customCursor_ = cursor;
    // With bRefresh false the cursor is stored but not applied until something sends the cursor
    // message.
    if (bRefresh) ApplyCursor();
}

void clsTaskbarNotifier::SetControlPos(std::int32_t nLeft, std::int32_t nTop) {
    // Twips become pixels rounded half to even: 100 twips at 15 per pixel is 6.67 and gives 7.
    controlPos_.x = RoundHalfEven(static_cast<double>(nLeft) / tppX_);
    controlPos_.y = RoundHalfEven(static_cast<double>(nTop) / tppY_);
}

void clsTaskbarNotifier::SetTextRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth,
                                     std::int32_t nHeight) {
    textRect_.left = RoundHalfEven(static_cast<double>(nLeft) / tppX_);
    textRect_.top = RoundHalfEven(static_cast<double>(nTop) / tppY_);
    // Right and bottom are rounded from the summed twips, not from a separately rounded width, so
    // each edge lands on its own nearest pixel.
    textRect_.right = RoundHalfEven(static_cast<double>(nLeft + nWidth) / tppX_);
    textRect_.bottom = RoundHalfEven(static_cast<double>(nTop + nHeight) / tppY_);
    textRectValid_ = true;
}

bool clsTaskbarNotifier::HostsPictureBox() const {
    return control_ != nullptr && control_->TypeName() == "PictureBox";
}

bool clsTaskbarNotifier::BuildOutline() {
    const auto& mask = mask_[0];
    // A missing or empty outline mask is not an error; the window keeps its current region.
    if (!mask || mask->Width() <= 0 || mask->Height() <= 0) return true;
    maskWidth_ = mask->Width();
    maskHeight_ = mask->Height();
    screenHeight_ = platform_.ScreenHeight();
    screenWidth_ = platform_.ScreenWidth();
    const Region outline = OutlineFromMask(*mask, transparentColor_[0]);
    if (!platform_.SetWindowRgn(hWnd_, &outline)) {
        FailSystemOr7();
        return false;
    }
    return true;
}

void clsTaskbarNotifier::ScanTextRectangle() {
    const auto& mask = mask_[1];
    if (!mask || mask->Width() <= 0 || mask->Height() <= 0) return;
    ScanTextRect(*mask, transparentColor_[1], textRect_);
}

bool clsTaskbarNotifier::Show(bool bAppearing) {
    if (!PlatformCheck()) return false;
    // Appearing first resets the region to the whole window, so a failed rebuild cannot leave an
    // outline from an earlier mask.
    if (bAppearing && !platform_.SetWindowRgn(hWnd_, nullptr)) {
        FailSystemOr7();
        return false;
    }
    if (!BuildOutline()) return false;
    // The text rectangle is rescanned only after mask 1 was written; SetTextRect marks it valid
    // and so overrides the scan.
    if (!textRectValid_) ScanTextRectangle();
    if (bAppearing) {
        slideX_ = 0;
        slideY_ = 0;
        const auto taskbar = platform_.TaskbarRect();
        if (!taskbar) {
            Fail(0, true);
            return false;
        }
        const TaskbarSide side = SideOfTaskbar(*taskbar, screenHeight_);
        edge_ = side.edge;
        thickness_ = side.thickness;
        SetState(StateAppearing);
    } else {
        // Hiding starts from the present slide position, so a popup still sliding out turns back
        // at once.
        SetState(StateHiding);  // from where it stands
    }
    if (control_ == nullptr) {
        if (!picture_) {
            // The state goes back to idle before reporting, which stops the clock just started.
            SetState(StateIdle);
            Fail(5);
            return false;
        }
        platform_.ShowWindow(hWnd_, true);
        return true;
    }
    if (HostsPictureBox()) {
        // The window grows to fit a hosted picture box at its offset, but never shrinks.
        const std::int32_t needH = control_->HeightPx() + controlPos_.y;
        const std::int32_t needW = control_->WidthPx() + controlPos_.x;
        if (windowHeight_ < needH) windowHeight_ = needH;
        if (windowWidth_ < needW) windowWidth_ = needW;
        const WinHandle ctl = control_->hWnd();
        // Parent and position are saved only on the first Show after a Hide, so repeated Shows
        // keep the original placement for Hide to restore.
        if (!saved_) {
            savedParent_ = platform_.GetParent(ctl);
            savedLeft_ = control_->LeftPx();
            savedTop_ = control_->TopPx();
            saved_ = true;
        }
        // The box is moved into the popup as its child at the control position, keeping its size.
        if (platform_.SetParent(ctl, hWnd_) == 0 ||
            !platform_.MoveWindow(ctl, controlPos_.x, controlPos_.y, control_->WidthPx(),
                                  control_->HeightPx())) {
            Fail(0, true);
            return false;
        }
    }
    platform_.ShowWindow(hWnd_, true);
    return true;
}

void clsTaskbarNotifier::Hide() {
    if (!PlatformCheck()) return;
    left_ = 0;
    top_ = 0;
    slideX_ = 0;
    slideY_ = 0;
    // Idle stops the clock before the window is moved and hidden, so no tick runs during the
    // teardown.
    SetState(StateIdle);
    if (!platform_.SetWindowPos(hWnd_, 0, 0, 0, 0)) {
        Fail(0, true);
        return;
    }
    platform_.ShowWindow(hWnd_, false);
    // The picture box is given back to its saved parent and position only when one was saved and a
    // picture box is still hosted.
    if (saved_ && HostsPictureBox()) {
        const WinHandle ctl = control_->hWnd();
        platform_.SetParent(ctl, savedParent_);
        platform_.MoveWindow(ctl, savedLeft_, savedTop_, control_->WidthPx(), control_->HeightPx());
    }
    saved_ = false;
    // Unload comes last, after the window is hidden and the box restored; an owner may show the
    // next notice from it.
    if (events_) events_->Unload();
}

}  // namespace ms
