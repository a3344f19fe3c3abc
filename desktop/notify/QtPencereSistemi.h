#pragma once
// The window and timer services of clsWindow and clsTimer on Qt. A window of a registered
// class is a frameless, always-on-top tool window that turns its Qt events into the window
// messages of its class's procedure and draws into a picture of its own size (its drawing
// surface), shown on the next paint.

#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "notify/IWindowSystem.h"

class QTimer;

namespace ms::gui {

class SinifPenceresi final : public QWidget {
public:
    SinifPenceresi(WinHandle handle, WindowProcedure procedure);

    WinHandle Handle() const { return handle_; }
    // The drawing surface; Sun() shows what was drawn without another paint message.
    QImage& Yuzey();
    void Sun();
    // The class's cursor, set by the default procedure.
    void SinifImleci(const QCursor& c) { sinifImleci_ = c; }
    const QCursor& SinifImleci() const { return sinifImleci_; }
    // Inside one of its own messages (it must not be deleted there).
    bool Mesajda() const { return derinlik_ > 0; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    std::int32_t Mesaj(std::int32_t uMsg, std::int32_t wParam = 0, std::int32_t lParam = 0);
    void Fare(std::int32_t base, QMouseEvent* e);  // base: the left button's message

    WinHandle handle_;
    WindowProcedure procedure_;
    QImage yuzey_;
    QCursor sinifImleci_;
    bool sunulacak_ = false;  // drawn outside a paint message, to be shown as it is
    bool boyaniyor_ = false;  // inside a paint message
    int derinlik_ = 0;
};

class QtPencereSistemi final : public IWindowSystem, public ITimerSystem {
public:
    QtPencereSistemi();
    ~QtPencereSistemi() override;

    bool RegisterClass(const WindowClass& wc, WindowProcedure procedure) override;
    void UnregisterClass(const std::string& name) override;
    WinHandle CreateWindow(const WindowCreation& wc) override;
    bool DestroyWindow(WinHandle hWnd) override;
    std::int32_t DefWindowProc(WinHandle hWnd, std::int32_t uMsg, std::int32_t wParam,
                               std::int32_t lParam) override;

    std::uint32_t GetTickCount() override;
    std::uintptr_t SetTimer(std::int32_t interval,
                            std::function<void(std::uint32_t)> entry) override;
    void KillTimer(std::uintptr_t id) override;
    std::size_t CalisanZamanlayicilar() const { return timers_.size(); }

    // Any widget can be named by a handle (a control hosted in the popup, its parent).
    WinHandle Tutamac(QWidget* w);
    QWidget* Pencere(WinHandle h) const;
    SinifPenceresi* SinifPenceresiOf(WinHandle h) const;
    std::vector<SinifPenceresi*> SinifPencereleri() const;

private:
    struct Sinif {
        WindowClass wc;
        WindowProcedure procedure;
    };
    std::map<std::string, Sinif> classes_;
    std::map<WinHandle, QPointer<QWidget>> windows_;
    std::map<std::uintptr_t, QTimer*> timers_;
    QTimer* calisan_ = nullptr;  // the timer whose tick runs now
    WinHandle next_ = 0x100;
    std::uintptr_t nextTimer_ = 1;
    QElapsedTimer clock_;
};

}  // namespace ms::gui
