// minaresaat: the prayer-times program. Started plainly it lives in the notification area;
// with --durum or --indir it answers on the command line and never needs a desktop.

#include <QCommandLineParser>
#include <QStringList>
#include <iostream>
#include <string>
#include <vector>

#include "app/Durum.h"
#include "app/Hesapla.h"
#include "app/Indir.h"
#include "desktop/app/Uygulama.h"
#include "platform/IClock.h"
#include "platform/LocaleValues.h"
#include "platform/ProgramFolder.h"

namespace {

// The version that --version prints after the program name.
constexpr const char* kVersion = "2.8.7";

// The help text, printed to standard output by -h or --help with exit status 0.
void Usage(std::ostream& os) {
    os << "Usage: minaresaat [--durum [--json] | --indir | --hesapla [OPTIONS]]\n"
          "Keeps the daily prayer times of one city in the notification area, counts down\n"
          "to the next time, plays the ezan and reminds before each time.\n"
          "\n"
          "  --durum        print the status line, today's prayer times and the next time\n"
          "                 with the time left to it; exit status 0 when the times file has\n"
          "                 today's row with its times, 1 otherwise\n"
          "  --json         with --durum: one JSON object {\"text\", \"tooltip\", \"class\"} for\n"
          "                 status bars; class is \"yaklasiyor\" when 15 minutes or less\n"
          "                 are left to a time, \"bilinmiyor\" when the next time is not in\n"
          "                 the table, \"eski\" when the table has no row with times for\n"
          "                 today, else \"normal\"\n"
          "  --indir        download this month's times for the city of the settings,\n"
          "                 printing each step; exit status 0 when the new times are saved\n"
          "                 and hold today\n"
          "  --hesapla      print one month of times computed on this machine, one line\n"
          "                 per day: dd.mm.yyyy and the six times as HH:MM; with\n"
          "                 --ay YYYY-MM (default: this month) and --yer \"ÜLKE/ŞEHİR\" or\n"
          "                 --konum LAT,LON[,ZONE] (default: the place of the settings);\n"
          "                 exit status 2 for an unknown place, month or point\n"
          "  -h, --help     show this help and exit\n"
          "  -V, --version  show the version and exit\n"
          "\n"
          "Without an option the program starts in the notification area; a second start\n"
          "brings the running one's window to the front. It needs a desktop (X11, or\n"
          "Wayland through XWayland).\n"
          "\n"
          "Files are kept in $MINARESAAT_DIR, else beside the program when that folder is\n"
          "writable, else in $XDG_DATA_HOME/MinareSaat. MINARESAAT_SERVIS=host[:port] points\n"
          "the program at another prayer-times service.\n";
}

}  // namespace

// Each command-line mode returns its own exit status. Status 2 means a usage error: an unknown
// option, a stray argument, --indir together with --durum or --json, or --json without --durum.
int main(int argc, char** argv) {
    // The computed month reads its own options.
    if (argc > 1 && std::string(argv[1]) == "--hesapla") {
        // --hesapla counts only as the first argument. Its remaining arguments go as they are to
        // HesaplaYaz, so QCommandLineParser never sees options such as --ay or --yer, which it
        // would reject as unknown. Anywhere else, --hesapla is an unknown option and leads to exit
        // 2.
        ms::SystemClock clock;
        return ms::HesaplaYaz(
            {ms::ProgramFolder().string(), &clock, std::vector<std::string>(argv + 2, argv + argc)},
            std::cout, std::cerr);
    }
    // QCommandLineParser takes a QStringList, so argv is turned into QStrings using the local
    // 8-bit encoding.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption durum(QStringLiteral("durum"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption indir(QStringLiteral("indir"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
    parser.addOptions({durum, json, indir, help, version});
    // A parse error and a positional argument both end in the same message and exit status 2.
    if (!parser.parse(args) || !parser.positionalArguments().isEmpty()) {
        // With a positional argument the parse may still have succeeded and errorText may be
        // empty, so the message names the first stray argument instead.
        const std::string what = parser.positionalArguments().isEmpty()
                                     ? parser.errorText().toStdString()
                                     : "unexpected argument '" +
                                           parser.positionalArguments().first().toStdString() + "'";
        std::cerr << "minaresaat: " << what << "\n"
                  << "Try 'minaresaat --help' for more information.\n";
        return 2;
    }
    // Help is checked before version, so "-h -V" prints only the help.
    if (parser.isSet(help)) {
        Usage(std::cout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "minaresaat " << kVersion << '\n';
        return 0;
    }

    ms::SystemClock clock;
    // A download takes no other mode. It gets its own input and returns IndirYaz's status
    // directly.
    if (parser.isSet(indir)) {
        if (parser.isSet(durum) || parser.isSet(json)) {
            std::cerr << "minaresaat: --indir goes alone\n";
            return 2;
        }
        ms::IndirGirdisi girdi{ms::ProgramFolder().string(), ms::LocaleValues::System(), &clock};
        return ms::IndirYaz(girdi, std::cout, std::cerr);
    }
    // --json only changes how --durum prints, so on its own it is a usage error.
    if (parser.isSet(json) && !parser.isSet(durum)) {
        std::cerr << "minaresaat: --json goes with --durum\n";
        return 2;
    }
    // The status input is built before the --durum check because it is also used for the fallback
    // printout when no desktop is found.
    ms::DurumGirdisi girdi{ms::ProgramFolder().string(), ms::LocaleValues::System(), &clock,
                           parser.isSet(json)};
    if (parser.isSet(durum)) return ms::DurumYaz(girdi, std::cout, std::cerr);

    // Without a desktop the program still prints what the tray would show, then exits with 1
    // whatever DurumYaz returned.
    if (!ms::gui::MasaustuHazirla()) {
        std::cerr << "minaresaat: no desktop to show the tray program on (neither DISPLAY nor\n"
                     "WAYLAND_DISPLAY is set). This is what it would show:\n\n";
        ms::DurumYaz(girdi, std::cout, std::cerr);
        return 1;
    }
    // The tray program gets the raw argc and argv, not the parsed list.
    return ms::gui::Calistir(argc, argv);
}
