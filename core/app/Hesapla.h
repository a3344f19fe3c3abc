#pragma once
// The command line's month of computed times:
//   --hesapla [--ay YYYY-MM] [--yer "ÜLKE/ŞEHİR" | --konum LAT,LON[,ZONE]]
// prints one line per day, "dd.mm.yyyy" and the six times as HH:MM, separated by single
// blanks. Without a place it takes the place of the settings; without a month, this month.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/IClock.h"

namespace ms {

struct HesaplaGirdisi {
    std::string programFolder;
    const IClock* clock = nullptr;
    std::vector<std::string> args;  // the options after --hesapla, UTF-8
};

// 0 with the month printed to `out`; 2 with the reason on `err` when an option, the month, the
// place or the point is wrong (an unknown place with the nearest names the program knows).
int HesaplaYaz(const HesaplaGirdisi& girdi, std::ostream& out, std::ostream& err);

}  // namespace ms
