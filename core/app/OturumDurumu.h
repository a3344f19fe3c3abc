#pragma once

#include <string>

namespace ms {

// The cookie of this run: a copy of the saved one at start, replaced once a fresh one has been
// fetched from the service (at most once per run).
struct OturumDurumu {
    std::string AktifCookie;
    bool CookieAlindi = false;
};

}  // namespace ms
