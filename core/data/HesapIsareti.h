#pragma once
// How a times file tells that its month was computed on this machine and not downloaded: the
// line after the city is one of these two texts (the service's pages never give such a line,
// and the loader skips it as it skips every line that is not a day).

#include <string>
#include <string_view>

#include "data/Windows1254.h"

namespace ms {

inline std::string HesapIsareti(bool yaklasik) {
    return ansi(yaklasik ? "Bu bilgisayarda hesaplandı (yaklaşık)."
                         : "Bu bilgisayarda hesaplandı.");
}

// 0: not the mark; 1: computed; 2: computed, with approximate times.
inline int HesapIsaretiOku(std::string_view satir) {
    if (satir == HesapIsareti(false)) return 1;
    if (satir == HesapIsareti(true)) return 2;
    return 0;
}

}  // namespace ms
