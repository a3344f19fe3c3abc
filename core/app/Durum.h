#pragma once
// The command-line status: what the main window's status line and today's text would show,
// and the next time with the time left to it, for a terminal, a panel or a script. Writes no
// file.

#include <iosfwd>
#include <string>

#include "platform/IClock.h"
#include "platform/LocaleValues.h"

namespace ms {

struct DurumGirdisi {
    std::string programFolder;
    LocaleValues locale;
    const IClock* clock = nullptr;
    bool json = false;  // one JSON object for status bars instead of text
};

// Minutes before a time from which on the JSON status marks it as near ("class": "yaklasiyor"):
// with exactly this much left it is near.
inline constexpr int kYakinDakika = 15;

// Prints the status as UTF-8 to `out`, message boxes to `err`. Returns 0 when the times file
// has a row with times for today, 1 otherwise.
int DurumYaz(const DurumGirdisi& girdi, std::ostream& out, std::ostream& err);

}  // namespace ms
