#pragma once
// Every text that crosses a file, a web page or the INI file is Windows-1254, one byte per
// character. The core keeps such texts as std::string of those bytes; this is the one place
// where they meet Unicode (the GUI, the terminal and the program's own Turkish literals).

#include <QString>
#include <string>
#include <string_view>

namespace ms {

// Bytes 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E have no character in the code page; they map
// to the C1 control of the same number so that every byte survives a round trip.
char16_t Cp1254ToUnicode(unsigned char byte);
// Characters the code page cannot hold become '?'.
char Cp1254FromUnicode(char32_t code);

std::string Cp1254ToUtf8(std::string_view bytes);
std::string Utf8ToCp1254(std::string_view utf8);
QString Cp1254ToQString(std::string_view bytes);
std::string QStringToCp1254(const QString& text);

// The program's own Turkish literals are written in UTF-8 source; `ansi("Öğle")` gives their bytes.
inline std::string ansi(std::string_view utf8) { return Utf8ToCp1254(utf8); }

}  // namespace ms
