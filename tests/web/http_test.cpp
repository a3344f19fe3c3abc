/*
 * Checks the program's HTTP layer. It covers the case-insensitive field store, the URL and form
 * encoders, the Set-Cookie cut, the error and connection texts and the service address parsing. It
 * also runs the request classes clsHTTPClass and HTTPClass against a local FakeServis. Pure
 * helpers are checked with tables of cases, while each request test gets its own fixture holding a
 * fake service, a message-box recorder and the short limits from TestOptions. Most requests follow
 * OpenHTTP, a send, then CloseHTTP, but SendRequest_2 and SendRequest_2_old take a full URL, and
 * the fake logs every request so tests can compare method, target, headers and body exactly.
 */
#include <gtest/gtest.h>
#include <net/if.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Windows1254.h"
#include "data/modString.h"
#include "platform/IEventPump.h"
#include "support/FakeEventPump.h"
#include "support/FakeMessageBox.h"
#include "support/FakeServis.h"
#include "web/HTTPClass.h"
#include "web/HttpCommon.h"
#include "web/HttpTransfer.h"
#include "web/Servis.h"
#include "web/clsHTTPClass.h"
#include "web/modHTML2Text.h"

namespace ms {
namespace {

using test::FakeMessageBox;
using test::FakeServis;
using test::Fault;
using test::Marker;
using test::ReceivedRequest;

// Paths the fake serves: a GET on the list path gives the country page, a POST with ulkeler gives
// the city page, and the month path gives the times table.
constexpr const char* kListPath = FakeServis::kListPath;
constexpr const char* kMonthPath = FakeServis::kMonthPath;

using CountingPump = test::FakeEventPump;

// Short limits keep the failure cases quick: 2 s to connect, 5 s in all and a 5 ms cookie wait.
// The service host is loopback, so the connection checks below see a service on this machine.
HttpOptions TestOptions() {
    HttpOptions options;
    options.connectTimeout = std::chrono::milliseconds(2000);
    options.totalTimeout = std::chrono::milliseconds(5000);
    options.cookieWait = std::chrono::milliseconds(5);
    options.servis = ParseServis("127.0.0.1");
    return options;
}

// Absolute URL for the calls that take one instead of an open connection; HostPort carries the
// fake's listening port.
std::string Url(const FakeServis& servis, const std::string& path) {
    return "http://" + servis.HostPort() + path;
}

// ---- field store ----

TEST(HttpFieldStore, SameNameInAnotherCaseReplacesTheValueAndKeepsTheFirstSpelling) {
    // Names match regardless of case, so Set("X") overwrites the value stored under "x" in its
    // first position, giving x=3&Y=2 with Count still 2. Get and FieldIndex(name, false) on an
    // unknown name return "" and -1, and the repeated Count check shows they add nothing.
    HttpFieldStore store;
    store.Set("x", "1");
    store.Set("Y", "2");
    store.Set("X", "3");
    EXPECT_EQ(store.FieldString(&URLEncodeTable), "x=3&Y=2");
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(store.Get("y"), "2");
    EXPECT_EQ(store.Get("never"), "");
    EXPECT_EQ(store.FieldIndex("never", false), -1);
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(HttpFieldStore().FieldString(&URLEncodeTable), "");
}

TEST(HttpFieldStore, GrowsTenColumnsWhenTheEleventhNameArrivesAndKeepsTheOrder) {
    HttpFieldStore store;
    // The table starts at 11 columns and holds ten names. The eleventh name (f10) grows it by ten
    // to 21, and f20 grows it to 31; growing must keep insertion order.
    EXPECT_EQ(store.Columns(), 11);
    std::string expected;
    for (int i = 0; i < 25; ++i) {
        const std::string name = "f" + std::to_string(i);
        store.Set(name, std::to_string(i));
        if (i == 9) {
            EXPECT_EQ(store.Columns(), 11) << "ten names fit";
        } else if (i == 10) {
            EXPECT_EQ(store.Columns(), 21) << "the eleventh grows the table";
        } else if (i == 20) {
            EXPECT_EQ(store.Columns(), 31);
        }
        expected += (i ? "&" : "") + name + "=" + std::to_string(i);
    }
    EXPECT_EQ(store.FieldString(&URLEncodeTable), expected);
    // Lookups with the upper-case spelling still find each field at its insertion index, so the
    // growth kept the indices.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(store.FieldIndex("F" + std::to_string(i), false), i);
}

TEST(HttpFieldStore, FoldsWindows1254LettersButKeepsTheTurkishIsApart) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"sehirler", "SEHIRLER", true},
        {ansi("ŞEHİR"), ansi("şehİr"), true},  // Ş/ş fold; İ only equals itself
        {ansi("ÖĞLE"), ansi("öğle"), true},
        {ansi("İ"), "i", false},
        {ansi("ı"), "I", false},
        {ansi("İ"), ansi("ı"), false},
        {"a", "ab", false},
        {ansi("×"), ansi("÷"), false},  // signs, not letters
    };
    for (const auto& c : cases) {
        // The failure message converts both sides to UTF-8 so the Turkish letters print readably.
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal)
            << Cp1254ToUtf8(c.a) << " / " << Cp1254ToUtf8(c.b);
    }
}

// ---- encoders ----

TEST(Encoders, TableEncoderEscapesAllButLettersAndDigitsWhileEncodeURLUsesPlus) {
    struct Case {
        std::string text, table, form;
    };
    // For each text: the table encoder's result, then the EncodeURL result. The table encoder
    // keeps only ASCII letters and digits and writes every other byte as %XX in upper-case hex,
    // including NUL and bytes above 0x7F. In these cases EncodeURL differs only by writing a space
    // as + instead of %20.
    const std::vector<Case> cases = {
        {"a b&c", "a%20b%26c", "a+b%26c"},
        {"AZaz09", "AZaz09", "AZaz09"},
        {"-_.~*", "%2D%5F%2E%7E%2A", "%2D%5F%2E%7E%2A"},
        {ansi("TÜRKİYE"), "T%DCRK%DDYE", "T%DCRK%DDYE"},
        {std::string("\x00\xFF", 2), "%00%FF", "%00%FF"},
        {"", "", ""},
    };
    FakeMessageBox boxes;
    // The free encoder, clsHTTPClass::URLEncode_old and HTTPClass::URLEncode must give identical
    // output for every case.
    clsHTTPClass client(boxes, nullptr, TestOptions());
    HTTPClass older(nullptr, TestOptions());
    for (const auto& c : cases) {
        EXPECT_EQ(URLEncodeTable(c.text), c.table) << c.text;
        EXPECT_EQ(client.URLEncode_old(c.text), c.table);
        EXPECT_EQ(older.URLEncode(c.text), c.table);
        EXPECT_EQ(EncodeURL(c.text), c.form);
    }
    // The month request encodes the already form-encoded names once more.
    EXPECT_EQ(URLEncodeTable(EncodeURL(ansi("İSTANBUL"))), "%25DDSTANBUL");
}

// ---- cookie cut ----

TEST(CookieFromHeaders, CutsFromTwelveAfterSetCookieToTheNextSemicolon) {
    struct Case {
        std::string headers, cookie;
    };
    // The cut starts 12 characters past a case-insensitive "Set-Cookie" match, which skips the
    // name, the colon and one blank. It ends at the first semicolon after that point anywhere in
    // the text, and gives empty when none follows. For "Set-Cookie:AB=1; path=/" position 12 is
    // the B, so the result is B=1. Only the first Set-Cookie in the text is used.
    const std::vector<Case> cases = {
        {"HTTP/1.1 200 OK\r\nSet-Cookie: ABC=123; path=/\r\n\r\n", "ABC=123"},
        {"HTTP/1.1 200 OK\r\nset-cookie: ABC=123; path=/\r\n\r\n", "ABC=123"},
        {"HTTP/1.1 200 OK\r\nSET-COOKIE: A=1; path=/\r\nSet-Cookie: B=2; path=/\r\n", "A=1"},
        // No semicolon after it anywhere: nothing.
        {"HTTP/1.1 200 OK\r\nSet-Cookie: ABC=123\r\nServer: x\r\n\r\n", ""},
        // A semicolon only before it does not count.
        {"HTTP/1.1 200 OK\r\nX-A: a;b\r\nSet-Cookie: ABC=123\r\n\r\n", ""},
        // The search for ";" does not stop at the end of the line.
        {"HTTP/1.1 200 OK\r\nSet-Cookie: A=1\r\nX-B: b; c\r\n", "A=1\r\nX-B: b"},
        // The cut assumes one blank after the colon.
        {"Set-Cookie:AB=1; path=/", "B=1"},
        {"Set-Cookie:; path=/", ""},
        {"Set-Cookie: ; path=/", ""},
        {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CookieFromHeaders(c.headers), c.cookie) << c.headers;
}

// ---- error texts ----

TEST(InternetErrorText, KeepsTheOldTextsExactly) {
    struct Case {
        int code;
        std::string text;
    };
    // Codes in the 12000 range map to fixed texts, kept character for character including doubled
    // blanks and trailing spaces. 0 gives an empty text, and unlisted codes, negative ones too,
    // give the fallback text. The failure suite below compares against these exact strings.
    const std::vector<Case> cases = {
        {0, ""},
        {12001, "No more handles could be generated at this time"},
        {12002, "The request has timed out."},
        {12009,
         "A request to InternetQueryOption or InternetSetOption specified  an invalid option "
         "value."},
        {12011, "The request option can not be set, only queried. "},
        {12014,
         "The request to connect and login to an FTP server could not be  completed because the "
         "supplied password is incorrect. "},
        {12017,
         "The operation was canceled, usually because the handle on which the request  was "
         "operating was closed before the operation completed."},
        {12029, "The attempt to connect to the server failed."},
        {12030, "The connection with the server has been terminated."},
        {12031, "The connection with the server has been reset."},
        {12036, "The request failed because the handle already exists."},
        {12032, "Error details not available."},
        {12152, "Error details not available."},
        {-1, "Error details not available."},
    };
    for (const auto& c : cases) EXPECT_EQ(InternetErrorText(c.code), c.text) << c.code;
}

// ---- connection state ----

TEST(ConnectionFlags, UpRunningNonLoopbackInterfacesConnect) {
    // An interface only connects when it is both up and running. ConnectionFlags also takes
    // whether the service host is loopback and whether a proxy is configured.
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    struct Case {
        std::vector<NetInterface> interfaces;
        bool loopbackService;
        bool proxy;
        std::uint32_t flags;
    };
    using namespace connection;
    // Traced cases: loopback interfaces alone give 0, and a non-loopback interface that is up but
    // not running gives only kConfigured. Up and running adds kLan, or kModem for point-to-point.
    // A loopback service host gives configured LAN even when only lo exists, and a proxy with no
    // interface gives 0.
    const std::vector<Case> cases = {
        {{}, false, false, 0},
        {{{"lo", upRunning | IFF_LOOPBACK}}, false, false, 0},
        {{{"lo", upRunning | IFF_LOOPBACK}, {"eth0", IFF_UP}}, false, false, kConfigured},
        {{{"eth0", upRunning}}, false, false, kConfigured | kLan},
        {{{"eth0", upRunning}}, false, true, kConfigured | kLan | kProxy},
        {{{"ppp0", upRunning | IFF_POINTOPOINT}}, false, false, kConfigured | kModem},
        {{{"lo", upRunning | IFF_LOOPBACK}}, true, false, kConfigured | kLan},
        {{}, false, true, 0},  // a proxy alone connects nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConnectionFlags(c.interfaces, c.loopbackService, c.proxy), c.flags);
    }
}

TEST(ConnectionTypeText, BuildsTheTextFromTheFlags) {
    using namespace connection;
    struct Case {
        bool connected;
        std::uint32_t flags;
        std::string text;
    };
    // When not connected the flags are ignored and the one fixed text comes back. Otherwise each
    // set flag's piece is appended in a fixed order, with no separator added between pieces. The
    // expected texts therefore show exactly the CRLF, comma or lack of space that each piece
    // carries.
    const std::vector<Case> cases = {
        {false, kConfigured | kLan, "You are currently not connected to the internet."},
        {true, kConfigured | kLan,
         "Internet connection is configured.\r\nInternet connection via a LAN."},
        {true, kLan | kProxy,
         "Internet connection via a LAN, and connection is through a proxy server."},
        {true, kModem | kRasInstalled,
         "Internet connection via a ModemRemote Access Services are installed on local system."},
        {true, kOffline | kModemBusy,
         "Internet connection is currently offline.Modem is busy with a non-Internet connection."},
    };
    for (const auto& c : cases) EXPECT_EQ(ConnectionTypeText(c.connected, c.flags), c.text);
}

TEST(ConnectionState, AServiceOnThisMachineCountsAsConnectedThroughTheLan) {
    FakeMessageBox boxes;
    clsHTTPClass client(boxes, nullptr, TestOptions());
    EXPECT_TRUE(client.IsConnected());
    EXPECT_TRUE(client.IsConnected2());
    EXPECT_TRUE(client.IsLanConnection());
    EXPECT_FALSE(client.IsRasInstalled());
    EXPECT_NE(client.ConnectionTypeMsg().find("Internet connection via a LAN"), std::string::npos);
}

// ---- service address ----

TEST(Servis, ReadsHostAndPortAndFallsBackOnNonsense) {
    struct Case {
        std::string text, host;
        int port;
        std::string hostPort;
    };
    // A text that is empty, has an empty host or an unclosed bracket, or has a port that is empty,
    // zero, above 65535 or not all digits falls back to the default host on port 80, not just the
    // default port. IPv6 hosts are bracketed in HostPort, and port 80 is left out of it.
    const std::vector<Case> cases = {
        {"", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
        {"127.0.0.1:8080", "127.0.0.1", 8080, "127.0.0.1:8080"},
        {"localhost", "localhost", 80, "localhost"},
        {"[::1]:99", "::1", 99, "[::1]:99"},
        {"::1", "::1", 80, "[::1]"},
        {"example.org:80", "example.org", 80, "example.org"},
        {"host:", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
        {"host:0", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
        {"host:65536", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
        {"host:8o", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
        {":8080", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
        {"[::1", "www.diyanet.gov.tr", 80, "www.diyanet.gov.tr"},
    };
    for (const auto& c : cases) {
        const Servis s = ParseServis(c.text);
        EXPECT_EQ(s.host, c.host) << c.text;
        EXPECT_EQ(s.port, c.port) << c.text;
        EXPECT_EQ(s.HostPort(), c.hostPort) << c.text;
    }
}

TEST(Servis, LoopbackHosts) {
    for (const char* host : {"127.0.0.1", "127.8.9.10", "::1", "localhost", "LocalHost"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"128.0.0.1", "www.diyanet.gov.tr", "::2", "", "127.0.0.1.example"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

TEST(Servis, TheEnvironmentVariableOverridesTheDefault) {
    ::setenv("MINARESAAT_SERVIS", "127.0.0.1:4321", 1);
    // ServisAdresi reads the environment variable on each call, so the call after unsetenv sees
    // the default again. The variable is removed before the checks so a failed expectation cannot
    // leave it set for later tests.
    const Servis set = ServisAdresi();
    ::unsetenv("MINARESAAT_SERVIS");
    EXPECT_EQ(set.host, "127.0.0.1");
    EXPECT_EQ(set.port, 4321);
    EXPECT_EQ(ServisAdresi().host, "www.diyanet.gov.tr");
    EXPECT_EQ(ServisAdresi().port, 80);
}

// ---- requests against the fake service ----

class HttpAgainstFake : public ::testing::Test {
protected:
    // Each test gets its own fake, message recorder and options, and edits options before building
    // a client from them.
    FakeServis servis;
    FakeMessageBox boxes;
    HttpOptions options = TestOptions();
};

TEST_F(HttpAgainstFake, SendRequest3SendsTheSixLinesInOrderAndTheBody) {
    // Runs once with the fake's cookie and once with an empty one; in both runs the Cookie line is
    // sent and ends with "; ".
    for (const std::string& cookie : {std::string(FakeServis::kDefaultCookie), std::string()}) {
        servis.ClearRequests();
        clsHTTPClass client(boxes, nullptr, options);
        ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
        // The caller form-encodes the body, and SendRequest_3 sends it unchanged, as the body
        // check below shows.
        const std::string body = "ulkeler=" + EncodeURL(ansi("TÜRKİYE"));
        const std::string answer = client.SendRequest_3(cookie, kListPath, body);
        EXPECT_EQ(answer, FakeServis::CityPage(ansi("TÜRKİYE")));
        client.CloseHTTP();

        const auto requests = servis.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const ReceivedRequest& r = requests[0];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, kListPath);
        EXPECT_EQ(r.version, "HTTP/1.1");
        EXPECT_EQ(r.body, "ulkeler=T%DCRK%DDYE");
        // SendRequest_3 writes these six lines itself, in this order, and they close the head.
        // Content-Length 19 is the length of ulkeler=T%DCRK%DDYE (8 + 11), and Host carries the
        // bare host with no port.
        const std::string six =
            "Accept: */*\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            "User-Agent: Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; formsPlayer 1.5; "
            ".NET CLR 1.1.4322; .NET CLR 2.0.50727)\r\n"
            "Host: 127.0.0.1\r\n"
            "Content-Length: 19\r\n"
            "Cookie: " +
            cookie + "; \r\n\r\n";
        ASSERT_GE(r.head.size(), six.size());
        EXPECT_EQ(r.head.substr(r.head.size() - six.size()), six) << r.head;
        // No second copy of any of them from the HTTP layer.
        for (const char* name :
             {"Accept:", "Content-Type:", "User-Agent:", "Host:", "Content-Length:", "Cookie:"}) {
            int seen = 0;
            // rfind(name, 0) == 0 tests whether the line starts with the name; each of the six
            // must appear exactly once.
            for (const std::string& line : r.headerLines) seen += line.rfind(name, 0) == 0;
            EXPECT_EQ(seen, 1) << name << "\n" << r.head;
        }
    }
}

TEST_F(HttpAgainstFake, SendRequest3WithoutAnOpenConnectionSendsNothing) {
    clsHTTPClass client(boxes, nullptr, options);
    // Before OpenHTTP and after CloseHTTP the call returns empty and never reaches the fake, and
    // an empty host makes OpenHTTP fail. None of these paths shows a message box.
    EXPECT_EQ(client.SendRequest_3("A=1", kListPath, "ulkeler=X"), "");
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    client.CloseHTTP();
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(client.SendRequest_3("A=1", kListPath, "ulkeler=X"), "");
    EXPECT_TRUE(servis.Requests().empty());
    EXPECT_FALSE(client.OpenHTTP("", servis.Port(), "", ""));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HttpAgainstFake, SendRequestPutsFieldsIntoTheQueryOrThePostBody) {
    struct Case {
        std::string method;
        bool withField;
        std::string verb, target, body;
        bool contentType;
    };
    // The verb is upper-cased. Fields go into the query string except for POST, where they become
    // the body and a form Content-Type is added. A POST without fields sends no body and no
    // Content-Type, and PUT places fields like GET.
    const std::vector<Case> cases = {
        {"get", true, "GET", "/x?a=1", "", false}, {"GET", false, "GET", "/x", "", false},
        {"post", true, "POST", "/x", "a=1", true}, {"Post", false, "POST", "/x", "", false},
        {"put", true, "PUT", "/x?a=1", "", false},
    };
    for (const auto& c : cases) {
        servis.ClearRequests();
        HTTPClass client(nullptr, options);
        if (c.withField) client.Fields("a", "1");
        ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
        // The fake answers /x with a 404 page, and SendRequest returns that body whatever the
        // status.
        const std::string answer = client.SendRequest("/x", c.method, "", true);
        EXPECT_NE(answer.find("HTTP 404"), std::string::npos)
            << "the body of any status comes back";
        client.CloseHTTP();
        const auto requests = servis.Requests();
        ASSERT_EQ(requests.size(), 1u) << c.method;
        EXPECT_EQ(requests[0].method, c.verb);
        EXPECT_EQ(requests[0].target, c.target) << c.method;
        EXPECT_EQ(requests[0].body, c.body) << c.method;
        EXPECT_EQ(requests[0].HasHeader("Content-Type"), c.contentType) << requests[0].head;
        if (c.contentType) {
            EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
        }
        EXPECT_EQ(requests[0].Header("User-Agent"), "HTTP Client");
    }
}

TEST_F(HttpAgainstFake, MonthRequestTravelsEncodedTwiceAndTheFieldStoreKeepsItsOrder) {
    HTTPClass client(nullptr, options);
    // Values are stored already form-encoded, and the request passes them through the table
    // encoder once more. Each % therefore reaches the wire as %25, as the expected target below
    // spells out.
    client.Fields("sehirler", EncodeURL(ansi("İSTANBUL")));
    client.Fields("R1", "AYLIK");
    client.Fields("ulk", EncodeURL(ansi("TÜRKİYE")));
    client.Fields("buton", "Hesapla");
    client.Fields("R1", "AYLIK");  // a second write keeps the field's place
    // Looking up a name in another case returns the stored, once-encoded value.
    EXPECT_EQ(client.Fields("ULK"), "T%DCRK%DDYE");
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    // The fake builds this month's table, so the page can be compared with MonthPage for the same
    // arguments.
    servis.SetMonth(2009, 12);
    const std::string page = client.SendRequest(kMonthPath, "GET", "", true);
    client.CloseHTTP();
    const auto requests = servis.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, std::string(kMonthPath) +
                                      "?sehirler=%25DDSTANBUL&R1=AYLIK&ulk=T%25DCRK%25DDYE"
                                      "&buton=Hesapla");
    EXPECT_EQ(page, FakeServis::MonthPage(ansi("İSTANBUL"), ansi("TÜRKİYE"), 2009, 12));
}

TEST_F(HttpAgainstFake, TransferEncodingsAreUndoneBeforeTheCallerSeesTheBody) {
    // All four mixes of chunked and gzip transfer must give the same decoded page from both
    // clients, and every request must offer gzip in Accept-Encoding.
    for (const bool chunked : {false, true}) {
        for (const bool gzip : {false, true}) {
            servis.ClearRequests();
            servis.SetChunked(chunked);
            servis.SetGzip(gzip);
            clsHTTPClass client(boxes, nullptr, options);
            EXPECT_EQ(client.SendRequest_2(Url(servis, kListPath)), FakeServis::CountryPage())
                << "chunked " << chunked << " gzip " << gzip;
            HTTPClass older(nullptr, options);
            ASSERT_TRUE(older.OpenHTTP(servis.Host(), servis.Port(), "", ""));
            EXPECT_EQ(older.SendRequest(kListPath, "GET", "", true), FakeServis::CountryPage());
            for (const ReceivedRequest& r : servis.Requests()) {
                EXPECT_NE(r.Header("Accept-Encoding").find("gzip"), std::string::npos);
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HttpAgainstFake, EveryByteOfTheAnswerArrivesUnchanged) {
    // Three rounds of all 256 byte values, NUL included, check that no layer stops at a zero byte
    // or alters high bytes. The filter makes the fake serve this string in place of its page.
    std::string all;
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    }
    servis.SetPageFilter([&all](std::string_view, std::string) { return all; });
    for (const bool gzip : {false, true}) {
        servis.SetGzip(gzip);
        clsHTTPClass client(boxes, nullptr, options);
        EXPECT_EQ(client.SendRequest_2(Url(servis, kListPath)), all);
        ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
        EXPECT_EQ(client.SendRequest_3("", kListPath, "ulkeler=X"), all);
    }
}

TEST_F(HttpAgainstFake, SendRequest2OldKeepsOnlyTheFirst1024Bytes) {
    // SendRequest_2_old returns at most the first 1024 bytes and a shorter page whole. It gives
    // empty when the fake closes without answering, and shows no message box in any of these
    // cases.
    clsHTTPClass client(boxes, nullptr, options);
    const std::string page = FakeServis::CountryPage();
    ASSERT_GT(page.size(), 1024u);
    EXPECT_EQ(client.SendRequest_2_old(Url(servis, kListPath)), page.substr(0, 1024));
    servis.SetPageFilter([](std::string_view, std::string) { return std::string("short"); });
    EXPECT_EQ(client.SendRequest_2_old(Url(servis, kListPath)), "short");
    servis.SetFault(Fault::CloseWithoutAnswer);
    EXPECT_EQ(client.SendRequest_2_old(Url(servis, kListPath)), "");
    EXPECT_TRUE(boxes.shown.empty()) << "this GET shows no message";
}

// One injected way for a request to end, and the text the clients must report for it. That text is
// the box SendRequest_2 shows and also InternetErrorText of HTTPClass::LastError.
struct FailureCase {
    const char* name;
    Fault fault;
    bool refuse;
    bool chunked;
    bool gzip;
    std::string text;  // "" : no message, an empty answer
};

// Test lists show the case's name instead of its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with a FailureCase parameter so that each ending runs against its own fake.
class HttpFailures : public HttpAgainstFake, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailures, EndAsAnEmptyAnswerWithTheNearestText) {
    const FailureCase& c = GetParam();
    // Half a second in all keeps the stall cases short, while the 2 s connect limit from
    // TestOptions stays as it is.
    options.totalTimeout = std::chrono::milliseconds(500);
    servis.SetFault(c.fault);
    servis.SetChunked(c.chunked);
    servis.SetGzip(c.gzip);
    if (c.refuse) servis.RefuseConnections();

    std::vector<bool> pointer;
    // Records each busy-pointer switch; a failing SendRequest_2 must still turn it on once and off
    // once.
    options.busyPointer = [&pointer](bool on) { pointer.push_back(on); };
    clsHTTPClass client(boxes, nullptr, options);
    // SendRequest_2 shows at most one box, with its own title and the error text. An empty body
    // counts as an ending without a message.
    EXPECT_EQ(client.SendRequest_2(Url(servis, kListPath)), "");
    if (c.text.empty()) {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, c.text);
        EXPECT_EQ(boxes.shown[0].title, "OpenUrl hata verdi!");
    }
    EXPECT_EQ(pointer, (std::vector<bool>{true, false}));

    // The same ends reach the other requests as an empty answer, without a message.
    HTTPClass older(nullptr, options);
    // HTTPClass reports the same ending only through LastError, and SendRequest_3 adds no second
    // box, so the count stays at one or zero.
    ASSERT_TRUE(older.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    EXPECT_EQ(older.SendRequest(kListPath, "GET", "", true), "");
    EXPECT_EQ(InternetErrorText(older.LastError()), c.text);
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    EXPECT_EQ(client.SendRequest_3("", kListPath, "ulkeler=X"), "");
    EXPECT_LE(boxes.shown.size(), 1u);
    if (c.refuse) servis.AcceptConnections();
}

// Shared by the three too-large cases: going over the size limit ends the transfer as cancelled,
// whether the body is plain, chunked or chunked and compressed.
const std::string kCancelled =
    "The operation was canceled, usually because the handle on which the request  was operating "
    "was closed before the operation completed.";

// Refusal maps to the connect-failed text, a close without answer to the terminated text, and
// stalls before or during the body to the time-out. The name lambda turns each case's name into
// the test suffix.
INSTANTIATE_TEST_SUITE_P(
    Ends, HttpFailures,
    ::testing::Values(
        FailureCase{"refused", Fault::None, true, false, false,
                    "The attempt to connect to the server failed."},
        FailureCase{"closed", Fault::CloseWithoutAnswer, false, false, false,
                    "The connection with the server has been terminated."},
        FailureCase{"emptyBody", Fault::EmptyBody, false, false, false, ""},
        FailureCase{"stall", Fault::StallBeforeAnswer, false, false, false,
                    "The request has timed out."},
        FailureCase{"stallMidBody", Fault::StallMidBody, false, true, false,
                    "The request has timed out."},
        FailureCase{"tooLarge", Fault::TooLarge, false, false, false, kCancelled},
        FailureCase{"tooLargeChunked", Fault::TooLarge, false, true, false, kCancelled},
        FailureCase{"tooLargeCompressed", Fault::TooLarge, false, true, true, kCancelled}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// SendRequest_2 works from the URL without an open connection, and it leaves the instance closed
// afterwards even when OpenHTTP had opened it.
TEST_F(HttpAgainstFake, SendRequest2ClosesWhateverConnectionTheInstanceHeld) {
    clsHTTPClass client(boxes, nullptr, options);
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    EXPECT_FALSE(client.SendRequest_2(Url(servis, kListPath)).empty());
    EXPECT_FALSE(client.IsOpen());
}

TEST_F(HttpAgainstFake, GetCookieSendsAHeadAndCutsTheCookie) {
    std::vector<bool> pointer;
    // Each GetCookie call switches the busy pointer on and then off, so two calls leave four
    // entries.
    options.busyPointer = [&pointer](bool on) { pointer.push_back(on); };
    clsHTTPClass client(boxes, nullptr, options);
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    // GetCookie sends an empty HEAD to the cookie path with its own User-Agent and cuts the
    // Set-Cookie value. When the fake sets no cookie it returns empty without a message.
    EXPECT_EQ(client.GetCookie(), FakeServis::kDefaultCookie);
    servis.SetCookie("");
    EXPECT_EQ(client.GetCookie(), "");
    client.CloseHTTP();
    const auto requests = servis.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[0].target, FakeServis::kCookiePath);
    EXPECT_EQ(requests[0].Header("User-Agent"),
              "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 1.1.4322)");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(pointer, (std::vector<bool>{true, false, true, false}));
}

// After a redirect, or after an interim "100 Continue", the headers read are the final
// answer's: the cookie is the page's, not the one the first answer set.
TEST_F(HttpAgainstFake, TheFinalAnswersHeadersCount) {
    struct Case {
        const char* name;
        bool redirect, interim;
        std::size_t requests;
    };
    // requests is how many the fake logs for one GetCookie: a redirect adds a second request, and
    // an interim 100 Continue stays within the same request.
    const std::vector<Case> cases = {
        {"redirect", true, false, 2},
        {"100 Continue", false, true, 1},
        {"both", true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fake's default settings and an empty request log.
        servis.Reset();
        servis.ClearRequests();
        servis.SetRedirect(c.redirect);
        servis.SetInterimContinue(c.interim);
        clsHTTPClass client(boxes, nullptr, options);
        ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
        EXPECT_EQ(client.GetCookie(), FakeServis::kDefaultCookie);
        const auto requests = servis.Requests();
        ASSERT_EQ(requests.size(), c.requests);
        EXPECT_EQ(requests.back().method, "HEAD");
        // the page behind the redirect arrives whole
        EXPECT_EQ(client.SendRequest_2(Url(servis, kListPath)), FakeServis::CountryPage());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Every test shortens the time-outs; a request with the program's own options waits 15 s for a
// connection and 60 s in all (read from the exchange, not waited for).
TEST_F(HttpAgainstFake, ARequestWithTheDefaultOptionsHasTheProgramsLimits) {
    // With default HttpOptions, LastLimits reports 15000 ms to connect, 60000 ms in all and a 16
    // MiB size cap. Passing the test options changes only the two time limits.
    std::unique_ptr<HttpSession> session = HttpSession::Open();
    ASSERT_TRUE(session);
    HttpRequest request;
    request.url = Url(servis, kListPath);
    const HttpAnswer answer = session->Perform(request, HttpOptions{}, nullptr);
    EXPECT_TRUE(answer.completed);
    EXPECT_EQ(session->LastLimits(), (TransferLimits{15000, 60000, 16 * 1024 * 1024}));
    session->Perform(request, options, nullptr);
    EXPECT_EQ(session->LastLimits(), (TransferLimits{2000, 5000, 16 * 1024 * 1024}));
}

TEST_F(HttpAgainstFake, GetCookieTellsTheUserWhenTheRequestCannotBeSent) {
    clsHTTPClass client(boxes, nullptr, options);
    // A closed client returns empty without a box. Once it is open, a refused connection shows the
    // check-your-connection prompt under the program's title.
    EXPECT_EQ(client.GetCookie(), "") << "not open: nothing sent, nothing shown";
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    servis.RefuseConnections();
    EXPECT_EQ(client.GetCookie(), "");
    servis.AcceptConnections();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Internet baglantinizi kontrol edip tekrar deneyiniz. ");
    EXPECT_EQ(boxes.shown[0].title, "MinareSaat");
}

TEST_F(HttpAgainstFake, ASlowAnswerKeepsTheEventsRunning) {
    // The fake waits one second before answering, so the pump runs for the whole wait; ten calls
    // is half the expected count, leaving margin for a slow machine.
    servis.SetDelay(std::chrono::milliseconds(1000));
    CountingPump pump;
    clsHTTPClass client(boxes, &pump, options);
    EXPECT_EQ(client.SendRequest_2(Url(servis, kListPath)), FakeServis::CountryPage());
    // A wait of 50 ms at most between two calls gives about twenty in a second.
    EXPECT_GE(pump.calls, 10);

    CountingPump older;
    // HTTPClass must keep the pump running while it waits too, checked here on the month page.
    HTTPClass month(&older, options);
    ASSERT_TRUE(month.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    EXPECT_FALSE(month.SendRequest(kMonthPath, "GET", "", true).empty());
    EXPECT_GE(older.calls, 10);
}

TEST_F(HttpAgainstFake, ARequestStartedFromThePumpWhileOneRunsFailsAtOnce) {
    servis.SetDelay(std::chrono::milliseconds(200));
    CountingPump pump;
    HTTPClass client(&pump, options);
    std::string nested = "unset";
    int nestedError = 0;
    // The first time the pump runs, the outer request is still waiting on the delayed answer, and
    // this callback starts a second request on the same client. The "unset" guard limits it to one
    // attempt.
    pump.during = [&] {
        if (nested != "unset") return;
        nested = client.SendRequest(kListPath, "GET", "", true);
        nestedError = client.LastError();
    };
    ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
    EXPECT_EQ(client.SendRequest(kListPath, "GET", "", true), FakeServis::CountryPage());
    // The nested call fails at once with the requests-pending code and never reaches the fake,
    // which logs only the outer request; the outer request still completes.
    EXPECT_EQ(nested, "");
    EXPECT_EQ(InternetErrorText(nestedError),
              "The required operation could not be completed because one or more requests are "
              "pending.");
    EXPECT_EQ(servis.Requests().size(), 1u);
}

// ---- the fake service's pages ----

// The list cuts of the country and city dialog, as that dialog makes them, to check that the
// fake's pages hold the markers at the offsets the dialog relies on.
std::vector<std::string> CountriesOf(const std::string& page) {
    // The block starts 13 bytes after z-index:0 and stops 16 bytes before /SELECT. Each name is
    // the text between a > and the next <. After a name the loop skips the closing tag's > and
    // then the next tag's > to reach the following option text.
    const std::size_t p1 = page.find("z-index:0");
    const std::size_t p2 = page.find("/SELECT", p1);
    const std::string block = page.substr(p1 + 13, p2 - p1 - 16);
    std::vector<std::string> names;
    std::size_t a = block.find('>');
    while (a != std::string::npos) {
        const std::size_t b = block.find('<', a);
        if (b == std::string::npos) break;
        names.push_back(block.substr(a + 1, b - a - 1));
        const std::size_t c = block.find('>', b);
        if (c == std::string::npos) break;
        a = block.find('>', c + 1);
    }
    return names;
}

// The city block starts 15 bytes after its marker and ends 18 bytes before /SELECT. A < is
// appended so the last name is terminated. After each name the search resumes at the <, and the
// next name is the text following the first > after it.
std::vector<std::string> CitiesOf(const std::string& page) {
    const std::size_t p1 = page.find(ansi("Şehir Seç"));
    const std::size_t p2 = page.find("/SELECT", p1);
    const std::string block = page.substr(p1 + 15, p2 - p1 - 18) + "<";
    std::vector<std::string> names;
    std::size_t a = block.find('>');
    while (a != std::string::npos) {
        const std::size_t b = block.find('<', a);
        if (b == std::string::npos) break;
        names.push_back(block.substr(a + 1, b - a - 1));
        a = block.find('>', b);
    }
    return names;
}

TEST(FakeServisPages, ListsSitWhereTheDialogCutsThem) {
    const auto& countries = FakeServis::Countries();
    // The dialog cuts must give back exactly the fake's lists. The country with a trailing blank
    // has a single city, its name without the blank, and an unknown country has no cities.
    EXPECT_EQ(CountriesOf(FakeServis::CountryPage()), countries);
    EXPECT_EQ(countries.at(105), ansi("TÜRKİYE"));
    const auto cities = FakeServis::Cities(ansi("TÜRKİYE"));
    EXPECT_EQ(cities.size(), 81u);
    EXPECT_EQ(cities.at(40), ansi("İSTANBUL"));
    for (const std::string& country :
         {ansi("TÜRKİYE"), ansi("ALMANYA"), ansi("KIBRIS "), ansi("ZAMBİYA")}) {
        EXPECT_EQ(CitiesOf(FakeServis::CityPage(country)), FakeServis::Cities(country));
    }
    EXPECT_EQ(FakeServis::Cities(ansi("KIBRIS ")), std::vector<std::string>{ansi("KIBRIS")});
    EXPECT_TRUE(FakeServis::Cities("NOWHERE").empty());
}

TEST(FakeServisPages, TheTimesTableConvertsToDayLinesAfterTheDroppedHeading) {
    // The table from <Table  border to </Table> after the VAKİT heading converts through
    // HTML2Text. Its first 81 characters are the dropped heading, and the rest must equal
    // MonthBody, checked for a leap February and for another month.
    for (const auto& [year, month] : {std::pair{2009, 12}, std::pair{2024, 2}}) {
        const std::string page =
            FakeServis::MonthPage(ansi("İSTANBUL"), ansi("TÜRKİYE"), year, month);
        const std::size_t p1 = page.find(ansi("    VAKİT"));
        ASSERT_NE(p1, std::string::npos);
        const std::size_t p2 = page.find("<Table  border", p1);
        ASSERT_NE(p2, std::string::npos);
        const std::size_t p3 = page.find("</Table>", p2);
        ASSERT_NE(p3, std::string::npos);
        // + 8 keeps the closing </Table> tag, whose length is 8.
        const std::string table = page.substr(p2, p3 - p2 + 8);
        const std::string text = HTML2Text("<HTML><BODY>" + table + "</BODY></HTML>");
        ASSERT_GT(text.size(), 81u);
        EXPECT_EQ(text.substr(81), FakeServis::MonthBody(ansi("İSTANBUL"), year, month));
    }
    const std::string leap = FakeServis::MonthBody("X", 2024, 2);
    // The last day line is 67 bytes starting with CRLF, so it begins 67 bytes before the end.
    // February of a year that is not leap has no 29th line.
    EXPECT_EQ(leap.rfind("\r\n29.02.2024\xA0   "), leap.size() - 67);  // the last of 29 lines
    EXPECT_EQ(FakeServis::MonthBody("X", 2023, 2).find("29.02"), std::string::npos);
}

TEST(FakeServisPages, DroppedMarkersAreMissingAfterTheirAnchor) {
    struct Case {
        std::optional<Marker> marker;
        bool lowerCaseTable;
        bool cityPage;
        std::string path, anchor, missing;
    };
    const std::string vakit = ansi("    VAKİT");
    // Each dropped marker leaves the page served but missing that marker after its anchor, the
    // earlier marker the page is searched from. The last case keeps every marker but lower-cases
    // the table tag, so an exact search for <Table  border finds nothing.
    const std::vector<Case> cases = {
        {Marker::CountryZIndex, false, false, kListPath, "", "z-index:0"},
        {Marker::CountrySelectEnd, false, false, kListPath, "z-index:0", "/SELECT"},
        {Marker::CitySec, false, true, kListPath, "", ansi("Şehir Seç")},
        {Marker::CitySelectEnd, false, true, kListPath, ansi("Şehir Seç"), "/SELECT"},
        {Marker::MonthVakit, false, false, kMonthPath, "", vakit},
        {Marker::MonthTable, false, false, kMonthPath, vakit, "<Table  border"},
        {Marker::MonthTableEnd, false, false, kMonthPath, vakit, "</Table>"},
        {std::nullopt, true, false, kMonthPath, vakit, "<Table  border"},
    };
    FakeServis servis;
    FakeMessageBox boxes;
    for (const auto& c : cases) {
        servis.Reset();
        if (c.marker) servis.DropMarker(*c.marker);
        servis.SetLowerCaseTable(c.lowerCaseTable);
        HTTPClass client(nullptr, TestOptions());
        // The city page needs ulkeler in a POST and the month page needs sehirler; the other
        // requests are plain GETs.
        if (c.cityPage) client.Fields("ulkeler", ansi("TÜRKİYE"));
        if (c.path == kMonthPath) client.Fields("sehirler", EncodeURL(ansi("İSTANBUL")));
        ASSERT_TRUE(client.OpenHTTP(servis.Host(), servis.Port(), "", ""));
        const std::string page = client.SendRequest(c.path, c.cityPage ? "POST" : "GET", "", true);
        ASSERT_FALSE(page.empty());
        // An empty anchor makes the search start at the page's beginning.
        const std::size_t anchor = c.anchor.empty() ? 0 : page.find(c.anchor);
        ASSERT_NE(anchor, std::string::npos) << Cp1254ToUtf8(c.anchor);
        EXPECT_EQ(page.find(c.missing, anchor), std::string::npos) << Cp1254ToUtf8(c.missing);
        if (c.lowerCaseTable) {
            EXPECT_NE(page.find("<table  border", anchor), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace ms
