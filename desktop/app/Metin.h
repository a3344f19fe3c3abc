#pragma once
// Texts between the core (Windows-1254 bytes) and the widgets (Unicode), and the captions that
// lose their Turkish-only letters on a system whose language is not Turkish.

#include <QString>
#include <string>
#include <string_view>

namespace ms::gui {

QString Q(std::string_view cp1254);
std::string Ansi(const QString& text);

// A caption written in UTF-8 source, transliterated when `turkce` is false.
QString Baslik(std::string_view utf8, bool turkce);

// A file path as the settings hold it in memory (the bytes the file system takes), and back:
// the one place that knows their form.
QString DosyaYolu(const std::string& ayar);
std::string AyarYolu(const QString& yol);

}  // namespace ms::gui
