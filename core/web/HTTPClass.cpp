#include "web/HTTPClass.h"

#include <cctype>
#include <utility>

#include "web/HttpTransfer.h"

namespace ms {
namespace {

constexpr const char* kAgent = "HTTP Client";

}  // namespace

HTTPClass::HTTPClass(IEventPump* pump, HttpOptions options)
    : pump_(pump), options_(std::move(options)) {}

HTTPClass::~HTTPClass() = default;

void HTTPClass::Fields(std::string_view name, std::string_view value) { fields_.Set(name, value); }

std::string HTTPClass::Fields(std::string_view name) const { return fields_.Get(name); }

int HTTPClass::FieldIndex(std::string_view name, bool create) {
    return fields_.FieldIndex(name, create);
}

std::string HTTPClass::FieldString() const { return fields_.FieldString(&URLEncodeTable); }

std::string HTTPClass::URLEncode(std::string_view text) const { return URLEncodeTable(text); }

bool HTTPClass::OpenHTTP(const std::string& server, int port, const std::string& userName,
                         const std::string& password) {
    CloseHTTP();
    session_ = HttpSession::OpenFor(server);
    if (!session_) return false;
    connection_ = Connection{server, HttpSession::PortOrDefault(port), userName, password};
    return true;
}

void HTTPClass::CloseHTTP() {
    connection_.reset();
    session_.reset();
}

std::string HTTPClass::SendRequest(const std::string& file, const std::string& method,
                                   const std::string& referer, bool reload) {
    (void)referer;
    (void)reload;
    std::string verb = method;
    for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string fieldText = FieldString();

    HttpRequest request;
    request.method = verb;
    request.agent = kAgent;
    request.user = connection_ ? connection_->user : std::string();
    request.password = connection_ ? connection_->password : std::string();
    std::string path = file;
    if (!fieldText.empty()) {
        if (verb != "POST") {
            path += "?" + fieldText;
        } else {
            request.headers.push_back("Content-Type: application/x-www-form-urlencoded");
            request.body = fieldText;
        }
    } else if (verb == "POST") {
        // A POST without fields has no header text: keep libcurl from adding its form type.
        request.headers.push_back("Content-Type:");
    }
    if (!IsOpen()) return {};
    request.url = HttpUrl(connection_->host, connection_->port, path);
    HttpAnswer answer = session_->Perform(request, options_, pump_);
    lastError_ = answer.error;
    return std::move(answer.body);
}

}  // namespace ms
