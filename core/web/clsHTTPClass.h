#pragma once
// The HTTP client of the country and city dialog: connection-state queries, a GET of a whole
// URL, a POST with the fixed header set the service expects and a caller's cookie, and a HEAD
// request that fetches a fresh cookie. Every call is synchronous on the calling thread and
// returns the answer body as Windows-1254 bytes, byte for byte; any failure (refused, reset,
// timed out, too large) gives the empty text. While a request waits for the network the
// window's events run through the event pump.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IMessageBox.h"
#include "web/HttpCommon.h"

namespace ms {

class IEventPump;
class HttpSession;

class clsHTTPClass {
public:
    // `pump` may be null. The options carry the time-outs, the size cap, the hourglass hook and
    // the configured service (for the connection-state queries).
    explicit clsHTTPClass(IMessageBox& messages, IEventPump* pump = nullptr,
                          HttpOptions options = {});
    ~clsHTTPClass();
    clsHTTPClass(const clsHTTPClass&) = delete;
    clsHTTPClass& operator=(const clsHTTPClass&) = delete;

    bool IsLanConnection() const;
    bool IsModemConnection() const;
    bool IsProxyConnection() const;
    bool IsConnected2() const;
    bool IsConnected() const;
    bool IsRasInstalled() const;
    std::string ConnectionTypeMsg() const;

    void Fields(std::string_view name, std::string_view value);
    std::string Fields(std::string_view name) const;

    // Prepares requests to server:port (the Windows version always used port 80 and ignored the
    // argument; here it is honoured so that a configured service port is reached). User name and
    // password are not used. False when no session can be made or the server name is empty.
    bool OpenHTTP(const std::string& server, int port, const std::string& userName,
                  const std::string& password);
    void CloseHTTP();

    // GET of a whole URL; only its first 1024 bytes, no message boxes, direct access.
    std::string SendRequest_2_old(const std::string& url);
    // GET of a whole URL through the environment's proxy settings. A failure shows a message
    // box with the error's text. Opens and closes a session of its own and leaves the instance
    // closed, as the Windows version reused the instance's handles for it.
    std::string SendRequest_2(const std::string& url);
    // POST of `postData` to `path` on the open connection with the service's six header lines;
    // the cookie goes into "Cookie: " + cookie + "; " even when it is empty.
    std::string SendRequest_3(const std::string& cookie, const std::string& path,
                              const std::string& postData);
    std::string URLEncode_old(std::string_view text) const;
    // HEAD request on the open connection; the cookie of its Set-Cookie header, or "".
    std::string GetCookie();

    // The WinINet number of the last failed request, 0 after a success.
    int LastError() const { return lastError_; }
    // OpenHTTP succeeded and CloseHTTP has not been called since.
    bool IsOpen() const { return session_ != nullptr && connection_.has_value(); }

private:
    struct Connection {
        std::string host;
        int port = 80;
    };

    static std::string InternetErrorText(int code);
    int FieldIndex(std::string_view name, bool create);
    std::string FieldString() const;
    // One value of the last answer's headers: 22 the raw header lines with CR LF, 19 the status
    // code; other levels give the empty text.
    std::string QueryInfoText(int infoLevel) const;
    std::uint32_t ConnectedFlags(bool* connected) const;
    void Busy(bool on) const;
    std::string GetUrl(const std::string& url, bool old);

    IMessageBox& messages_;
    IEventPump* pump_;
    HttpOptions options_;
    std::unique_ptr<HttpSession> session_;  // the internet handle
    std::optional<Connection> connection_;  // the connection handle
    HttpFieldStore fields_;
    std::string lastHeaders_;
    int lastError_ = 0;
};

}  // namespace ms
