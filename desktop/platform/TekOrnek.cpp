#include "desktop/platform/TekOrnek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace ms::gui {

namespace {
constexpr char kGoster[] = "goster\n";
}

TekOrnek::TekOrnek(const QString& programFolder, QObject* parent) : QObject(parent) {
    const QString folder = QDir(programFolder).absolutePath();
    // The socket name must fit a Unix socket path; a hash of the folder keeps it short.
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    soketAdi_ = runtime + QStringLiteral("/minaresaat-") + QString::fromLatin1(hash);
    kilit_ = std::make_unique<QLockFile>(folder + QStringLiteral("/MinareSaat.lock"));
    kilit_->setStaleLockTime(0);  // stale only when its process is gone
}

TekOrnek::~TekOrnek() {
    if (sunucu_) sunucu_->close();
}

bool TekOrnek::Al() {
    if (!kilit_->tryLock(200)) {
        QLocalSocket socket;
        socket.connectToServer(soketAdi_);
        if (socket.waitForConnected(1000)) {
            socket.write(kGoster);
            devredildi_ = socket.waitForBytesWritten(1000);
            socket.waitForReadyRead(1000);  // the answer says it was taken
            socket.disconnectFromServer();
        }
        return false;
    }
    sunucu_ = new QLocalServer(this);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(soketAdi_);  // left over by a crash; we hold the lock
    sunucu_->listen(soketAdi_);
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (s->readAll().contains("goster")) {
                    s->write("tamam\n");
                    s->flush();
                    emit gosterIstendi();
                }
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

}  // namespace ms::gui
