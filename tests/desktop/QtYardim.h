#pragma once
// Small helpers of the widget tests: waiting on the event loop, and mouse and key input.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace ms::gui::test {

// Lets the event loop run until `done` or the time is up; the answer of `done` at the end.
template <class F>
bool Bekle(F done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

inline void Fare(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                 Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Tikla(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Fare(w, QEvent::MouseButtonPress, at, button, button);
    Fare(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void Tus(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

}  // namespace ms::gui::test
