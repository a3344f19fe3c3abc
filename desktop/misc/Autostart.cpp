#include "desktop/misc/Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ms::gui {
namespace {

// Exec= takes a quoted argument; inside quotes ", `, $ and \ are escaped with a backslash.
QString ExecArgumani(const QString& path) {
    QString out;
    for (QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    // A field code character must be doubled, also inside quotes.
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

}  // namespace

QString AutostartYolu() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/MinareSaat.desktop");
}

QString AutostartMetni(const QString& executable) {
    QString exec = ExecArgumani(QFileInfo(executable).absoluteFilePath());
    // In a desktop entry's value a backslash itself is written twice.
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=MinareSaat\n"
               "Comment=Minare Saat\n"
               "Exec=%1\n"
               "Icon=minaresaat\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n")
        .arg(exec);
}

bool AutostartYaz(const QString& executable) {
    const QString path = AutostartYolu();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(AutostartMetni(executable).toUtf8());
    return f.commit();
}

void AutostartSil() {
    const QString path = AutostartYolu();
    if (QFileInfo::exists(path)) QFile::remove(path);
}

}  // namespace ms::gui
