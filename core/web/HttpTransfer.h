#pragma once
// One HTTP exchange on libcurl, in the place of the WinINet calls of the Windows version. A session
// is the "internet handle": a curl multi handle whose connection cache lets the requests of one
// task share a connection. The transfer runs on the calling thread; while it waits for the
// network it lets the window's events run, so the prayer clock keeps ticking.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "web/HttpCommon.h"

namespace ms {

class IEventPump;

struct HttpRequest {
    std::string url;                   // "http://host:port/path?query"
    std::string method = "GET";        // upper case; GET, HEAD, POST or any other verb
    std::vector<std::string> headers;  // sent in this order after the ones libcurl adds
    std::string body;                  // POST only
    std::string agent;                 // User-Agent unless the headers hold one
    bool directAccess = true;          // false: the proxy settings of the environment apply
    std::string user;                  // empty: no authentication
    std::string password;
    // Greater than 0: keep only the first this many bytes of the body and stop reading there.
    std::size_t firstChunkOnly = 0;
};

// What one exchange hands libcurl as its limits, taken from the HttpOptions.
struct TransferLimits {
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::int64_t maxAnswerBytes = 0;
    bool operator==(const TransferLimits&) const = default;
};

struct HttpAnswer {
    bool completed = false;  // the exchange ran to its end (whatever the HTTP status)
    std::string body;        // the body bytes; empty unless completed
    std::string headers;     // raw header lines of the last answer, each ended by CR LF
    int error = 0;           // WinINet error number when not completed
};

class HttpSession {
public:
    // A new session, or null when libcurl cannot make one.
    static std::unique_ptr<HttpSession> Open();
    // What both clients' OpenHTTP make: a session for a named server, or null when the name is
    // empty or no session can be made.
    static std::unique_ptr<HttpSession> OpenFor(const std::string& server);
    // The port to use: the given one when it is a port at all, else the service's 80.
    static int PortOrDefault(int port) { return port > 0 && port <= 65535 ? port : 80; }
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Runs one exchange to its end, its time-out or its size cap. `pump` (nullable) is called
    // at least every 50 ms of waiting. A call made from inside the pump while another exchange
    // of this session runs fails at once with "requests are pending".
    HttpAnswer Perform(const HttpRequest& request, const HttpOptions& options, IEventPump* pump);
    // The limits the last exchange ran with.
    const TransferLimits& LastLimits() const { return lastLimits_; }

private:
    explicit HttpSession(void* multi);
    void* multi_;
    bool busy_ = false;
    TransferLimits lastLimits_;
};

// "http://" + authority + path; a path without its leading "/" gets one.
std::string HttpUrl(const std::string& host, int port, const std::string& path);

}  // namespace ms
