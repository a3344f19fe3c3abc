/*
 * Runs windows of registered classes and timers on Qt. CreateWindow makes a SinifPenceresi for a
 * registered class and files it under a new handle in the same map that Tutamac uses for any other
 * widget. Its paint, mouse, enter and focus events become messages to the class procedure through
 * Mesaj, which counts its nesting so that DestroyWindow can defer deletion while a message is
 * still running. SetTimer wraps a QTimer whose tick records itself as the running timer, so
 * KillTimer can defer deletion the same way. The destructor deletes every timer and every class
 * window still mapped.
 */
#include "desktop/notify/QtPencereSistemi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace ms::gui {

namespace {

// Builds the key-state word of a mouse message from the buttons held and the Shift and Control
// modifiers; Alt and other buttons are not reported.
std::int32_t Tuslar(const QMouseEvent* e) {
    std::int32_t w = 0;
    const Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton) w |= wm::MK_LBUTTON;
    if (b & Qt::RightButton) w |= wm::MK_RBUTTON;
    if (b & Qt::MiddleButton) w |= wm::MK_MBUTTON;
    if (e->modifiers() & Qt::ShiftModifier) w |= wm::MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) w |= wm::MK_CONTROL;
    return w;
}

// Offsets from the left button's message: right +3, middle +6.
int DugmeKaydirma(Qt::MouseButton b) {
    // Any other button, including the left one or none, keeps the left button's message.
    switch (b) {
        case Qt::RightButton:
            return 3;
        case Qt::MiddleButton:
            return 6;
        default:
            return 0;
    }
}

}  // namespace

// A frameless, always-on-top tool window that takes no focus and is shown without activation, so
// showing it does not take the keyboard from the window in use.
SinifPenceresi::SinifPenceresi(WinHandle handle, WindowProcedure procedure)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      handle_(handle),
      procedure_(std::move(procedure)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse tracking sends move events even with no button held, so the procedure gets SETCURSOR
    // and MOUSEMOVE while the pointer only passes over.
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("MinareSaat"));
}

// The surface follows the widget's size, at least 1x1 so an unsized window still has an image. On
// a size change the old contents are copied to the top-left of a white image of the new size:
// growing from 100x50 to 120x60 keeps the old pixels and leaves white strips on the right and
// bottom, and shrinking crops.
QImage& SinifPenceresi::Yuzey() {
    const QSize s = size().expandedTo(QSize(1, 1));
    if (yuzey_.size() != s) {
        QImage grown(s, QImage::Format_RGB32);
        grown.fill(Qt::white);
        if (!yuzey_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, yuzey_);
        }
        yuzey_ = std::move(grown);
    }
    return yuzey_;
}

void SinifPenceresi::Sun() {
    if (boyaniyor_) return;  // the paint in progress shows it
    // Marks the next paint as a plain showing, so paintEvent skips the PAINT message; update()
    // merges repeated calls into one paint.
    sunulacak_ = true;
    update();
}

std::int32_t SinifPenceresi::Mesaj(std::int32_t uMsg, std::int32_t wParam, std::int32_t lParam) {
    // The procedure may destroy this window; keep it until the message is done.
    const WindowProcedure proc = procedure_;
    // A message sent from inside another keeps Mesajda() true until the outermost one returns.
    // Without a procedure every message returns 0.
    ++derinlik_;
    const std::int32_t r = proc ? proc(handle_, uMsg, wParam, lParam) : 0;
    --derinlik_;
    return r;
}

void SinifPenceresi::paintEvent(QPaintEvent*) {
    // A paint the system asks for is a paint message; one that only shows what the owner drew
    // meanwhile is not.
    if (!sunulacak_) {
        // While the PAINT message runs, any Sun() from the procedure does nothing, since the
        // surface is drawn right after.
        boyaniyor_ = true;
        Mesaj(wm::PAINT);
        boyaniyor_ = false;
    }
    // Cleared in both cases, so the next paint the system asks for sends PAINT again.
    sunulacak_ = false;
    QPainter p(this);
    // Yuzey() first resizes the surface if the widget changed size since the last drawing.
    p.drawImage(0, 0, Yuzey());
}

// A button message is the left-button base plus the offset of the button that changed; the point
// is in the window's own coordinates.
void SinifPenceresi::Fare(std::int32_t base, QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    Mesaj(base + DugmeKaydirma(e->button()), Tuslar(e), wm::MakePoint(at.x(), at.y()));
}

void SinifPenceresi::mousePressEvent(QMouseEvent* e) { Fare(wm::LBUTTONDOWN, e); }
void SinifPenceresi::mouseReleaseEvent(QMouseEvent* e) { Fare(wm::LBUTTONUP, e); }
void SinifPenceresi::mouseDoubleClickEvent(QMouseEvent* e) { Fare(wm::LBUTTONDBLCLK, e); }

void SinifPenceresi::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // SETCURSOR, with the window's own handle as wParam, comes before each MOUSEMOVE as it does on
    // entering, so the procedure or DefWindowProc can set the cursor.
    Mesaj(wm::SETCURSOR, handle_, 0);
    Mesaj(wm::MOUSEMOVE, Tuslar(e), wm::MakePoint(at.x(), at.y()));
}

void SinifPenceresi::enterEvent(QEnterEvent*) { Mesaj(wm::SETCURSOR, handle_, 0); }
void SinifPenceresi::focusInEvent(QFocusEvent*) { Mesaj(wm::SETFOCUS); }
void SinifPenceresi::focusOutEvent(QFocusEvent*) { Mesaj(wm::KILLFOCUS); }

// GetTickCount counts milliseconds from here.
QtPencereSistemi::QtPencereSistemi() { clock_.start(); }

// Only class windows are deleted; widgets named through Tutamac are not. An entry whose widget is
// already gone reads as null and fails the cast.
QtPencereSistemi::~QtPencereSistemi() {
    for (auto& [id, t] : timers_) delete t;
    for (auto& [h, w] : windows_)
        if (auto* s = dynamic_cast<SinifPenceresi*>(w.data())) delete s;
}

// An empty or already registered name is refused. Windows already made keep their own copy of the
// procedure, so unregistering does not change them.
bool QtPencereSistemi::RegisterClass(const WindowClass& wc, WindowProcedure procedure) {
    if (wc.name.empty() || classes_.count(wc.name)) return false;
    classes_[wc.name] = {wc, std::move(procedure)};
    return true;
}

void QtPencereSistemi::UnregisterClass(const std::string& name) { classes_.erase(name); }

WinHandle QtPencereSistemi::CreateWindow(const WindowCreation& wc) {
    // Only the program's own classes; the standard control classes are not offered here.
    const auto it = classes_.find(wc.className);
    // An unknown class yields handle 0, which the counter never hands out.
    if (it == classes_.end()) return 0;
    // Handles come from one counter starting at 0x100, shared with Tutamac, so class windows and
    // other widgets never share a handle.
    const WinHandle h = next_++;
    auto* w = new SinifPenceresi(h, it->second.procedure);
    const std::uint32_t c = it->second.wc.background;
    QPalette pal = w->palette();
    // The class background has red in the low byte, then green, then blue: 0x00FF8000 gives red
    // 0x00, green 0x80, blue 0xFF.
    pal.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    w->setPalette(pal);
    // A zero or negative size becomes 1 pixel.
    w->setGeometry(wc.x, wc.y, std::max(1, wc.width), std::max(1, wc.height));
    windows_[h] = w;
    return h;
}

// The handle is removed first, so it is gone even when its widget is not a class window or is
// already deleted; those return false and delete nothing.
bool QtPencereSistemi::DestroyWindow(WinHandle hWnd) {
    const auto it = windows_.find(hWnd);
    if (it == windows_.end()) return false;
    auto* s = dynamic_cast<SinifPenceresi*>(it->second.data());
    windows_.erase(it);
    if (!s) return false;
    s->hide();
    // While one of its own messages is on the stack, deleting it would destroy the object Mesaj is
    // running on; deleteLater waits for the event loop.
    if (s->Mesajda())
        s->deleteLater();  // inside one of its own events
    else
        delete s;
    return true;
}

std::int32_t QtPencereSistemi::DefWindowProc(WinHandle hWnd, std::int32_t uMsg, std::int32_t,
                                             std::int32_t) {
    // Only SETCURSOR has a default: a class window takes its class cursor. Every other message,
    // and any handle that is not a class window, returns 0 with nothing done.
    if (uMsg == wm::SETCURSOR)
        if (SinifPenceresi* s = SinifPenceresiOf(hWnd)) s->setCursor(s->SinifImleci());
    return 0;
}

std::uint32_t QtPencereSistemi::GetTickCount() {
    // Cut to 32 bits, the count wraps after about 49.7 days.
    return static_cast<std::uint32_t>(clock_.elapsed());
}

std::uintptr_t QtPencereSistemi::SetTimer(std::int32_t interval,
                                          std::function<void(std::uint32_t)> entry) {
    // A precise, repeating timer with no parent, owned through timers_.
    auto* t = new QTimer;
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval);
    // With the timer as context, the connection ends with the timer. calisan_ marks the timer for
    // the length of the tick, so KillTimer called from inside the entry defers its deletion.
    QObject::connect(t, &QTimer::timeout, t, [this, t, entry = std::move(entry)] {
        calisan_ = t;
        entry(GetTickCount());
        calisan_ = nullptr;
    });
    // Ids start at 1 and are never reused.
    const std::uintptr_t id = nextTimer_++;
    timers_[id] = t;
    t->start();
    return id;
}

void QtPencereSistemi::KillTimer(std::uintptr_t id) {
    const auto it = timers_.find(id);
    // Unknown or already killed ids are ignored.
    if (it == timers_.end()) return;
    QTimer* t = it->second;
    timers_.erase(it);
    t->stop();
    if (t == calisan_)
        t->deleteLater();  // inside its own tick
    else
        delete t;
}

// A widget already named gets its old handle back by a linear search; any other widget gets a new
// one from the shared counter. Null yields 0.
WinHandle QtPencereSistemi::Tutamac(QWidget* w) {
    if (!w) return 0;
    for (const auto& [h, p] : windows_)
        if (p == w) return h;
    const WinHandle h = next_++;
    windows_[h] = w;
    return h;
}

QWidget* QtPencereSistemi::Pencere(WinHandle h) const {
    const auto it = windows_.find(h);
    return it == windows_.end() ? nullptr : it->second.data();
}

// Null for unknown handles and for widgets that are not class windows.
SinifPenceresi* QtPencereSistemi::SinifPenceresiOf(WinHandle h) const {
    return dynamic_cast<SinifPenceresi*>(Pencere(h));
}

// In handle order, which is the order in which the windows were named.
std::vector<SinifPenceresi*> QtPencereSistemi::SinifPencereleri() const {
    std::vector<SinifPenceresi*> out;
    for (const auto& [h, w] : windows_)
        if (auto* s = dynamic_cast<SinifPenceresi*>(w.data())) out.push_back(s);
    return out;
}

}  // namespace ms::gui
