#include "web/Servis.h"

#include <arpa/inet.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace ms {

std::string Servis::HostPort() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    std::string text = ipv6 ? "[" + host + "]" : host;
    if (port != 80) text += ":" + std::to_string(port);
    return text;
}

bool Servis::IsLoopback() const { return IsLoopbackHost(host); }

bool IsLoopbackHost(std::string_view host) {
    std::string lower;
    for (char c : host) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "localhost" || lower == "localhost.") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, lower.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

Servis ParseServis(std::string_view text) {
    const Servis fallback;
    if (text.empty()) return fallback;
    std::string_view host = text;
    std::string_view port;
    if (text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return fallback;
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return fallback;
            port = rest.substr(1);
            if (port.empty()) return fallback;
        }
    } else if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        // More than one colon without brackets is a bare IPv6 address.
        if (text.find(':', colon + 1) == std::string_view::npos) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
            if (port.empty()) return fallback;
        }
    }
    if (host.empty()) return fallback;
    Servis servis;
    servis.host = std::string(host);
    if (!port.empty()) {
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
            return fallback;
        }
        servis.port = value;
    }
    return servis;
}

Servis ServisAdresi() {
    const char* value = std::getenv("MINARESAAT_SERVIS");
    return ParseServis(value ? std::string_view(value) : std::string_view());
}

}  // namespace ms
