/*
 * Tests sound playback in QtSesCalar, sound detection by header in SesDosyasiGibi, and the
 * one-instance-per-folder guard in TekOrnek. Sample files are written into temporary folders with
 * Yaz; Wav builds a minimal valid file, so playback can run without shipped sounds. Signals are
 * observed with QSignalSpy, and TekOrnek's hand-over is awaited through the spy's wait.
 */
#include <gtest/gtest.h>

#include "tests/desktop/QtPrint.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <cstdint>

#include "desktop/notify/modMp3Play.h"
#include "desktop/platform/TekOrnek.h"
#include "support/TempDir.h"

namespace ms::gui {
namespace {

// A tenth of a second of silence as 16-bit mono WAV.
QByteArray Wav() {
    // 4410 samples at 44100 Hz last 0.1 s, and at two bytes per sample they take 8820 data bytes.
    const std::uint32_t samples = 4410, data = samples * 2;
    QByteArray out;
    // Integers are written little-endian, as RIFF requires.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    out.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    u32(36 + data);
    out.append("WAVEfmt ");
    // The fmt chunk holds 16 bytes: PCM, one channel, 44100 Hz, 88200 bytes per second (44100 ×
    // 2), a block of 2 bytes and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(88200);
    u16(2);
    u16(16);
    out.append("data");
    u32(data);
    out.append(QByteArray(static_cast<int>(data), '\0'));
    return out;
}

// An ASSERT failing here leaves only this helper; the calling test carries on.
void Yaz(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(QtSesCalar, RefusesAtOnceWhatCannotPlayAndMakesNoPlayerForIt) {
    test::TempDir dir;
    Yaz(dir.File("notes.mp3"), "these are not sounds, only words in a file named like one");
    QtSesCalar ses;
    EXPECT_FALSE(ses.Mp3Play(dir.File("missing.mp3"), "MyAlias1"));
    EXPECT_FALSE(ses.Mp3Play(dir.File("notes.mp3"), "MyAlias1"));
    // A missing file, text named like an mp3, and a folder are each refused at once, and none of
    // them creates a player.
    EXPECT_FALSE(ses.Mp3Play(dir.path().string(), "MyAlias1"));  // a folder
    EXPECT_EQ(ses.OyuncuSayisi(), 0);
    EXPECT_FALSE(ses.CalanVar());
    ses.Mp3Stop("MyAlias1");  // nothing open: nothing happens
}

TEST(SesDosyasiGibi, KnowsTheSoundFormatsByTheirFirstBytes) {
    test::TempDir dir;
    // The true rows begin with sound headers, one of them a whole WAV; the false rows are an HTML
    // page, a RIFF of another kind and a tag cut short after two bytes.
    const std::pair<QByteArray, bool> cases[] = {
        {QByteArray("ID3\x04\0\0\0\0\0\0", 10), true},
        {QByteArray("\xFF\xFB\x90\x64\0\0", 6), true},
        {Wav(), true},
        {QByteArray("OggS\0\x02\0\0", 8), true},
        {QByteArray("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9", 10), true},
        {QByteArray("<html><body>", 12), false},
        {QByteArray("RIFF\0\0\0\0AVI ", 12), false},
        {QByteArray("ID", 2), false},
    };
    int i = 0;
    for (const auto& [bytes, sound] : cases) {
        const std::string path = dir.File("f" + std::to_string(i++));
        Yaz(path, bytes);
        EXPECT_EQ(SesDosyasiGibi(QString::fromStdString(path)), sound)
            << bytes.toHex().toStdString();
    }
}

TEST(QtSesCalar, PlaysPerAliasAndStopsAll) {
    test::TempDir dir;
    Yaz(dir.File("kisa ezan.wav"), Wav());
    QtSesCalar ses;
    QSignalSpy changed(&ses, &QtSesCalar::calmaDegisti);
    EXPECT_EQ(ses.OyuncuSayisi(), 0);  // no player before the first sound
    ASSERT_TRUE(ses.Mp3Play(dir.File("kisa ezan.wav"), "MyAlias2"));
    EXPECT_EQ(ses.OyuncuSayisi(), 1);
    EXPECT_TRUE(ses.CalanVar());
    // Playing again under the same alias restarts it on the existing player rather than adding a
    // second one.
    ASSERT_TRUE(ses.Mp3Play(dir.File("kisa ezan.wav"), "MyAlias2"));  // restarts, same player
    EXPECT_EQ(ses.OyuncuSayisi(), 1);
    ses.HepsiniDurdur();
    EXPECT_FALSE(ses.CalanVar());
    ASSERT_FALSE(changed.isEmpty());
    // The last calmaDegisti signal carries false once everything has been stopped.
    EXPECT_FALSE(changed.last()[0].toBool());
}

TEST(TekOrnek, ASecondStartAsksTheFirstToShowItself) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    TekOrnek first(folder);
    ASSERT_TRUE(first.Al());
    QSignalSpy shown(&first, &TekOrnek::gosterIstendi);
    {
        // The second guard is destroyed at the end of this block, before the first one waits for
        // the request to show itself.
        TekOrnek second(folder);
        EXPECT_FALSE(second.Al());
        EXPECT_TRUE(second.Devredildi());
    }
    EXPECT_TRUE(shown.wait(2000));

    test::TempDir other;  // another program folder runs on its own
    TekOrnek third(QString::fromStdString(other.path().string()));
    EXPECT_TRUE(third.Al());
}

}  // namespace
}  // namespace ms::gui
