/*
 * Runs the small translucent time window: a frameless tool window holding one label, whose
 * position in twips, colours and dragging are kept by mantik_ and applied on Form_Load. Form_Load
 * runs on the first call to hWnd, SetLblVakit or Goster, and again after Kapat clears yuklu_.
 * Mouse presses, moves and releases on the label are filtered here and passed to mantik_ in twips,
 * and the window follows the place mantik_ gives while dragging. Its layered state is kept by
 * katman_ under the handle the constructor names it by.
 */
#include "desktop/notify/frmSeffaf.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "ui_frmSeffaf.h"

namespace ms::gui {

namespace {

// Twips per pixel for every conversion here: a saved Left of 1500 twips puts the window at x 100.
constexpr int kTwips = 15;

// The pressed button as one bit: left 1, right 2, middle 4, others 0.
std::int16_t Dugme(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// Every button held, as the same bits combined: left and middle held give 5.
std::int16_t Dugmeler(Qt::MouseButtons b) {
    return static_cast<std::int16_t>(((b & Qt::LeftButton) ? 1 : 0) |
                                     ((b & Qt::RightButton) ? 2 : 0) |
                                     ((b & Qt::MiddleButton) ? 4 : 0));
}

}  // namespace

frmSeffaf::frmSeffaf(clsAppINI& ayarlar, QtKatmanliPencereler& katman)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      ui_(std::make_unique<Ui::frmSeffaf>()),
      ayarlar_(ayarlar),
      katman_(katman),
      mantik_(ayarlar) {
    ui_->setupUi(this);
    // A surface with its own alpha, so that the text-only form can leave the background out.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont f = ui_->lblVakit->font();
    f.setPointSizeF(14.25);
    ui_->lblVakit->setFont(f);
    ui_->lblVakit->setAutoFillBackground(false);
    // The label's mouse events go to eventFilter, which hands them to mantik_.
    ui_->lblVakit->installEventFilter(this);
    // Naming the window here gives it its handle before any caller asks for one.
    katman_.Tutamac(this);
}

frmSeffaf::~frmSeffaf() = default;

QLabel* frmSeffaf::lblVakit() const { return ui_->lblVakit; }

WinHandle frmSeffaf::hWnd() {
    // Asking for the handle loads the form first.
    if (!yuklu_) Form_Load();
    return katman_.Tutamac(this);
}

void frmSeffaf::Form_Load() {
    yuklu_ = true;
    // mantik_ reads the saved settings first; the colours and place applied below come from it.
    mantik_.Form_Load();
    YaziRengi(mantik_.YaziRengi);
    ArkaRenk(mantik_.ArkaRenk);
    Yerlestir();
}

void frmSeffaf::Boyutla() {
    // The design size; wider when the desktop's font makes the text wider, so that no digit is cut.
    const int text = ui_->lblVakit->fontMetrics().horizontalAdvance(ui_->lblVakit->text()) + 6;
    // Never narrower than 81 pixels: text 90 pixels wide plus the margin of 6 gives 96. The label
    // starts 3 pixels above the window and, 19 high, ends at the bottom of its 16.
    const int w = std::max(81, text);
    // Nothing is redone while the width stays the same.
    if (w != width()) {
        resize(w, 16);
        ui_->lblVakit->setGeometry(0, -3, w, 19);
    }
}

void frmSeffaf::Yerlestir() {
    // Sizing first lets the clamp below use the final width.
    Boyutla();
    QPoint at(static_cast<int>(std::lround(mantik_.Left / kTwips)),
              static_cast<int>(std::lround(mantik_.Top / kTwips)));
    // A place saved on a larger screen would leave the window out of sight.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        // Keeps the whole window on the primary screen; the max keeps the range valid for a window
        // wider than the screen, pinning it to the left edge. On a screen 1920 wide, a window 96
        // wide saved at x 2500 goes to 1824.
        at.setX(std::clamp(at.x(), g.left(), std::max(g.left(), g.right() - width() + 1)));
        at.setY(std::clamp(at.y(), g.top(), std::max(g.top(), g.bottom() - height() + 1)));
    }
    move(at);
}

void frmSeffaf::SetLblVakit(const QString& text) {
    if (!yuklu_) Form_Load();
    // An unchanged text is skipped, so the label and its width are not redone on repeated calls.
    if (ui_->lblVakit->text() == text) return;
    ui_->lblVakit->setText(text);
    Boyutla();
}

void frmSeffaf::Goster() {
    if (!yuklu_) Form_Load();
    show();
    // Brought to the front without being activated.
    raise();
}

void frmSeffaf::Kapat() {
    hide();
    // With yuklu_ cleared, the next use loads the saved settings again; the layered state under
    // its handle is reset.
    yuklu_ = false;
    katman_.Sifirla(katman_.Tutamac(this));
}

bool frmSeffaf::TranslucentForm(std::uint8_t TranslucenceLevel) {
    // hWnd() loads the form if needed before the level is applied.
    return ms::TranslucentForm(katman_, hWnd(), TranslucenceLevel);
}

void frmSeffaf::ArkaRenk(std::uint32_t colour) {
    arkaRenk_ = colour;
    update();
}

void frmSeffaf::YaziRengi(std::uint32_t colour) {
    yaziRengi_ = colour;
    QPalette pal = ui_->lblVakit->palette();
    pal.setColor(QPalette::WindowText, RenkCevir(colour));
    ui_->lblVakit->setPalette(pal);
}

void frmSeffaf::RenkAnahtari(std::optional<QColor> key) {
    // A key equal to the background colour makes paintEvent leave the background undrawn.
    anahtar_ = key;
    update();
}

void frmSeffaf::paintEvent(QPaintEvent*) {
    const QColor arka = RenkCevir(arkaRenk_);
    // Under a colour key the pixels of that colour are not drawn: only the text stays.
    if (anahtar_ && anahtar_->rgb() == arka.rgb()) return;
    QPainter p(this);
    // With a translucent background, this fill is the window's only background.
    p.fillRect(rect(), arka);
}

bool frmSeffaf::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object go to the default filter.
    if (watched != ui_->lblVakit) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Label positions are scaled to twips for mantik_: a press at pixel (10, 4) reaches it
            // as (150, 60).
            const QPointF at = e->position() * kTwips;
            mantik_.lblVakit_MouseDown(Dugme(e->button()), static_cast<float>(at.x()),
                                       static_cast<float>(at.y()));
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPointF at = e->position() * kTwips;
            // When mantik_ reports a drag step, the window moves to its new Left and Top, turned
            // back into pixels.
            if (mantik_.lblVakit_MouseMove(Dugmeler(e->buttons()), static_cast<float>(at.x()),
                                           static_cast<float>(at.y())))
                move(static_cast<int>(std::lround(mantik_.Left / kTwips)),
                     static_cast<int>(std::lround(mantik_.Top / kTwips)));
            // True keeps the label itself from handling the event.
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Where the window really stands now.
            mantik_.Left = static_cast<float>(x() * kTwips);
            mantik_.Top = static_cast<float>(y() * kTwips);
            // Left and Top are set before MouseUp, so mantik_ keeps the window's real place, which
            // can differ from its own figures after pixel rounding.
            mantik_.lblVakit_MouseUp();
            return true;
        default:
            // Other events of the label go on as usual.
            return false;
    }
}

}  // namespace ms::gui
