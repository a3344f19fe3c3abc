#pragma once
// The monthly download from the command line, for a script or a timer: the same steps as the
// main window's button, with each status text printed as it comes.

#include <iosfwd>
#include <string>

#include "platform/IClock.h"
#include "platform/LocaleValues.h"
#include "web/HttpCommon.h"

namespace ms {

struct IndirGirdisi {
    std::string programFolder;
    LocaleValues locale;
    const IClock* clock = nullptr;
    HttpOptions options = {};
};

// 0 when the new times file was written and loaded with today's row, 1 otherwise.
int IndirYaz(const IndirGirdisi& girdi, std::ostream& out, std::ostream& err);

}  // namespace ms
