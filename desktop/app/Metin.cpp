#include "desktop/app/Metin.h"

#include <QByteArray>
#include <QFile>

#include "data/Windows1254.h"
#include "data/modString.h"

namespace ms::gui {

QString Q(std::string_view cp1254) { return Cp1254ToQString(cp1254); }

std::string Ansi(const QString& text) { return QStringToCp1254(text); }

QString Baslik(std::string_view utf8, bool turkce) {
    const std::string bytes = ansi(utf8);
    return Q(turkce ? bytes : TurkishToAscii(bytes));
}

QString DosyaYolu(const std::string& ayar) {
    return QFile::decodeName(QByteArray::fromStdString(ayar));
}

std::string AyarYolu(const QString& yol) { return QFile::encodeName(yol).toStdString(); }

}  // namespace ms::gui
