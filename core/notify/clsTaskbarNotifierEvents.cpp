// The notifier's side of its window and its clock: messages, painting and the slide.
#include <algorithm>

#include "notify/SlideMath.h"
#include "notify/clsTaskbarNotifier.h"

namespace ms {

namespace {

// Cursor number passed to LoadCursor by PaintText while the pointer is over the text with hot
// tracking on.
constexpr std::int32_t kIdcHand = 32649;

// Maps the alignment code to draw flags: 1 and 3 give LEFT, 2 BOTTOM, 4 RIGHT, and anything else
// CENTER. Multi-line text adds WORDBREAK, so align 4 with multiLine gives RIGHT | WORDBREAK.
std::uint32_t TextFormat(std::int32_t align, bool multiLine) {
    std::uint32_t f = dt::CENTER;
    switch (align) {
        case 1:
        case 3:
            f = dt::LEFT;
            break;
        case 2:
            f = dt::BOTTOM;
            break;
        case 4:
            f = dt::RIGHT;
            break;
        default:
            break;
    }
    return multiLine ? f | dt::WORDBREAK : f;
}

// MulDiv: the product divided, rounded to the nearest, halves away from zero.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    // A zero divisor yields -1. The product is formed in 64 bits so that two large factors cannot
    // overflow before dividing, and the rounding works on magnitudes. For example, (10, 96, 72)
    // gives (960 + 36) / 72 = 13, and (-3, 1, 2) gives (3 + 1) / 2 = 2, negated to -2.
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (p < 0) != (c < 0);
    const std::int64_t q = ((p < 0 ? -p : p) + half) / (c < 0 ? -c : c);
    return static_cast<std::int32_t>(negative ? -q : q);
}

// Division rounded toward negative infinity, with 0 for a zero divisor. Plain C++ division
// truncates toward zero, so the quotient is lowered by one when the remainder is nonzero and the
// signs differ: FloorDiv(-7, 15) gives -1, not 0.
std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) return 0;
    const std::int32_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

// Mouse messages store the pointer, scaled by tppX_ and tppY_, in mouseX_ and mouseY_, so a later
// paint hit-tests against the last known position. button holds bits 1, 2 and 4 for left, right
// and middle; shift holds 1 for Shift and 2 for Ctrl. Only SETCURSOR sets bHandled, so a caller
// like clsWindow::Route also passes every other message to the default procedure.
void clsTaskbarNotifier::WndProc(bool& bHandled, std::int32_t& /*lReturn*/, WinHandle& /*hWnd*/,
                                 std::int32_t& uMsg, std::int32_t& wParam, std::int32_t& lParam) {
    std::int16_t button = 0, shift = 0;
    if (uMsg >= wm::MOUSEMOVE && uMsg <= wm::MBUTTONDBLCLK) {
        mouseX_ = wm::PointX(lParam) * tppX_;
        mouseY_ = wm::PointY(lParam) * tppY_;
        if (wParam & wm::MK_LBUTTON) button |= 1;
        if (wParam & wm::MK_RBUTTON) button |= 2;
        if (wParam & wm::MK_MBUTTON) button |= 4;
        if (wParam & wm::MK_SHIFT) shift |= 1;
        if (wParam & wm::MK_CONTROL) shift |= 2;
    }
    // A failure while handling one message ends its handling; the next message tries again.
    try {
        switch (uMsg) {
            case wm::PAINT:
                if (events_) events_->Paint();
                PaintPicture();
                PaintText();
                break;
            case wm::SETFOCUS:
                if (events_) events_->GotFocus();
                break;
            case wm::KILLFOCUS:
                if (events_) events_->LostFocus();
                break;
            case wm::SETCURSOR:
                platform_.SetCursor(currentCursor_);
                bHandled = true;
                break;
            case wm::MOUSEMOVE:
                if (events_) events_->MouseMove(button, shift, mouseX_, mouseY_);
                // Repainted on each move because PaintText switches the underline and the cursor
                // as the pointer enters or leaves the text rectangle.
                PaintPicture();
                PaintText();
                platform_.SetCursor(currentCursor_);
                break;
            case wm::LBUTTONDOWN:
            case wm::RBUTTONDOWN:
            case wm::MBUTTONDOWN:
                if (events_) events_->MouseDown(button, shift, mouseX_, mouseY_);
                platform_.SetCursor(currentCursor_);
                break;
            case wm::LBUTTONUP:
            case wm::RBUTTONUP:
            case wm::MBUTTONUP:
                if (events_) {
                    events_->MouseUp(button, shift, mouseX_, mouseY_);
                    // A release of any of the three buttons also raises Click.
                    events_->Click();
                }
                PaintPicture();
                PaintText();
                platform_.SetCursor(currentCursor_);
                break;
            case wm::LBUTTONDBLCLK:
            case wm::RBUTTONDBLCLK:
            case wm::MBUTTONDBLCLK:
                if (events_) events_->DblClick();
                break;
            default:
                break;
        }
    } catch (const NotifierError&) {
    }
}

// Each band is clamped to the picture's size, and a band that is empty after clamping counts as
// done. The first copy that fails calls FailSystemOr7, and the && chain then skips the remaining
// bands.
void clsTaskbarNotifier::PaintPicture() {
    if (!PlatformCheck() || !picture_) return;
    const std::int32_t pw = picture_->Width();
    const std::int32_t ph = picture_->Height();
    auto copy = [&](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
        l = std::clamp(l, 0, pw);
        r = std::clamp(r, 0, pw);
        t = std::clamp(t, 0, ph);
        b = std::clamp(b, 0, ph);
        if (r <= l || b <= t) return true;
        if (platform_.BitBlt(hDC_, l, t, r - l, b - t, *picture_, l, t)) return true;
        FailSystemOr7();
        return false;
    };
    if (HostsPictureBox()) {
        // Four bands around the hosted control, each where it lies in the picture.
        const std::int32_t cl = controlPos_.x, ct = controlPos_.y;
        const std::int32_t cr = cl + control_->WidthPx(), cb = ct + control_->HeightPx();
        // For a 200x100 picture and a 60x30 control at (50, 20), the bands are (110,0)-(200,100),
        // (0,0)-(50,100), (50,0)-(110,20) and (50,50)-(110,100), so the control's own area is
        // never painted over.
        if (copy(cr, 0, pw, ph) && copy(0, 0, cl, ph) && copy(cl, 0, cr, ct)) copy(cl, cb, cr, ph);
    } else {
        copy(0, 0, pw, ph);
    }
}

void clsTaskbarNotifier::PaintText() {
    if (!PlatformCheck()) return;
    // The pointer is taken back to pixels, rounded down, so a slightly negative position falls
    // outside a rectangle that starts at 0. The right and bottom edges are exclusive.
    const std::int32_t px = FloorDiv(mouseX_, tppX_);
    const std::int32_t py = FloorDiv(mouseY_, tppY_);
    const bool over = px >= textRect_.left && px < textRect_.right && py >= textRect_.top &&
                      py < textRect_.bottom;
    if (over && hotTracking_) {
        font_.Underline = true;
        currentCursor_ = platform_.LoadCursor(0, kIdcHand);
        ApplyCursor();
    } else {
        font_.Underline = false;
        if (customCursorSet_) {
            currentCursor_ = customCursor_;
            ApplyCursor();
        } else {
            MousePointer(mousePointer_);
        }
    }
    LogicalFont lf;
    // The face name keeps at most 31 characters. The height is the size rounded by RoundHalfEven,
    // scaled by the vertical pixels per inch and negated: 9 points at 96 gives -MulDiv(9, 96, 72)
    // = -12.
    lf.face = font_.Name.substr(0, 31);
    lf.height = -MulDiv(RoundHalfEven(font_.Size), platform_.LogPixelsY(hDC_), 72);
    lf.weight = font_.Bold ? 700 : 400;
    lf.italic = font_.Italic;
    lf.underline = font_.Underline;
    lf.strikeOut = font_.Strikethrough;
    lf.charset = font_.Charset;
    if (!platform_.DrawText(hDC_, text_, textRect_, TextFormat(textAlign_, multiLine_), lf,
                            foreColor_))
        FailSystemOr7();
}

// The elapsed time is ignored; each tick advances the slide one step from the stored state.
void clsTaskbarNotifier::Fire(std::int32_t /*lElapsedMS*/) {
    // A failure inside a tick ends that tick; the next one tries again.
    try {
        Tick();
    } catch (const NotifierError&) {
    }
}

bool clsTaskbarNotifier::PlaceWindow() {
    if (platform_.SetWindowPos(hWnd_, left_, top_, windowWidth_, windowHeight_)) return true;
    Fail(0, true);
    return false;
}

// d is the window's extent along the slide direction. moving is a reference to slideX_ or slideY_,
// so the updates below write straight into that member.
void clsTaskbarNotifier::Tick() {
    if (!checkResult_) return;
    if (state_ != StateIdle) ++tickCount_;
    const bool sideways = edge_ == EdgeLeft || edge_ == EdgeRight;
    const std::int32_t d = sideways ? windowWidth_ : windowHeight_;
    std::int32_t& moving = sideways ? slideX_ : slideY_;
    switch (state_) {
        case StateAppearing: {
            const std::int32_t limit = thickness_ + d;
            moving = SlideOut(moving, d, SlideSteps(d, timeToShow_, interval_), limit);
            const PixelPoint p = PopupPosition(edge_, moving, windowWidth_, windowHeight_,
                                               screenWidth_, screenHeight_);
            left_ = p.x;
            top_ = p.y;
            // With autoClose_ the popup goes on to stay; otherwise it idles where it is.
            // PlaceWindow still runs afterwards, so the final position is applied.
            if (moving >= limit) {
                SetState(autoClose_ ? StateStaying : StateIdle);
                tickCount_ = 0;
                if (events_) events_->Load();
            }
            PlaceWindow();
            break;
        }
        case StateStaying:
            // Counted up to the stay time; a stay time that is no whole number of ticks
            // still ends at the first tick past it.
            if (static_cast<double>(tickCount_) >= static_cast<double>(timeToStay_) / interval_) {
                SetState(StateHiding);
                tickCount_ = 0;
            }
            break;
        case StateHiding: {
            moving = SlideBack(moving, d, SlideSteps(d, timeToHide_, interval_));
            const PixelPoint p = PopupPosition(edge_, moving, windowWidth_, windowHeight_,
                                               screenWidth_, screenHeight_);
            left_ = p.x;
            top_ = p.y;
            // A failed placement returns before the idle check, so the popup stays in the hiding
            // state and the next tick moves it again.
            if (!PlaceWindow()) return;
            if (moving <= 0) {
                SetState(StateIdle);
                tickCount_ = 0;
                Hide();
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace ms
