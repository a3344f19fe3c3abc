#pragma once
// One running program per program folder: a second start (autostart plus a click in the
// menu) must not make a second icon, a second ezan and two writers of one settings file. The
// first holds a lock file in the program folder and listens on a local socket; a later start
// asks it to show its main window and ends.

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;

namespace ms::gui {

class TekOrnek : public QObject {
    Q_OBJECT
public:
    explicit TekOrnek(const QString& programFolder, QObject* parent = nullptr);
    ~TekOrnek() override;

    // True when this process is the one that runs; false when another one already does (it
    // has then been asked to show itself, when it could be reached).
    bool Al();
    // Whether the running one answered the request to show itself.
    bool Devredildi() const { return devredildi_; }

signals:
    void gosterIstendi();

private:
    QString soketAdi_;
    std::unique_ptr<QLockFile> kilit_;
    QLocalServer* sunucu_ = nullptr;
    bool devredildi_ = false;
};

}  // namespace ms::gui
