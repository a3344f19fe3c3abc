/*
 * Finds shipped files by trying candidate folders in order, and registers the compiled-in pictures
 * once before building the program icon from them.
 */
#include "desktop/platform/Kaynaklar.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ProgramFolder.h"

// The pictures compiled into the program sit in a static library, where the linker would drop
// their registration unless something calls it.
static void KaynaklariKaydet() { Q_INIT_RESOURCE(minaresaat); }

namespace ms::gui {

void KaynaklariHazirla() {
    // A function-local static is initialised only once, so the comma expression registers the
    // resources on the first call alone.
    static const bool kayitli = (KaynaklariKaydet(), true);
    (void)kayitli;
}

QString KaynakYolu(const QString& relative) {
    const QString program = QString::fromStdString(ProgramFolder().string());
    const QString exe = QString::fromStdString(ExecutableFolder().string());
    // cleanPath folds the third candidate: an executable in /usr/bin gives /usr/share/minaresaat.
    const QString candidates[] = {program, exe, exe + QStringLiteral("/../share/minaresaat"),
                                  QStringLiteral(MINARESAAT_VERI_KLASORU),
                                  QStringLiteral(MINARESAAT_KAYNAK_KLASORU)};
    for (const QString& folder : candidates) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + relative);
        if (QFileInfo::exists(path)) return path;
    }
    return QDir::cleanPath(program + QLatin1Char('/') + relative);
}

QIcon ProgramIkonu() {
    // Registration comes first so that the ":/icons/…" names resolve.
    KaynaklariHazirla();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/minaresaat-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString WebSitesi() { return QStringLiteral(MINARESAAT_WEB_SITESI); }
QString EPosta() { return QStringLiteral(MINARESAAT_EPOSTA); }

}  // namespace ms::gui
