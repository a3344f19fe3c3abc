#pragma once
// Where the prayer-times service lives. The program talks to the Diyanet's own host on port 80;
// the environment variable MINARESAAT_SERVIS ("host" or "host:port", "[::1]:port" for an IPv6
// address) points it elsewhere, so that tests and demonstrations can run against a server on
// this machine.

#include <string>
#include <string_view>

namespace ms {

struct Servis {
    std::string host = "www.diyanet.gov.tr";
    int port = 80;

    // "host" on port 80, else "host:port" (IPv6 addresses in brackets): the authority part of a
    // URL for this service.
    std::string HostPort() const;
    // The host is this machine (localhost, 127.0.0.0/8 or ::1).
    bool IsLoopback() const;
};

// Reads "host" or "host:port". An empty text, a missing host, or a port that is not a number
// from 1 to 65535 gives the default service, so a mistyped setting never sends the program
// somewhere half-guessed.
Servis ParseServis(std::string_view text);

// The service to use: MINARESAAT_SERVIS when set and valid, else the Diyanet's host.
Servis ServisAdresi();

// The host is this machine: "localhost", an address of 127.0.0.0/8, or ::1.
bool IsLoopbackHost(std::string_view host);

}  // namespace ms
