#include "settings/DosyaYolu.h"

#include "data/Windows1254.h"

namespace ms {
namespace {

constexpr std::string_view kUtf8Isareti = "\xEF\xBB\xBF";

}  // namespace

std::string DosyaYoluIniye(std::string_view path) {
    std::string ansiPath = Utf8ToCp1254(path);
    // Only a path that comes back byte for byte is safe in the code page: '?' stands for every
    // character it cannot hold, and bytes that are not UTF-8 would not survive either.
    if (Cp1254ToUtf8(ansiPath) == path && !ansiPath.starts_with(kUtf8Isareti)) return ansiPath;
    std::string marked(kUtf8Isareti);
    marked += path;
    return marked;
}

std::string DosyaYoluIniden(std::string_view text) {
    if (text.starts_with(kUtf8Isareti)) return std::string(text.substr(kUtf8Isareti.size()));
    return Cp1254ToUtf8(text);
}

}  // namespace ms
