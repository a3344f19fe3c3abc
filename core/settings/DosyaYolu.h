#pragma once
// File paths in the settings file. The file is Windows-1254 text, but a path must be able to
// name any file the system can open, also in a folder named in Cyrillic, Greek or CJK, which the
// code page cannot hold. In memory a path is what the file system takes (UTF-8 bytes here).
//
// In the file a path that Windows-1254 can hold is written in Windows-1254, exactly as before,
// so that existing files read as they always did and a hand-edited path stays readable. Any
// other path is written as its own bytes behind the three bytes EF BB BF (the UTF-8 byte-order
// mark), a prefix no Windows-1254 path begins with in practice ("ï»¿"); a path that does begin
// with those three characters is written in the marked form too, so reading never mistakes it.

#include <string>
#include <string_view>

namespace ms {

// The settings file's text for a path held in memory.
std::string DosyaYoluIniye(std::string_view path);
// The path in memory for a text of the settings file.
std::string DosyaYoluIniden(std::string_view text);

}  // namespace ms
