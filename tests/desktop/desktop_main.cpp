// Runs the desktop tests in an application of their own, in a home of their own: Qt, GStreamer
// and the autostart entry write under $HOME and the XDG folders, never into the real ones.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/minaresaat-desktop-test-XXXXXX"));
    const QByteArray h = home.path().toUtf8();
    for (const char* sub : {"config", "data", "cache", "runtime"}) QDir(home.path()).mkpath(sub);
    ::chmod((h + "/runtime").constData(), 0700);
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/config");
    qputenv("XDG_DATA_HOME", h + "/data");
    qputenv("XDG_CACHE_HOME", h + "/cache");
    qputenv("XDG_RUNTIME_DIR", h + "/runtime");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
