// minaresaat: the prayer-times program. Until the tray shell is built it answers on the
// command line only.

#include <cstring>
#include <iostream>
#include <string>

#include "app/Durum.h"
#include "app/Indir.h"
#include "platform/IClock.h"
#include "platform/LocaleValues.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr const char* kVersion = "2.8.7";

void Usage(std::ostream& os) {
    os << "Usage: minaresaat [--durum [--json] | --indir]\n"
          "Keeps the daily prayer times of one city and counts down to the next time.\n"
          "\n"
          "  --durum        print the status line, today's prayer times and the next time\n"
          "                 with the time left to it; exit status 0 when the times file has\n"
          "                 today's row, 1 otherwise\n"
          "  --json         with --durum: one JSON object {\"text\", \"tooltip\", \"class\"} for\n"
          "                 status bars; class is \"yaklasiyor\" in the last 15 minutes\n"
          "                 before a time, \"bilinmiyor\" when the next time is not in the\n"
          "                 table, \"eski\" when the table has no row for today, else \"normal\"\n"
          "  --indir        download this month's times for the city of the settings,\n"
          "                 printing each step; exit status 0 when the new times are saved\n"
          "                 and hold today\n"
          "  -h, --help     show this help and exit\n"
          "  -V, --version  show the version and exit\n"
          "\n"
          "Files are kept in $MINARESAAT_DIR, else beside the program when that folder is\n"
          "writable, else in $XDG_DATA_HOME/MinareSaat. MINARESAAT_SERVIS=host[:port] points\n"
          "the program at another prayer-times service.\n";
}

}  // namespace

int main(int argc, char** argv) {
    bool durum = false;
    bool json = false;
    bool indir = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (arg == "--version" || arg == "-V") {
            std::cout << "minaresaat " << kVersion << '\n';
            return 0;
        }
        if (arg == "--durum") {
            durum = true;
            continue;
        }
        if (arg == "--indir") {
            indir = true;
            continue;
        }
        if (arg == "--json") {
            json = true;
            continue;
        }
        std::cerr << "minaresaat: unknown option '" << arg << "'\n"
                  << "Try 'minaresaat --help' for more information.\n";
        return 2;
    }
    (void)durum;  // the status is also what a plain start shows until the tray shell exists
    ms::SystemClock clock;
    if (indir) {
        if (durum || json) {
            std::cerr << "minaresaat: --indir goes alone\n";
            return 2;
        }
        ms::IndirGirdisi girdi{ms::ProgramFolder().string(), ms::LocaleValues::System(), &clock};
        return ms::IndirYaz(girdi, std::cout, std::cerr);
    }
    if (json && !durum) {
        std::cerr << "minaresaat: --json goes with --durum\n";
        return 2;
    }
    ms::DurumGirdisi girdi{ms::ProgramFolder().string(), ms::LocaleValues::System(), &clock, json};
    return ms::DurumYaz(girdi, std::cout, std::cerr);
}
