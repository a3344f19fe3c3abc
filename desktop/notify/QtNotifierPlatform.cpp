/*
 * Carries out the window, drawing, cursor and screen calls of the taskbar notifier with Qt, on the
 * primary screen. Handles are resolved through the shared window system; an unknown handle makes a
 * call fail and records an invalid-window error in lastError_. Drawing goes onto a window's own
 * surface and is shown with Sun after each call. Cursors are kept by id in a map and applied to
 * every class window at once.
 */
#include "desktop/notify/QtNotifierPlatform.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <vector>

#include "desktop/app/Metin.h"
#include "desktop/notify/QtResim.h"

namespace ms::gui {

namespace {

QScreen* Ekran() { return QGuiApplication::primaryScreen(); }

// Maps numeric cursor ids to Qt shapes; any id not listed is an arrow.
Qt::CursorShape Bicim(std::int32_t id) {
    switch (id) {
        case 32513:
            return Qt::IBeamCursor;
        case 32514:
            return Qt::WaitCursor;
        case 32515:
            return Qt::CrossCursor;
        case 32516:
            return Qt::UpArrowCursor;
        case 32642:
            return Qt::SizeFDiagCursor;
        case 32643:
            return Qt::SizeBDiagCursor;
        case 32644:
            return Qt::SizeHorCursor;
        case 32645:
            return Qt::SizeVerCursor;
        case 32646:
            return Qt::SizeAllCursor;
        case 32648:
            return Qt::ForbiddenCursor;
        case 32649:
            return Qt::PointingHandCursor;
        case 32650:
            return Qt::BusyCursor;
        case 32651:
            return Qt::WhatsThisCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// These are the ids LoadCursor accepts. 32512 is among them and becomes the default arrow in
// Bicim.
bool StandartImlec(std::int32_t id) {
    return id == 32512 || id == 32649 || (id >= 32513 && id <= 32516) ||
           (id >= 32642 && id <= 32646) || id == 32648 || id == 32650 || id == 32651;
}

// Returned through lastError_ whenever a handle names no window.
const SystemError kGecersizPencere{1400, "Invalid window handle."};

}  // namespace

std::string QtNotifierPlatform::ProgramName() {
    // The executable's name without its last suffix.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

std::int32_t QtNotifierPlatform::ScreenWidth() { return Ekran() ? Ekran()->geometry().width() : 0; }
std::int32_t QtNotifierPlatform::ScreenHeight() {
    return Ekran() ? Ekran()->geometry().height() : 0;
}

// A twip is 1/1440 inch, so 96 dpi gives 15 twips per pixel. The value is never below 1, and it is
// 15 when the dpi is not positive.
std::int32_t QtNotifierPlatform::TwipsPerPixelX() {
    const double dpi = Ekran() ? Ekran()->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? std::max(1, qRound(1440.0 / dpi)) : 15;
}
std::int32_t QtNotifierPlatform::TwipsPerPixelY() {
    const double dpi = Ekran() ? Ekran()->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? std::max(1, qRound(1440.0 / dpi)) : 15;
}

// The panel is found from the gap between the full and the available screen geometry, taking the
// widest edge. For a 1920x1080 screen with 1040 rows available from the top, the bottom gap is 40
// and the result is {0, 1040, 1920, 1080}. On a tie, bottom wins over top, top over left, and left
// over right.
std::optional<PixelRect> QtNotifierPlatform::TaskbarRect() {
    if (!Ekran()) {
        lastError_ = {2, "No screen."};
        return std::nullopt;
    }
    const QRect g = Ekran()->geometry();
    const QRect a = Ekran()->availableGeometry();
    const int left = a.left() - g.left(), top = a.top() - g.top();
    const int right = g.right() - a.right(), bottom = g.bottom() - a.bottom();
    const int largest = std::max({left, top, right, bottom});
    const PixelRect screen{0, 0, g.width(), g.height()};
    // With no gap on any side the result is a zero-height strip along the bottom edge.
    if (largest <= 0) return PixelRect{0, screen.bottom, screen.right, screen.bottom};
    if (bottom == largest) return PixelRect{0, screen.bottom - bottom, screen.right, screen.bottom};
    if (top == largest) return PixelRect{0, 0, screen.right, top};
    if (left == largest) return PixelRect{0, 0, left, screen.bottom};
    return PixelRect{screen.right - right, 0, screen.right, screen.bottom};
}

NotifierFont QtNotifierPlatform::DefaultFont() {
    const QFont f = QApplication::font();
    NotifierFont n;
    n.Name = Ansi(f.family());
    // When the font size is given in pixels, pointSizeF is not positive and 9 points is used
    // instead.
    n.Size = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    n.Bold = f.bold();
    n.Italic = f.italic();
    return n;
}

// Looks the handle up and sets the error if it is unknown; every class-window call goes through
// here.
SinifPenceresi* QtNotifierPlatform::Sinif(WinHandle h) {
    SinifPenceresi* s = windows_.SinifPenceresiOf(h);
    if (!s) lastError_ = kGecersizPencere;
    return s;
}

QWidget* QtNotifierPlatform::Widget(WinHandle h) {
    QWidget* w = windows_.Pencere(h);
    if (!w) lastError_ = kGecersizPencere;
    return w;
}

void QtNotifierPlatform::ShowWindow(WinHandle hWnd, bool show) {
    if (SinifPenceresi* s = Sinif(hWnd)) {
        // Raising happens only when the window is not yet visible, so showing an open window does
        // not bring it forward.
        if (show && !s->isVisible()) {
            s->show();
            s->raise();
        } else if (!show) {
            s->hide();
        }
    }
}

bool QtNotifierPlatform::SetWindowPos(WinHandle hWnd, std::int32_t x, std::int32_t y,
                                      std::int32_t w, std::int32_t h) {
    SinifPenceresi* s = Sinif(hWnd);
    if (!s) return false;
    // A window cannot be smaller than a pixel here; the popup is hidden right after anyway.
    s->setGeometry(x, y, std::max(1, w), std::max(1, h));
    return true;
}

bool QtNotifierPlatform::SetWindowRgn(WinHandle hWnd, const Region* region) {
    SinifPenceresi* s = Sinif(hWnd);
    if (!s) return false;
    if (!region) {
        s->clearMask();
        return true;
    }
    std::vector<QRect> rects;
    rects.reserve(region->size());
    for (const PixelRect& r : *region)
        rects.emplace_back(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    QRegion q;
    q.setRects(rects.data(), static_cast<int>(rects.size()));
    // An empty mask would show the whole window; a pixel outside it shows nothing.
    s->setMask(q.isEmpty() ? QRegion(-1, -1, 1, 1) : q);
    return true;
}

std::int32_t QtNotifierPlatform::LogPixelsY(WinHandle hDC) {
    SinifPenceresi* s = windows_.SinifPenceresiOf(hDC);
    // A missing window gives 96 dpi without recording an error.
    return s ? s->logicalDpiY() : 96;
}

bool QtNotifierPlatform::BitBlt(WinHandle hDC, std::int32_t x, std::int32_t y, std::int32_t w,
                                std::int32_t h, const Picture& source, std::int32_t sx,
                                std::int32_t sy) {
    SinifPenceresi* s = Sinif(hDC);
    if (!s) return false;
    {
        // The painter is scoped so it ends before Sun presents the surface.
        QPainter p(&s->Yuzey());
        p.drawImage(QPoint(x, y), Goruntu(source), QRect(sx, sy, w, h));
    }
    s->Sun();
    return true;
}

bool QtNotifierPlatform::DrawText(WinHandle hDC, const std::string& text, const PixelRect& rect,
                                  std::uint32_t format, const LogicalFont& font,
                                  std::uint32_t colour) {
    SinifPenceresi* s = Sinif(hDC);
    if (!s) return false;
    QFont f = QApplication::font();
    if (!font.face.empty()) f.setFamily(Q(font.face));
    // The magnitude of the height is taken as a pixel size, so -12 and 12 both give 12 pixels. A
    // weight of 600 or more is bold.
    if (font.height != 0) f.setPixelSize(std::abs(font.height));
    f.setBold(font.weight >= 600);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    // As the platform's text drawing does: the bottom alignment needs a single line, so with
    // several it is the top; the text always starts at the top of the rectangle.
    int flags = Qt::AlignTop;
    // Right alignment wins over centre, and left is the default.
    if (format & dt::RIGHT)
        flags |= Qt::AlignRight;
    else if (format & dt::CENTER)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (format & dt::WORDBREAK) flags |= Qt::TextWordWrap;
    QString t = Q(text);
    // CR LF pairs become single line breaks, so three CR LF lines give three lines, not six.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    {
        QPainter p(&s->Yuzey());
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(f);
        // The colour is read in the same low-to-high byte order as RenkCevir.
        p.setPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        p.drawText(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
                   flags, t);
    }
    s->Sun();
    return true;
}

std::int32_t QtNotifierPlatform::LoadCursor(std::int32_t hInstance, std::int32_t id) {
    // Only standard ids with an instance of 0 load. Anything else records a resource error and
    // returns 0.
    if (hInstance != 0 || !StandartImlec(id)) {
        lastError_ = {1813, "The specified resource type cannot be found in the image file."};
        return 0;
    }
    // emplace keeps an existing entry, so loading the same id again leaves it unchanged. The id
    // itself is the handle.
    cursors_.emplace(id, QCursor(Bicim(id)));
    return id;
}

std::int32_t QtNotifierPlatform::CursorFromIcon(const Picture& icon) {
    // Icon cursors get handles from their own counter.
    const std::int32_t h = nextCursor_++;
    cursors_.emplace(h, QCursor(QPixmap::fromImage(Goruntu(icon))));
    return h;
}

void QtNotifierPlatform::SetCursor(std::int32_t cursor) {
    const auto it = cursors_.find(cursor);
    // An unknown handle, including 0, sets the arrow cursor.
    const QCursor c = it == cursors_.end() ? QCursor(Qt::ArrowCursor) : it->second;
    // The cursor is set on every class window, not on one window.
    for (SinifPenceresi* s : windows_.SinifPencereleri()) s->setCursor(c);
}

WinHandle QtNotifierPlatform::GetParent(WinHandle hWnd) {
    QWidget* w = Widget(hWnd);
    // A widget without a parent gives whatever handle the window system returns for null.
    return w ? windows_.Tutamac(w->parentWidget()) : 0;
}

WinHandle QtNotifierPlatform::SetParent(WinHandle child, WinHandle parent) {
    QWidget* c = Widget(child);
    QWidget* p = Widget(parent);
    if (!c || !p) return 0;
    const WinHandle old = windows_.Tutamac(c->parentWidget());
    c->setParent(p);
    // Reparenting a widget in Qt hides it, so it is shown again.
    c->show();
    // Returns the old parent's handle, or the new parent's when the old parent has handle 0.
    return old != 0 ? old : parent;
}

bool QtNotifierPlatform::MoveWindow(WinHandle hWnd, std::int32_t x, std::int32_t y, std::int32_t w,
                                    std::int32_t h) {
    QWidget* widget = Widget(hWnd);
    if (!widget) return false;
    widget->setGeometry(x, y, w, h);
    return true;
}

}  // namespace ms::gui
