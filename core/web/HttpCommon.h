#pragma once
// What the two HTTP client classes share: the form-field store, the table encoder, the WinINet
// error texts, the connection-state query with its Linux meaning, and the settings of a
// transfer. Texts are Windows-1254 bytes.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "web/Servis.h"

namespace ms {

class IEventPump;

// Name/value pairs in insertion order; names are unique without regard to letter case. The
// table starts with room for 11 columns and grows ten at a time when the count reaches its
// upper column bound, as the form fields of the service's pages never need more.
class HttpFieldStore {
public:
    HttpFieldStore();

    // Column of the name, compared without regard to case; -1 when it is missing and `create`
    // is false, else a new column at the end.
    int FieldIndex(std::string_view name, bool create);
    // Fields (write): an existing name keeps its spelling and gets the new value.
    void Set(std::string_view name, std::string_view value);
    // Fields (read): the value, or the empty text for a name never written.
    std::string Get(std::string_view name) const;
    // encode(name) "=" encode(value), joined by "&"; no fields give the empty text.
    std::string FieldString(std::string (*encode)(std::string_view)) const;

    int Count() const { return count_; }
    int Columns() const { return static_cast<int>(names_.size()); }
    const std::string& Name(int column) const {
        return names_.at(static_cast<std::size_t>(column));
    }

private:
    int Find(std::string_view name) const;
    std::vector<std::string> names_;
    std::vector<std::string> values_;
    int count_ = 0;
};

// Windows-1254 letters compared without regard to case: ASCII and the accented pairs of the
// code page. The Turkish dotted and dotless i stay apart from I and i, since folding them
// either way would join names that differ.
bool EqualsNoCase(std::string_view a, std::string_view b);

// URLEncode / URLEncode_old: ASCII letters and digits stay, every other byte becomes "%XX"
// (upper-case hex), so a blank becomes %20 and "&" %26.
std::string URLEncodeTable(std::string_view text);

// WinINet error numbers that the transfer reports.
namespace wininet {
constexpr int kOutOfHandles = 12001;
constexpr int kTimeout = 12002;
constexpr int kInternalError = 12004;
constexpr int kInvalidUrl = 12005;
constexpr int kUnrecognizedScheme = 12006;
constexpr int kNameNotResolved = 12007;
constexpr int kOperationCancelled = 12017;
constexpr int kRequestPending = 12026;
constexpr int kCannotConnect = 12029;
constexpr int kConnectionAborted = 12030;
constexpr int kConnectionReset = 12031;
constexpr int kInvalidServerResponse = 12152;
}  // namespace wininet

// The cookie of GetCookie, cut from the raw answer headers: from 12 characters after the first
// "Set-Cookie:" (any case), that is after the name, its colon and one blank, up to the next ";"
// anywhere after it. No "Set-Cookie:" or no ";" after it gives the empty text.
std::string CookieFromHeaders(std::string_view headers);

// The message shown for a WinINet error number: the table of the Windows version, "" for 0 and
// "Error details not available." for any other number.
std::string InternetErrorText(int code);

// The WinINet number closest to a libcurl result; `overLimit` tells that the transfer was
// stopped because the answer grew past its cap. 0 for success.
int WinInetErrorFromCurl(int curlCode, bool overLimit);

// Flags of InternetGetConnectedState.
namespace connection {
constexpr std::uint32_t kModem = 1;
constexpr std::uint32_t kLan = 2;
constexpr std::uint32_t kProxy = 4;
constexpr std::uint32_t kModemBusy = 8;
constexpr std::uint32_t kRasInstalled = 16;
constexpr std::uint32_t kOffline = 32;
constexpr std::uint32_t kConfigured = 64;
}  // namespace connection

struct NetInterface {
    std::string name;
    unsigned int flags = 0;  // IFF_* of getifaddrs
};

// The Linux meaning of the connection state. An interface that is up and running and not the
// loopback connects the machine: a point-to-point one (ppp, mobile broadband) counts as the
// modem, any other as the LAN; an interface of either kind, up or not, means a connection is
// configured. A service on this machine is always reachable, so it counts as the LAN. The proxy
// flag follows the proxy variables that libcurl itself reads. Modem busy, remote access and
// offline have no counterpart and are never set.
std::uint32_t ConnectionFlags(const std::vector<NetInterface>& interfaces, bool loopbackService,
                              bool proxyConfigured);
// Connected: the modem or the LAN flag is set.
bool IsConnectedFlags(std::uint32_t flags);
// The interfaces of this machine (getifaddrs); empty when they cannot be read.
std::vector<NetInterface> NetInterfaces();
// http_proxy, all_proxy or ALL_PROXY is set to a non-empty value.
bool ProxyConfigured();
// The flags for this machine and the given service; the result is IsConnectedFlags of them.
bool InternetGetConnectedState(std::uint32_t& flags, const Servis& servis);

// ConnectionTypeMsg of the flags.
std::string ConnectionTypeText(bool connected, std::uint32_t flags);

// Limits of every transfer and the host's hooks. The defaults are the program's; tests shorten
// the time-outs and the waits.
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds totalTimeout{60000};
    // An answer body larger than this (after the transfer encoding is undone) is dropped.
    std::size_t maxAnswerBytes = 16u * 1024u * 1024u;
    // Each of the two pauses of GetCookie.
    std::chrono::milliseconds cookieWait{500};
    // The service whose loopback address counts as connected in the connection-state queries.
    Servis servis = ServisAdresi();
    // The hourglass on the main window and on the country and city dialog: true while a
    // request runs. May be empty.
    std::function<void(bool)> busyPointer;
};

// Waits `duration`, letting window events run every few milliseconds through `pump` (nullable).
void WaitPumping(std::chrono::milliseconds duration, IEventPump* pump);

}  // namespace ms
