// The program as a whole process: one instance per folder, and the orderly end on a signal.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "data/modFile.h"
#include "support/TempDir.h"

namespace {

// The child process gets the temporary folder as its program folder, the offscreen platform so it
// needs no display, and a disabled D-Bus session address.
QProcessEnvironment Ortam(const ms::test::TempDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MINARESAAT_DIR", QString::fromStdString(dir.path().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return env;
}

// Polls every 50 ms until ms has passed, then checks once more, so a condition that turns true
// during the last wait still counts.
bool Bekle(const std::function<bool()>& ok, int ms) {
    for (int waited = 0; waited < ms; waited += 50) {
        if (ok()) return true;
        QTest::qWait(50);
    }
    return ok();
}

TEST(Program, ASecondStartHandsOverAndATermEndsInOrder) {
    ms::test::TempDir dir;
    const std::string ini = dir.File("MinareSaat.INI");
    QProcess first;
    first.setProcessEnvironment(Ortam(dir));
    first.start(MINARESAAT_EXE, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The settings file appearing shows the first instance is up; the lock file then shows it
    // holds this folder.
    ASSERT_TRUE(Bekle([&] { return ms::FileExists(ini); }, 10000)) << "the program never started";
    ASSERT_TRUE(Bekle(
        [&] { return QFileInfo::exists(QString::fromStdString(dir.File("MinareSaat.lock"))); },
        5000));

    QProcess second;
    second.setProcessEnvironment(Ortam(dir));
    second.start(MINARESAAT_EXE, {});
    // A second start in the same folder exits with code 0 and prints "zaten", while the first
    // keeps running.
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().contains("zaten"));
    EXPECT_EQ(first.state(), QProcess::Running);

    // The INI file is removed before SIGTERM, so finding it again afterwards proves it is written
    // during the orderly end, which also removes the lock file.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(ini)));
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(ms::FileExists(ini)) << "the settings are written at the end";
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.File("MinareSaat.lock"))));
}

// With every display variable removed, the program must fail with exit code 1 and "no desktop" on
// stderr.
TEST(Program, WithoutADesktopItSaysSoAndPrintsTheStatus) {
    ms::test::TempDir dir;
    QProcess p;
    QProcessEnvironment env = Ortam(dir);
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    p.setProcessEnvironment(env);
    p.start(MINARESAAT_EXE, {});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("no desktop"));
}

// An unknown option exits with code 2, and the message names the option.
TEST(Program, UnknownOptionsAreRefused) {
    QProcess p;
    p.start(MINARESAAT_EXE, {"--bogus"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("bogus"));
}

}  // namespace
