#pragma once
// The smaller HTTP client of the monthly download: a GET or POST of one page whose form fields
// come from a name/value store. Synchronous on the calling thread; the answer body comes back
// as Windows-1254 bytes, byte for byte, and any failure (refused, reset, timed out, too large)
// gives the empty text. No message boxes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "web/HttpCommon.h"

namespace ms {

class IEventPump;
class HttpSession;

class HTTPClass {
public:
    explicit HTTPClass(IEventPump* pump = nullptr, HttpOptions options = {});
    ~HTTPClass();
    HTTPClass(const HTTPClass&) = delete;
    HTTPClass& operator=(const HTTPClass&) = delete;

    void Fields(std::string_view name, std::string_view value);
    std::string Fields(std::string_view name) const;

    // Prepares requests to server:port with the given credentials (answered to a server's
    // challenge). The Windows version ignored the port and always used 80; here it is honoured so
    // that a configured service port is reached. False when no session can be made or the
    // server name is empty.
    bool OpenHTTP(const std::string& server, int port, const std::string& userName,
                  const std::string& password);
    void CloseHTTP();

    // The stored fields go into the query after "?" for any method but POST, into the body of a
    // POST. The referer is not used; `reload` asks for a fresh answer, which this client, having
    // no cache, always gets.
    std::string SendRequest(const std::string& file, const std::string& method,
                            const std::string& referer, bool reload);
    std::string URLEncode(std::string_view text) const;

    int LastError() const { return lastError_; }
    bool IsOpen() const { return session_ != nullptr && connection_.has_value(); }

private:
    struct Connection {
        std::string host;
        int port = 80;
        std::string user;
        std::string password;
    };

    int FieldIndex(std::string_view name, bool create);
    std::string FieldString() const;

    IEventPump* pump_;
    HttpOptions options_;
    std::unique_ptr<HttpSession> session_;
    std::optional<Connection> connection_;
    HttpFieldStore fields_;
    int lastError_ = 0;
};

}  // namespace ms
