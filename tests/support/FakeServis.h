#pragma once
// A stand-in for the prayer-times service on 127.0.0.1: a small HTTP/1.1 server on its own
// thread that answers the four requests of the program with pages shaped like the service's
// (Windows-1254 HTML with the markers the parsers look for), records what it receives, and can
// be told to misbehave. Every answer closes its connection.
//
//   GET  /turkish/vakithes_minaresaat.asp                   the country list
//   POST /turkish/vakithes_minaresaat.asp  ulkeler=…        the cities of one country
//   HEAD /turkish/minaresaat/vakithes_namazsonucyazdir.asp  a session cookie (Set-Cookie)
//   GET  /turkish/minaresaat/vakithes_namazsonuc2.asp?sehirler=…&R1=AYLIK&ulk=…&buton=Hesapla
//                                                           the month of one city
//
// Texts (names, pages) are Windows-1254 bytes.

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ms::test {

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string version;
    std::vector<std::string> headerLines;  // in order, without their CR LF
    std::string head;  // the request line and header lines with their CR LF, and the blank line
    std::string body;

    // The value of the first header of that name (any case), without leading blanks; "" if none.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

enum class Fault {
    None,
    CloseWithoutAnswer,  // read the request, then close: the client gets nothing
    EmptyBody,           // 200 OK with an empty body
    StallBeforeAnswer,   // read the request, then send nothing until the client gives up
    StallMidBody,        // send the headers and half the body, then nothing
    TooLarge,            // a page of more than 16 MiB
};

// The texts the download parsers search for; a dropped one is missing from its page.
enum class Marker {
    CountryZIndex,     // "z-index:0" of the country list
    CountrySelectEnd,  // "</SELECT>" after the country list
    CitySec,           // "Şehir Seç" before the city list
    CitySelectEnd,     // "</SELECT>" after the city list
    MonthVakit,        // four blanks and "VAKİT" before the times table
    MonthTable,        // "<Table  border" of the times table (becomes "<Table border")
    MonthTableEnd,     // "</Table>" after it (becomes "</table>")
};

class FakeServis {
public:
    static constexpr const char* kListPath = "/turkish/vakithes_minaresaat.asp";
    static constexpr const char* kCookiePath = "/turkish/minaresaat/vakithes_namazsonucyazdir.asp";
    static constexpr const char* kMonthPath = "/turkish/minaresaat/vakithes_namazsonuc2.asp";
    static constexpr const char* kDefaultCookie = "ASPSESSIONIDSQCTRBQR=KMJHLCDBKOMLPBGHDJPFMLOA";

    // Listens on 127.0.0.1 with a port of the system's choosing (or the given one).
    explicit FakeServis(int port = 0);
    ~FakeServis();
    FakeServis(const FakeServis&) = delete;
    FakeServis& operator=(const FakeServis&) = delete;

    int Port() const { return port_; }
    std::string Host() const { return "127.0.0.1"; }
    // "127.0.0.1:port", the value for MINARESAAT_SERVIS.
    std::string HostPort() const;

    // Behaviour; each takes effect from the next request on.
    void SetFault(Fault fault);
    void SetChunked(bool on);
    // Gzip when the client accepts it.
    void SetGzip(bool on);
    // A pause before every answer.
    void SetDelay(std::chrono::milliseconds delay);
    void DropMarker(Marker marker);
    // The times table written with lower-case tags ("<table  border", "</table>").
    void SetLowerCaseTable(bool on);
    // The month of the month page; by default the current month of the local clock.
    void SetMonth(int year, int month);
    // The session cookie of Set-Cookie (name=value); empty: no Set-Cookie header at all.
    void SetCookie(std::string cookie);
    // Every request is first answered "302 Found" to the same target with the query field
    // yonlendirildi=1 added, setting a cookie of its own (kRedirectCookie); the request that
    // follows gets the real answer.
    void SetRedirect(bool on);
    // Every real answer is preceded by an interim "100 Continue" that sets kInterimCookie.
    void SetInterimContinue(bool on);
    static constexpr const char* kRedirectCookie = "YONLENDIRME=1";
    static constexpr const char* kInterimCookie = "ARA=1";
    // Rewrites every page (after markers are dropped) before it is sent; for cases the switches
    // above do not cover. Gets the path without query and the page.
    void SetPageFilter(std::function<std::string(std::string_view path, std::string page)> filter);
    // Back to the well-behaved service of the current month.
    void Reset();

    // Closes the listening socket, so that connections to the port are refused, and opens it
    // again on the same port.
    void RefuseConnections();
    void AcceptConnections();

    std::vector<ReceivedRequest> Requests() const;
    void ClearRequests();

    // The data behind the pages. Country names are as the page writes them (one, "KIBRIS ",
    // ends in a blank); TÜRKİYE is the 106th, and its 41st city is İSTANBUL.
    static const std::vector<std::string>& Countries();
    // The cities of a country (blanks around the name ignored): a list for some countries, the
    // country's own name for the others, none for a name not in the list.
    static std::vector<std::string> Cities(std::string_view country);
    // The six times of a day as the page writes them ("05 49").
    static std::array<std::string, 6> DayTimes(std::string_view city, int year, int month, int day);
    static int DaysInMonth(int year, int month);

    // The pages of a well-behaved service.
    static std::string CountryPage();
    static std::string CityPage(std::string_view country);
    static std::string MonthPage(std::string_view city, std::string_view country, int year,
                                 int month);
    // The month page's times table as the download cuts it out, converted to text and stripped of
    // its heading, is exactly these day lines: date, 0xA0, three blanks, time, 0xA0, … per day,
    // joined by CR LF.
    static std::string MonthBody(std::string_view city, int year, int month);

private:
    struct Behaviour {
        Fault fault = Fault::None;
        bool chunked = false;
        bool gzip = false;
        std::chrono::milliseconds delay{0};
        std::set<Marker> dropped;
        bool lowerCaseTable = false;
        int year = 0;
        int month = 0;
        std::string cookie = kDefaultCookie;
        bool redirect = false;
        bool interimContinue = false;
        std::function<std::string(std::string_view, std::string)> filter;
    };
    struct Answer;

    void Listen(int port);
    void Stop();
    void Serve();
    void Handle(int fd);
    bool ReadRequest(int fd, ReceivedRequest& request);
    bool ReceiveSome(int fd, std::string& out);
    bool Wait(int fd, std::chrono::milliseconds timeout);  // false on stop
    void WaitUntilClosed(int fd, int timeoutMs = -1);      // -1: until closed or stopped
    Answer Route(const ReceivedRequest& request, const Behaviour& behaviour) const;
    Behaviour Snapshot() const;

    int port_ = 0;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    Behaviour behaviour_;
    std::vector<ReceivedRequest> requests_;
};

}  // namespace ms::test
