/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Qt signal geldi. The descriptors are global because
 * the handler can reach no object; a QSocketNotifier on the read end wakes the event loop.
 */
#include "desktop/platform/UnixSinyalleri.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace ms::gui {
namespace {

int g_fd[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler
constexpr int kSinyaller[] = {SIGTERM, SIGINT, SIGHUP};

void Yakala(int signo) {
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(signo);
    // A full pipe means an end is already pending; nothing more to say.
    [[maybe_unused]] const ssize_t n = ::write(g_fd[1], &b, 1);
    errno = saved;
}

}  // namespace

UnixSinyalleri::UnixSinyalleri(QObject* parent) : QObject(parent) {
    // When the pair cannot be made, no handler is installed and the signals keep their default
    // action. Non-blocking keeps the handler from waiting on a full pipe.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fd) != 0) return;
    notifier_ = new QSocketNotifier(g_fd[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSinyalleri::Oku);
    struct sigaction sa {};
    sa.sa_handler = Yakala;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : kSinyaller) ::sigaction(s, &sa, nullptr);
}

UnixSinyalleri::~UnixSinyalleri() {
    // Handlers return to default before the descriptors close, so no late signal writes into a
    // closed descriptor.
    for (int s : kSinyaller) ::signal(s, SIG_DFL);
    for (int& fd : g_fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Reads until the non-blocking read fails, so signals that arrived together each emit once.
void UnixSinyalleri::Oku() {
    unsigned char b = 0;
    while (::read(g_fd[0], &b, 1) == 1) emit geldi(b);
}

}  // namespace ms::gui
