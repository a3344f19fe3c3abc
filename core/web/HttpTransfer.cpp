#include "web/HttpTransfer.h"

#include <cstdlib>

#include "platform/IEventPump.h"
#include "web/CurlKutuphanesi.h"

namespace ms {
namespace {

// The longest the user-interface thread waits for the network before it runs window events.
constexpr int kPollMs = 50;

struct Sink {
    std::string body;
    std::string headers;
    std::size_t cap = 0;
    std::size_t firstChunkOnly = 0;
    bool overLimit = false;
    bool firstChunkRead = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    if (sink->firstChunkOnly > 0) {
        const std::size_t room = sink->firstChunkOnly - sink->body.size();
        sink->body.append(data, bytes < room ? bytes : room);
        if (sink->body.size() >= sink->firstChunkOnly) {
            sink->firstChunkRead = true;
            return 0;  // enough: stop the transfer here
        }
        return bytes;
    }
    // Counted after the transfer encoding is undone, so a small compressed answer that
    // unpacks to far more is stopped as well.
    if (sink->body.size() + bytes > sink->cap) {
        sink->overLimit = true;
        return 0;
    }
    sink->body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    // A new status line starts the headers of the next answer (after a redirect or a
    // 100 Continue); only the last answer's are kept.
    if (bytes >= 5 && std::string_view(data, 5) == "HTTP/") sink->headers.clear();
    sink->headers.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { Curl()->easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { Curl()->slist_free_all(list); }
};

// Proxies of the environment never apply to this machine's own addresses, so that a service on
// loopback is reached directly even where a proxy is configured.
std::string NoProxyList() {
    std::string list;
    if (const char* v = std::getenv("no_proxy"); v && *v) {
        list = v;
    } else if (const char* w = std::getenv("NO_PROXY"); w && *w) {
        list = w;
    }
    if (!list.empty()) list += ',';
    list += "localhost,127.0.0.0/8,::1";
    return list;
}

}  // namespace

std::string HttpUrl(const std::string& host, int port, const std::string& path) {
    std::string url = "http://";
    url += host.find(':') != std::string::npos ? "[" + host + "]" : host;
    url += ':' + std::to_string(port);
    if (path.empty() || path.front() != '/') url += '/';
    url += path;
    return url;
}

std::unique_ptr<HttpSession> HttpSession::OpenFor(const std::string& server) {
    if (server.empty()) return nullptr;
    return Open();
}

std::unique_ptr<HttpSession> HttpSession::Open() {
    if (Curl() == nullptr) return nullptr;
    CURLM* multi = Curl()->multi_init();
    if (multi == nullptr) return nullptr;
    return std::unique_ptr<HttpSession>(new HttpSession(multi));
}

HttpSession::HttpSession(void* multi) : multi_(multi) {}

HttpSession::~HttpSession() { Curl()->multi_cleanup(static_cast<CURLM*>(multi_)); }

HttpAnswer HttpSession::Perform(const HttpRequest& request, const HttpOptions& options,
                                IEventPump* pump) {
    HttpAnswer answer;
    if (busy_) {
        answer.error = wininet::kRequestPending;
        return answer;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(Curl()->easy_init());
    if (!easy) {
        answer.error = wininet::kOutOfHandles;
        return answer;
    }
    CURL* e = easy.get();
    const CurlKutuphanesi& api = *Curl();
    lastLimits_ = {static_cast<long>(options.connectTimeout.count()),
                   static_cast<long>(options.totalTimeout.count()),
                   static_cast<std::int64_t>(options.maxAnswerBytes)};
    Sink sink;
    sink.cap = options.maxAnswerBytes;
    sink.firstChunkOnly = request.firstChunkOnly;

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* grown = Curl()->slist_append(headers.get(), line.c_str());
        if (grown != nullptr) {
            (void)headers.release();
            headers.reset(grown);
        }
    };
    for (const std::string& line : request.headers) addHeader(line);
    // libcurl would hold a larger POST back for a "100 Continue" that old servers never send.
    addHeader("Expect:");
    const std::string noProxy = NoProxyList();

    api.easy_setopt(e, CURLOPT_URL, request.url.c_str());
    api.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // WinINet follows redirects by itself; so does this client, a few times at most.
    api.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    api.easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    api.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, lastLimits_.connectTimeoutMs);
    api.easy_setopt(e, CURLOPT_TIMEOUT_MS, lastLimits_.totalTimeoutMs);
    api.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(lastLimits_.maxAnswerBytes));
    // Every encoding libcurl knows is offered and undone before the body reaches the caller.
    api.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (!request.agent.empty()) api.easy_setopt(e, CURLOPT_USERAGENT, request.agent.c_str());
    if (request.directAccess) {
        api.easy_setopt(e, CURLOPT_PROXY, "");
    } else {
        api.easy_setopt(e, CURLOPT_NOPROXY, noProxy.c_str());
    }
    if (!request.user.empty()) {
        api.easy_setopt(e, CURLOPT_USERNAME, request.user.c_str());
        api.easy_setopt(e, CURLOPT_PASSWORD, request.password.c_str());
        api.easy_setopt(e, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
    }
    if (request.method == "GET") {
        api.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        api.easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST") {
        api.easy_setopt(e, CURLOPT_POST, 1L);
        api.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        api.easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        api.easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    api.easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
    api.easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    api.easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    api.easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    api.easy_setopt(e, CURLOPT_HEADERDATA, &sink);

    auto* multi = static_cast<CURLM*>(multi_);
    if (Curl()->multi_add_handle(multi, e) != CURLM_OK) {
        answer.error = wininet::kInternalError;
        return answer;
    }
    busy_ = true;
    CURLcode result = CURLE_OK;
    bool done = false;
    for (;;) {
        int running = 0;
        if (Curl()->multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* message = Curl()->multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == e) {
                result = message->data.result;
                done = true;
            }
        }
        if (done) break;
        if (running == 0) {  // finished without a report: cannot happen, but never spin
            result = CURLE_FAILED_INIT;
            break;
        }
        if (Curl()->multi_poll(multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (pump) pump->ProcessEvents();
    }
    Curl()->multi_remove_handle(multi, e);
    busy_ = false;

    if (sink.firstChunkRead && result == CURLE_WRITE_ERROR) result = CURLE_OK;
    answer.headers = std::move(sink.headers);
    if (result == CURLE_OK) {
        answer.completed = true;
        answer.body = std::move(sink.body);
    } else {
        answer.error = WinInetErrorFromCurl(result, sink.overLimit);
    }
    return answer;
}

}  // namespace ms
