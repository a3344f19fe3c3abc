/*
 * Plays sound files through Qt Multimedia with one QMediaPlayer and QAudioOutput per alias, kept
 * in oyuncular_ until the object is destroyed. Mp3Play checks the file and its first bytes before
 * any player exists. End of media, invalid media and player errors all go through Bitti, which
 * clears the alias's caliyor flag just as Mp3Stop does. calmaDegisti reports true on each start,
 * and on each stop of a playing alias whether any alias still plays.
 */
#include "desktop/notify/modMp3Play.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "desktop/app/Metin.h"

namespace ms::gui {

// Reads at most 16 bytes; a file that cannot be opened or holds fewer than 4 bytes is refused.
// Example: a file starting with "ID3" passes on the first test whatever follows.
bool SesDosyasiGibi(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray h = f.read(16);
    if (h.size() < 4) return false;
    const auto b = [&](int i) { return static_cast<unsigned char>(h[i]); };
    if (h.startsWith("ID3")) return true;
    if (b(0) == 0xFF && (b(1) & 0xE0) == 0xE0) return true;  // an MPEG audio frame
    // WAV needs 12 bytes: "RIFF", four size bytes, then "WAVE" at offset 8.
    if (h.startsWith("RIFF") && h.size() >= 12 && h.mid(8, 4) == "WAVE") return true;
    if (h.startsWith("OggS") || h.startsWith("fLaC")) return true;
    // Last, the opening bytes are compared with a fixed eight-byte prefix; any other start is
    // refused.
    static const unsigned char kAsf[] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11};
    return h.startsWith(QByteArray(reinterpret_cast<const char*>(kAsf), sizeof kAsf));
}

QtSesCalar::QtSesCalar(QObject* parent) : QObject(parent) {}

QtSesCalar::~QtSesCalar() {
    for (auto& [alias, o] : oyuncular_) {
        o.player->stop();
        delete o.player;
        delete o.output;
    }
}

// std::map keeps an element's address while other aliases are inserted, so the lambdas below may
// hold a reference to o.
QtSesCalar::Oyuncu& QtSesCalar::Al(const std::string& alias) {
    auto it = oyuncular_.find(alias);
    if (it != oyuncular_.end()) return it->second;
    Oyuncu& o = oyuncular_[alias];
    o.output = new QAudioOutput;
    o.player = new QMediaPlayer;
    o.player->setAudioOutput(o.output);
    QMediaPlayer* player = o.player;
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
            [this, &o](QMediaPlayer::MediaStatus s) {
                if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) Bitti(o);
            });
    // A file the player cannot take stays "playing" in silence until stopped; stop it.
    connect(player, &QMediaPlayer::errorOccurred, this, [this, &o] { Bitti(o); });
    return o;
}

// One failure can report both InvalidMedia and an error; caliyor lets only the first report emit.
void QtSesCalar::Bitti(Oyuncu& o) {
    if (o.player->playbackState() != QMediaPlayer::StoppedState) o.player->stop();
    if (!o.caliyor) return;
    o.caliyor = false;
    emit calmaDegisti(CalanVar());
}

bool QtSesCalar::Mp3Play(const std::string& file, const std::string& alias) {
    const QString path = DosyaYolu(file);
    // A missing or unrecognised file returns false before Al, so no player is ever made for it.
    if (!QFileInfo(path).isFile() || !SesDosyasiGibi(path)) return false;
    Oyuncu& o = Al(alias);
    o.player->stop();
    o.player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    o.player->setPosition(0);
    o.player->play();
    o.caliyor = true;
    emit calmaDegisti(true);
    return true;
}

void QtSesCalar::Mp3Stop(const std::string& alias) {
    auto it = oyuncular_.find(alias);
    if (it == oyuncular_.end()) return;
    Oyuncu& o = it->second;
    o.player->stop();
    o.player->setSource(QUrl());
    if (o.caliyor) {
        o.caliyor = false;
        emit calmaDegisti(CalanVar());
    }
}

void QtSesCalar::HepsiniDurdur() {
    for (auto& [alias, o] : oyuncular_) Mp3Stop(alias);
}

bool QtSesCalar::CalanVar() const {
    for (const auto& [alias, o] : oyuncular_)
        if (o.caliyor) return true;
    return false;
}

}  // namespace ms::gui
