#pragma once
// Sound files played per alias ("MyAlias0" … "MyAlias4"), one player each, made when that
// alias first plays: an idle program holds no player and no audio thread.

#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "notify/IBildirimYuzeyleri.h"

class QMediaPlayer;
class QAudioOutput;

namespace ms::gui {

// Whether the first bytes of a file look like a sound the player takes (MP3 with or without an
// ID3 tag, WAV, WMA/ASF, Ogg, FLAC). The player reports a bad file only later, when the play
// call has long returned; this lets Mp3Play answer at once.
bool SesDosyasiGibi(const QString& file);

class QtSesCalar : public QObject, public ISesCalar {
    Q_OBJECT
public:
    explicit QtSesCalar(QObject* parent = nullptr);
    ~QtSesCalar() override;

    bool Mp3Play(const std::string& file, const std::string& alias) override;
    void Mp3Stop(const std::string& alias) override;

    void HepsiniDurdur();
    bool CalanVar() const;
    int OyuncuSayisi() const { return static_cast<int>(oyuncular_.size()); }

signals:
    // Something started or ended playing.
    void calmaDegisti(bool calanVar);

private:
    struct Oyuncu {
        QMediaPlayer* player = nullptr;
        QAudioOutput* output = nullptr;
        bool caliyor = false;
    };
    Oyuncu& Al(const std::string& alias);
    void Bitti(Oyuncu& o);

    std::map<std::string, Oyuncu> oyuncular_;
};

}  // namespace ms::gui
