#include "web/HttpCommon.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

#include "platform/IEventPump.h"

namespace ms {
namespace {

constexpr int kFirstColumns = 11;
constexpr int kGrowColumns = 10;

unsigned char FoldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Windows-1254 lower-case accented letters 0xE0-0xFE sit 32 above their capitals, except
    // the division sign (0xF7) and the dotless i (0xFD), whose partner 0xDD is the dotted
    // capital İ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7 && c != 0xFD) return static_cast<unsigned char>(c - 32);
    if (c == 0x9A || c == 0x9C) return static_cast<unsigned char>(c - 16);  // š œ
    if (c == 0xFF) return 0x9F;                                             // ÿ
    return c;
}

constexpr std::array<bool, 256> MakeSafeTable() {
    std::array<bool, 256> safe{};
    for (int c = '0'; c <= '9'; ++c) safe[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) safe[static_cast<std::size_t>(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c) safe[static_cast<std::size_t>(c)] = true;
    return safe;
}
constexpr std::array<bool, 256> kSafe = MakeSafeTable();

struct ErrorText {
    int code;
    const char* text;
};

// Two blanks in a row and trailing blanks are part of these texts.
constexpr ErrorText kErrorTexts[] = {
    {12001, "No more handles could be generated at this time"},
    {12002, "The request has timed out."},
    {12003, "An extended error was returned from the server."},
    {12004, "An internal error has occurred."},
    {12005, "The URL is invalid."},
    {12006, "The URL scheme could not be recognized, or is not supported."},
    {12007, "The server name could not be resolved."},
    {12008, "The requested protocol could not be located."},
    {12009,
     "A request to InternetQueryOption or InternetSetOption specified  an invalid option value."},
    {12010,
     "The length of an option supplied to InternetQueryOption or  InternetSetOption is incorrect "
     "for the type of option specified."},
    {12011, "The request option can not be set, only queried. "},
    {12012, "The Win32 Internet support is being shutdown or unloaded."},
    {12013,
     "The request to connect and login to an FTP server could not be  completed because the "
     "supplied user name is incorrect."},
    {12014,
     "The request to connect and login to an FTP server could not be  completed because the "
     "supplied password is incorrect. "},
    {12015, "The request to connect to and login to an FTP server failed."},
    {12016, "The requested operation is invalid. "},
    {12017,
     "The operation was canceled, usually because the handle on which the request  was operating "
     "was closed before the operation completed."},
    {12018, "The type of handle supplied is incorrect for this operation."},
    {12019,
     "The requested operation can not be carried out because the handle supplied  is not in the "
     "correct state."},
    {12020, "The request can not be made via a proxy."},
    {12021, "A required registry value could not be located. "},
    {12022,
     "A required registry value was located but is an incorrect type or has an invalid value."},
    {12023, "Direct network access cannot be made at this time. "},
    {12024, "An asynchronous request could not be made because a zero context value was supplied."},
    {12025,
     "An asynchronous request could not be made because a callback function has not been set."},
    {12026,
     "The required operation could not be completed because one or more requests are pending."},
    {12027, "The format of the request is invalid."},
    {12028, "The requested item could not be located."},
    {12029, "The attempt to connect to the server failed."},
    {12030, "The connection with the server has been terminated."},
    {12031, "The connection with the server has been reset."},
    {12036, "The request failed because the handle already exists."},
};

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

// ---- field store ----

HttpFieldStore::HttpFieldStore() : names_(kFirstColumns), values_(kFirstColumns) {}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) !=
            FoldCase(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

int HttpFieldStore::Find(std::string_view name) const {
    for (int i = 0; i < count_; ++i) {
        if (EqualsNoCase(names_[static_cast<std::size_t>(i)], name)) return i;
    }
    return -1;
}

int HttpFieldStore::FieldIndex(std::string_view name, bool create) {
    const int found = Find(name);
    if (found >= 0 || !create) return found;
    // The upper column bound is one less than the number of columns; reaching it grows the
    // table, so one column always stays free.
    if (count_ >= Columns() - 1) {
        names_.resize(names_.size() + kGrowColumns);
        values_.resize(values_.size() + kGrowColumns);
    }
    names_[static_cast<std::size_t>(count_)] = std::string(name);
    return count_++;
}

void HttpFieldStore::Set(std::string_view name, std::string_view value) {
    const int column = FieldIndex(name, true);
    values_[static_cast<std::size_t>(column)] = std::string(value);
}

std::string HttpFieldStore::Get(std::string_view name) const {
    const int column = Find(name);
    return column < 0 ? std::string() : values_[static_cast<std::size_t>(column)];
}

std::string HttpFieldStore::FieldString(std::string (*encode)(std::string_view)) const {
    std::string text;
    for (int i = 0; i < count_; ++i) {
        if (i > 0) text += '&';
        text += encode(names_[static_cast<std::size_t>(i)]);
        text += '=';
        text += encode(values_[static_cast<std::size_t>(i)]);
    }
    return text;
}

// ---- encoder ----

std::string URLEncodeTable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (kSafe[c]) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

// ---- cookie ----

std::string CookieFromHeaders(std::string_view headers) {
    static constexpr std::string_view kName = "Set-Cookie:";
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0; i + kName.size() <= headers.size(); ++i) {
        if (EqualsNoCase(headers.substr(i, kName.size()), kName)) {
            start = i;
            break;
        }
    }
    if (start == std::string_view::npos) return {};
    const std::size_t semicolon = headers.find(';', start + 1);
    const std::size_t first = start + kName.size() + 1;
    // "Set-Cookie:;" leaves nothing between the blank and the semicolon.
    if (semicolon == std::string_view::npos || semicolon < first) return {};
    return std::string(headers.substr(first, semicolon - first));
}

// ---- errors ----

std::string InternetErrorText(int code) {
    if (code == 0) return {};
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code) return entry.text;
    }
    return "Error details not available.";
}

int WinInetErrorFromCurl(int curlCode, bool overLimit) {
    using namespace wininet;
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_OK:
            return 0;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return kUnrecognizedScheme;
        case CURLE_URL_MALFORMAT:
            return kInvalidUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
            return kNameNotResolved;
        case CURLE_COULDNT_CONNECT:
            return kCannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return kTimeout;
        // The server closed the connection before the answer was complete, or sent nothing.
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_ERROR:
            return kConnectionAborted;
        case CURLE_RECV_ERROR:
            return kConnectionReset;
        // The program itself stopped the transfer: the answer outgrew its cap.
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_ABORTED_BY_CALLBACK:
            return kOperationCancelled;
        case CURLE_WRITE_ERROR:
            return overLimit ? kOperationCancelled : kInternalError;
        // Answers that are not HTTP or whose encoding cannot be undone: WinINet reports these
        // with a number the table has no text for.
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_TOO_MANY_REDIRECTS:
            return kInvalidServerResponse;
        case CURLE_OUT_OF_MEMORY:
            return kOutOfHandles;
        default:
            return kInternalError;
    }
}

// ---- connection state ----

std::uint32_t ConnectionFlags(const std::vector<NetInterface>& interfaces, bool loopbackService,
                              bool proxyConfigured) {
    std::uint32_t flags = 0;
    for (const NetInterface& iface : interfaces) {
        if (iface.flags & IFF_LOOPBACK) continue;
        flags |= connection::kConfigured;
        if ((iface.flags & IFF_UP) && (iface.flags & IFF_RUNNING)) {
            flags |= (iface.flags & IFF_POINTOPOINT) ? connection::kModem : connection::kLan;
        }
    }
    if (loopbackService) flags |= connection::kLan | connection::kConfigured;
    if (proxyConfigured && IsConnectedFlags(flags)) flags |= connection::kProxy;
    return flags;
}

bool IsConnectedFlags(std::uint32_t flags) {
    return (flags & (connection::kModem | connection::kLan)) != 0;
}

std::vector<NetInterface> NetInterfaces() {
    std::vector<NetInterface> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return result;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        result.push_back({entry->ifa_name ? entry->ifa_name : "", entry->ifa_flags});
    }
    freeifaddrs(list);
    return result;
}

bool ProxyConfigured() {
    return EnvSet("http_proxy") || EnvSet("all_proxy") || EnvSet("ALL_PROXY");
}

bool InternetGetConnectedState(std::uint32_t& flags, const Servis& servis) {
    flags = ConnectionFlags(NetInterfaces(), servis.IsLoopback(), ProxyConfigured());
    return IsConnectedFlags(flags);
}

std::string ConnectionTypeText(bool connected, std::uint32_t flags) {
    if (!connected) return "You are currently not connected to the internet.";
    std::string text;
    if (flags & connection::kConfigured) text += "Internet connection is configured.\r\n";
    if (flags & connection::kLan) {
        text += "Internet connection via a LAN";
        text += (flags & connection::kProxy) ? ", and connection is through a proxy server." : ".";
    }
    if (flags & connection::kModem) text += "Internet connection via a Modem";
    if (flags & connection::kOffline) text += "Internet connection is currently offline.";
    if (flags & connection::kModemBusy) text += "Modem is busy with a non-Internet connection.";
    if (flags & connection::kRasInstalled) {
        text += "Remote Access Services are installed on local system.";
    }
    return text;
}

// ---- waiting ----

void WaitPumping(std::chrono::milliseconds duration, IEventPump* pump) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kStep = std::chrono::milliseconds(20);
    const auto end = Clock::now() + duration;
    if (pump) pump->ProcessEvents();
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        std::this_thread::sleep_for(std::min<Clock::duration>(kStep, end - now));
        if (pump) pump->ProcessEvents();
    }
}

}  // namespace ms
