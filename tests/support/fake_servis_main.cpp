// The fake prayer-times service as a program of its own, for trying the program by hand:
//
//   minaresaat_fake_servis [--port N] [--month YYYY-MM] [--chunked] [--gzip] [--delay MS]
//                          [--fault close|empty|stall|stall-body|too-large]
//
// prints the port it listens on (127.0.0.1) as the first line of standard output, logs every
// request to standard error, and serves until it gets SIGINT or SIGTERM.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/FakeServis.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: minaresaat_fake_servis [--port N] [--month YYYY-MM] [--chunked] [--gzip]\n"
                 "       [--delay MS] [--fault close|empty|stall|stall-body|too-large]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using ms::test::Fault;
    int port = 0;
    int year = 0;
    int month = 0;
    bool chunked = false;
    bool gzip = false;
    int delayMs = 0;
    Fault fault = Fault::None;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--month" && hasValue) {
            if (std::sscanf(argv[++i], "%d-%d", &year, &month) != 2 || month < 1 || month > 12) {
                return Usage();
            }
        } else if (arg == "--chunked") {
            chunked = true;
        } else if (arg == "--gzip") {
            gzip = true;
        } else if (arg == "--delay" && hasValue) {
            delayMs = std::atoi(argv[++i]);
        } else if (arg == "--fault" && hasValue) {
            const std::string name = argv[++i];
            if (name == "close") {
                fault = Fault::CloseWithoutAnswer;
            } else if (name == "empty") {
                fault = Fault::EmptyBody;
            } else if (name == "stall") {
                fault = Fault::StallBeforeAnswer;
            } else if (name == "stall-body") {
                fault = Fault::StallMidBody;
            } else if (name == "too-large") {
                fault = Fault::TooLarge;
            } else {
                return Usage();
            }
        } else {
            return Usage();
        }
    }

    // The server thread inherits the blocked signals, so only sigwait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    ms::test::FakeServis servis(port);
    if (year != 0) servis.SetMonth(year, month);
    servis.SetChunked(chunked);
    servis.SetGzip(gzip);
    servis.SetDelay(std::chrono::milliseconds(delayMs));
    servis.SetFault(fault);

    std::printf("%d\n", servis.Port());
    std::fflush(stdout);
    std::fprintf(stderr, "MINARESAAT_SERVIS=%s\n", servis.HostPort().c_str());

    std::size_t logged = 0;
    const timespec tick{0, 200 * 1000 * 1000};
    for (;;) {
        const int signal = sigtimedwait(&stop, nullptr, &tick);
        const auto requests = servis.Requests();
        for (; logged < requests.size(); ++logged) {
            std::fprintf(stderr, "%s %s\n", requests[logged].method.c_str(),
                         requests[logged].target.c_str());
        }
        if (signal == SIGINT || signal == SIGTERM) break;
    }
    return 0;
}
