#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the same orderly way as the tray's "Çıkış". The
// handler only writes one byte into a socket pair; the event loop reads it and emits `geldi`,
// so no Qt call ever runs inside a signal handler.

#include <QObject>

class QSocketNotifier;

namespace ms::gui {

class UnixSinyalleri : public QObject {
    Q_OBJECT
public:
    explicit UnixSinyalleri(QObject* parent = nullptr);
    ~UnixSinyalleri() override;

signals:
    void geldi(int signo);

private:
    void Oku();
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ms::gui
