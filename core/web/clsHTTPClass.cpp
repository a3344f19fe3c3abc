#include "web/clsHTTPClass.h"

#include <utility>

#include "data/modString.h"
#include "platform/IEventPump.h"
#include "web/HttpTransfer.h"

namespace ms {
namespace {

constexpr const char* kAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 1.1.4322)";
constexpr const char* kUrlAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1;)";
constexpr const char* kPostAgent =
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; formsPlayer 1.5; .NET CLR 1.1.4322; "
    ".NET CLR 2.0.50727)";
constexpr const char* kCookiePath = "/turkish/minaresaat/vakithes_namazsonucyazdir.asp";
constexpr const char* kProgramTitle = "MinareSaat";
constexpr std::size_t kFirstChunk = 1024;

constexpr int kQueryStatusCode = 19;
constexpr int kQueryRawHeadersCrlf = 22;

}  // namespace

clsHTTPClass::clsHTTPClass(IMessageBox& messages, IEventPump* pump, HttpOptions options)
    : messages_(messages), pump_(pump), options_(std::move(options)) {}

clsHTTPClass::~clsHTTPClass() = default;

// ---- connection state ----

std::uint32_t clsHTTPClass::ConnectedFlags(bool* connected) const {
    std::uint32_t flags = 0;
    const bool state = InternetGetConnectedState(flags, options_.servis);
    if (connected) *connected = state;
    return flags;
}

bool clsHTTPClass::IsLanConnection() const { return ConnectedFlags(nullptr) & connection::kLan; }
bool clsHTTPClass::IsModemConnection() const {
    return ConnectedFlags(nullptr) & connection::kModem;
}
bool clsHTTPClass::IsProxyConnection() const {
    return ConnectedFlags(nullptr) & connection::kProxy;
}
bool clsHTTPClass::IsRasInstalled() const {
    return ConnectedFlags(nullptr) & connection::kRasInstalled;
}

bool clsHTTPClass::IsConnected2() const {
    bool connected = false;
    ConnectedFlags(&connected);
    return connected;
}

// The Ex query of the Windows version differs only in also naming the connection, which nobody
// read.
bool clsHTTPClass::IsConnected() const { return IsConnected2(); }

std::string clsHTTPClass::ConnectionTypeMsg() const {
    bool connected = false;
    const std::uint32_t flags = ConnectedFlags(&connected);
    return ConnectionTypeText(connected, flags);
}

// ---- fields ----

void clsHTTPClass::Fields(std::string_view name, std::string_view value) {
    fields_.Set(name, value);
}

std::string clsHTTPClass::Fields(std::string_view name) const { return fields_.Get(name); }

int clsHTTPClass::FieldIndex(std::string_view name, bool create) {
    return fields_.FieldIndex(name, create);
}

std::string clsHTTPClass::FieldString() const { return fields_.FieldString(&EncodeURL); }

std::string clsHTTPClass::URLEncode_old(std::string_view text) const {
    return URLEncodeTable(text);
}

std::string clsHTTPClass::InternetErrorText(int code) { return ms::InternetErrorText(code); }

std::string clsHTTPClass::QueryInfoText(int infoLevel) const {
    if (infoLevel == kQueryRawHeadersCrlf) return lastHeaders_;
    if (infoLevel == kQueryStatusCode) {
        // "HTTP/1.1 200 OK": the second word of the status line.
        const std::size_t blank = lastHeaders_.find(' ');
        if (blank == std::string::npos) return {};
        const std::size_t end = lastHeaders_.find_first_of(" \r\n", blank + 1);
        return lastHeaders_.substr(blank + 1, end == std::string::npos ? end : end - blank - 1);
    }
    return {};
}

// ---- connection ----

bool clsHTTPClass::OpenHTTP(const std::string& server, int port, const std::string& userName,
                            const std::string& password) {
    (void)userName;
    (void)password;
    CloseHTTP();
    session_ = HttpSession::OpenFor(server);
    if (!session_) return false;
    connection_ = Connection{server, HttpSession::PortOrDefault(port)};
    return true;
}

void clsHTTPClass::CloseHTTP() {
    connection_.reset();
    session_.reset();
}

void clsHTTPClass::Busy(bool on) const {
    if (options_.busyPointer) options_.busyPointer(on);
}

// ---- requests ----

std::string clsHTTPClass::GetUrl(const std::string& url, bool old) {
    Busy(true);
    if (pump_) pump_->ProcessEvents();
    // The Windows version opened a fresh internet handle into the instance's own handle variables;
    // whatever connection the instance held is gone afterwards.
    CloseHTTP();
    std::unique_ptr<HttpSession> session = HttpSession::Open();
    if (!session) {
        if (!old) messages_.Show("InternetOpen hata verdi!", "Internet Baglantisinda hata cikti");
        Busy(false);
        return {};
    }
    HttpRequest request;
    request.url = url;
    request.agent = old ? kAgent : kUrlAgent;
    request.directAccess = old;
    request.firstChunkOnly = old ? kFirstChunk : 0;
    HttpAnswer answer = session->Perform(request, options_, pump_);
    lastHeaders_ = std::move(answer.headers);
    lastError_ = answer.error;
    if (!answer.completed && !old) {
        messages_.Show(InternetErrorText(answer.error), "OpenUrl hata verdi!");
    }
    session.reset();
    Busy(false);
    return std::move(answer.body);
}

std::string clsHTTPClass::SendRequest_2_old(const std::string& url) { return GetUrl(url, true); }

std::string clsHTTPClass::SendRequest_2(const std::string& url) { return GetUrl(url, false); }

std::string clsHTTPClass::SendRequest_3(const std::string& cookie, const std::string& path,
                                        const std::string& postData) {
    Busy(true);
    std::string text;
    if (IsOpen()) {
        HttpRequest request;
        request.url = HttpUrl(connection_->host, connection_->port, path);
        request.method = "POST";
        request.body = postData;
        request.headers = {
            // An empty Host entry first keeps libcurl from writing its own Host line at the top,
            // so the service's lines go out in exactly this order.
            "Host:",
            "Accept: */*",
            "Content-Type: application/x-www-form-urlencoded",
            std::string("User-Agent: ") + kPostAgent,
            "Host: " + connection_->host,
            "Content-Length: " + std::to_string(postData.size()),
            "Cookie: " + cookie + "; ",
        };
        HttpAnswer answer = session_->Perform(request, options_, pump_);
        lastHeaders_ = std::move(answer.headers);
        lastError_ = answer.error;
        text = std::move(answer.body);
    }
    Busy(false);
    return text;
}

std::string clsHTTPClass::GetCookie() {
    Busy(true);
    std::string cookie;
    // The Windows version paused before and after sending, for the service's sake.
    WaitPumping(options_.cookieWait, pump_);
    if (IsOpen()) {
        HttpRequest request;
        request.url = HttpUrl(connection_->host, connection_->port, kCookiePath);
        request.method = "HEAD";
        request.agent = kAgent;
        HttpAnswer answer = session_->Perform(request, options_, pump_);
        WaitPumping(options_.cookieWait, pump_);
        lastHeaders_ = std::move(answer.headers);
        lastError_ = answer.error;
        if (answer.completed) {
            cookie = CookieFromHeaders(QueryInfoText(kQueryRawHeadersCrlf));
        } else {
            messages_.Show("Internet baglantinizi kontrol edip tekrar deneyiniz. ", kProgramTitle);
        }
    }
    Busy(false);
    return cookie;
}

}  // namespace ms
