#include "support/FakeServis.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <stdexcept>

#include "data/Windows1254.h"

namespace ms::test {
namespace {

constexpr std::size_t kMaxHead = 64 * 1024;
constexpr std::size_t kMaxBody = 1024 * 1024;
constexpr std::size_t kTooLarge = 17u * 1024u * 1024u;
constexpr auto kReadTimeout = std::chrono::seconds(5);

struct PageOptions {
    std::set<Marker> dropped;
    bool lowerCaseTable = false;
    bool Drops(Marker m) const { return dropped.count(m) != 0; }
};

// Pages are written here in UTF-8 with LF line ends; the service sends Windows-1254 with CR LF.
std::string Page(std::string_view utf8) {
    std::string crlf;
    for (char c : utf8) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return ansi(crlf);
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Form decoding: "+" is a blank, "%XX" a byte.
std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::map<std::string, std::string> FormFields(std::string_view text) {
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const auto amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        const auto eq = pair.find('=');
        if (eq != std::string_view::npos) {
            fields.emplace(FormDecode(pair.substr(0, eq)), FormDecode(pair.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return fields;
}

bool LooksEncoded(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '%' && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) return true;
    }
    return false;
}

bool EqualsAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string Gzip(std::string_view data) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
    return out;
}

std::string Chunked(std::string_view data) {
    constexpr std::size_t kChunk = 1000;
    std::string out;
    for (std::size_t at = 0; at < data.size(); at += kChunk) {
        const std::string_view piece = data.substr(at, kChunk);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size;
        out += piece;
        out += "\r\n";
    }
    out += "0\r\n\r\n";
    return out;
}

bool SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void CurrentMonth(int& year, int& month) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
}

// ---- the pages ----

const char* const kHead = R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=windows-1254">
<meta http-equiv="Content-Language" content="tr">
<title>Namaz Vakitleri</title>
<!-- Vakit hesaplama sayfası: ülke ve şehir seçimi -->
<script language="JavaScript" type="text/javascript">
<!--
function gonder(f) {
  if (f.ulkeler.selectedIndex < 0 || f.ulkeler.length == 0) { return false; }
  f.submit();
  return true;
}
//-->
</script>
<style type="text/css">
td { font-family: Verdana, Tahoma; font-size: 8pt; }
</style>
</head>
<body bgcolor="#FFFFFF" topmargin="0" leftmargin="0">
<Table  border="0" width="100%" cellspacing="0" cellpadding="0">
<tr><td><img src="../images/diyanet_logo.gif" width="300" height="60" alt="Diyanet İşleri Başkanlığı"></td></tr>
</Table>
)";

const char* const kFoot =
    R"(<p align="center"><font size="1">&copy; T.C. Diyanet İşleri Başkanlığı - Tüm hakları saklıdır.</font></p>
<script language="JavaScript">document.write("<!-- " + document.referrer + " -->");</script>
</body>
</html>
)";

std::string CountrySelect(std::string_view selected, const PageOptions& options) {
    std::string html = ansi(
        "<form name=\"form1\" method=\"POST\" action=\"vakithes_minaresaat.asp\">\r\n"
        "<p><font face=\"Verdana\" size=\"2\"><b>Ülke:</b></font>&nbsp;\r\n");
    html += "<select size=\"1\" name=\"ulkeler\" onchange=\"gonder(this.form)\" ";
    html += "style=\"position: absolute; left: 80px; top: 70px; ";
    html += options.Drops(Marker::CountryZIndex) ? "\">\r\n" : "z-index:0\">\r\n";
    for (const std::string& name : FakeServis::Countries()) {
        html += "<OPTION ";
        if (Trim(name) == Trim(selected)) html += "selected ";
        html += "value=\"" + Trim(name) + "\">" + name + "</OPTION>\r\n";
    }
    if (!options.Drops(Marker::CountrySelectEnd)) html += "</SELECT>";
    html += "</p>\r\n";
    return html;
}

std::string CountryPageWith(const PageOptions& options) {
    std::string html = Page(kHead);
    html += CountrySelect(ansi("TÜRKİYE"), options);
    html += Page(R"(<p><input type="submit" value="Şehirleri Getir" name="B1"></p>
</form>
)");
    html += Page(kFoot);
    return html;
}

std::string CityPageWith(std::string_view country, const PageOptions& options) {
    std::string html = Page(kHead);
    html += CountrySelect(country, options);
    html += Page(R"(<p><font face="Verdana" size="2"><b>Şehir:</b></font>&nbsp;
<select size="1" name="sehirler" style="position: absolute; left: 80px; top: 100px; z-index:1">
)");
    // The cities stand on one line, each name right before the next tag; the service's page
    // was written so, and the list parser takes the text between a tag's end and the next "<".
    html += "<OPTION value=\"0\" selected>";
    html += options.Drops(Marker::CitySec) ? ansi("Seçiniz") : ansi("Şehir Seçiniz");
    for (const std::string& city : FakeServis::Cities(country)) {
        html += "<OPTION value=\"" + city + "\">" + city;
    }
    html += "\r\n";
    if (!options.Drops(Marker::CitySelectEnd)) html += "</SELECT>";
    html += Page(R"(</p>
<p><input type="radio" value="AYLIK" checked name="R1">Aylık
<input type="radio" value="HAFTALIK" name="R1">Haftalık
<input type="submit" value="Hesapla" name="buton"></p>
</form>
)");
    html += Page(kFoot);
    return html;
}

std::string DayRow(std::string_view city, int year, int month, int day) {
    char date[48];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
    std::string row = "<tr>\r\n<td align=\"center\" bgcolor=\"#F0F0F0\">";
    row += date;
    row += "&nbsp;</td>\r\n";
    for (const std::string& time : FakeServis::DayTimes(city, year, month, day)) {
        row += "<td align=\"center\">" + time + "&nbsp;</td>\r\n";
    }
    row += "</tr>\r\n";
    return row;
}

std::string MonthPageWith(std::string_view city, std::string_view country, int year, int month,
                          const PageOptions& options) {
    std::string html = Page(kHead);
    html += Page(R"(<!-- aylık vakitler -->
<p align="center"><font face="Tahoma" size="2" color="#800000"><b>)");
    html += city;
    html += " (";
    html += country;
    html += options.Drops(Marker::MonthVakit) ? ansi(") İÇİN AYLIK NAMAZ VAKİTLERİ")
                                              : ansi(") İÇİN AYLIK NAMAZ    VAKİTLERİ");
    html += "</b></font></p>\r\n";
    std::string open = options.lowerCaseTable ? "<table" : "<Table";
    open += options.Drops(Marker::MonthTable) ? " border" : "  border";
    html += open + "=\"1\" width=\"520\" cellspacing=\"0\" cellpadding=\"2\" ";
    html += "bordercolor=\"#C0C0C0\" style=\"border-collapse: collapse\">\r\n";
    // The heading rows convert to exactly 81 characters, which the download drops.
    html += Page(R"(<tr>
<td colspan="7" align="center"><b>Aylık Namaz Vakitleri</b>&nbsp;</td>
</tr>
<tr>
<td align="center"><b>Tarih</b></td>
<td align="center"><b>İmsak</b></td>
<td align="center"><b>Güneş</b></td>
<td align="center"><b>Öğle</b></td>
<td align="center"><b>İkindi</b></td>
<td align="center"><b>Akşam</b></td>
<td align="center"><b>Yatsı</b></td>
</tr>
)");
    const int days = FakeServis::DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) html += DayRow(city, year, month, day);
    const bool lower = options.lowerCaseTable || options.Drops(Marker::MonthTableEnd);
    html += lower ? "</table>\r\n" : "</Table>\r\n";
    html +=
        Page(R"(<p><font size="1">Vakitler Diyanet İşleri Başkanlığınca hesaplanmıştır.</font></p>
)");
    html += Page(kFoot);
    return html;
}

std::string ErrorPage(int status) {
    return Page("<html><head><title>Hata</title></head>\n<body><h1>HTTP " + std::to_string(status) +
                "</h1>\n<p>Sayfa bulunamadı.</p></body></html>\n");
}

}  // namespace

// ---- ReceivedRequest ----

std::string ReceivedRequest::Header(std::string_view name) const {
    for (const std::string& line : headerLines) {
        const auto colon = line.find(':');
        if (colon == std::string::npos ||
            !EqualsAscii(std::string_view(line).substr(0, colon), name)) {
            continue;
        }
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        return first == std::string::npos ? std::string() : value.substr(first);
    }
    return {};
}

bool ReceivedRequest::HasHeader(std::string_view name) const {
    for (const std::string& line : headerLines) {
        const auto colon = line.find(':');
        if (colon != std::string::npos &&
            EqualsAscii(std::string_view(line).substr(0, colon), name)) {
            return true;
        }
    }
    return false;
}

// ---- data ----

const std::vector<std::string>& FakeServis::Countries() {
    static const std::vector<std::string> countries = [] {
        const char* const names[] = {
            "ABD",
            "AFGANİSTAN",
            "ALMANYA",
            "ANGOLA",
            "ARJANTİN",
            "ARNAVUTLUK",
            "AVUSTRALYA",
            "AVUSTURYA",
            "AZERBAYCAN",
            "BAHREYN",
            "BANGLADEŞ",
            "BELÇİKA",
            "BENİN",
            "BEYAZ RUSYA",
            "BİRLEŞİK ARAP EMİRLİKLERİ",
            "BOLİVYA",
            "BOSNA HERSEK",
            "BREZİLYA",
            "BULGARİSTAN",
            "CEZAYİR",
            "ÇAD",
            "ÇEK CUMHURİYETİ",
            "ÇİN",
            "DANİMARKA",
            "ENDONEZYA",
            "ERMENİSTAN",
            "ESTONYA",
            "ETİYOPYA",
            "FAS",
            "FİLDİŞİ SAHİLİ",
            "FİLİPİNLER",
            "FİLİSTİN",
            "FİNLANDİYA",
            "FRANSA",
            "GABON",
            "GANA",
            "GİNE",
            "GÜNEY AFRİKA",
            "GÜNEY KORE",
            "GÜRCİSTAN",
            "HIRVATİSTAN",
            "HİNDİSTAN",
            "HOLLANDA",
            "IRAK",
            "İNGİLTERE",
            "İRAN",
            "İRLANDA",
            "İSPANYA",
            "İSRAİL",
            "İSVEÇ",
            "İSVİÇRE",
            "İTALYA",
            "İZLANDA",
            "JAPONYA",
            "KAMBOÇYA",
            "KAMERUN",
            "KANADA",
            "KARADAĞ",
            "KATAR",
            "KAZAKİSTAN",
            "KENYA",
            "KIBRIS ",
            "KIRGIZİSTAN",
            "KOLOMBİYA",
            "KOSOVA",
            "KUVEYT",
            "KUZEY KIBRIS TÜRK CUMHURİYETİ",
            "LETONYA",
            "LİBERYA",
            "LİBYA",
            "LİTVANYA",
            "LÜBNAN",
            "LÜKSEMBURG",
            "MACARİSTAN",
            "MAKEDONYA",
            "MALEZYA",
            "MALİ",
            "MALTA",
            "MISIR",
            "MOLDOVA",
            "MORİTANYA",
            "NİJER",
            "NİJERYA",
            "NORVEÇ",
            "ÖZBEKİSTAN",
            "PAKİSTAN",
            "POLONYA",
            "PORTEKİZ",
            "ROMANYA",
            "RUSYA",
            "SENEGAL",
            "SIRBİSTAN",
            "SİNGAPUR",
            "SLOVAKYA",
            "SLOVENYA",
            "SOMALİ",
            "SUDAN",
            "SURİYE",
            "SUUDİ ARABİSTAN",
            "ŞİLİ",
            "TACİKİSTAN",
            "TANZANYA",
            "TAYLAND",
            "TAYVAN",
            "TUNUS",
            "TÜRKİYE",
            "TÜRKMENİSTAN",
            "UGANDA",
            "UKRAYNA",
            "UMMAN",
            "ÜRDÜN",
            "VENEZUELA",
            "YEMEN",
            "YENİ ZELANDA",
            "YUNANİSTAN",
            "ZAMBİYA",
        };
        std::vector<std::string> list;
        for (const char* name : names) list.push_back(ansi(name));
        return list;
    }();
    return countries;
}

std::vector<std::string> FakeServis::Cities(std::string_view country) {
    static const std::map<std::string, std::vector<std::string>> lists = [] {
        const std::map<std::string, std::vector<const char*>> utf8 = {
            {"TÜRKİYE",
             {"ADANA",         "ADIYAMAN",   "AFYON",     "AĞRI",      "AKSARAY",   "AMASYA",
              "ANKARA",        "ANTALYA",    "ARDAHAN",   "ARTVİN",    "AYDIN",     "BALIKESİR",
              "BARTIN",        "BATMAN",     "BAYBURT",   "BİLECİK",   "BİNGÖL",    "BİTLİS",
              "BOLU",          "BURDUR",     "BURSA",     "ÇANAKKALE", "ÇANKIRI",   "ÇORUM",
              "DENİZLİ",       "DİYARBAKIR", "DÜZCE",     "EDİRNE",    "ELAZIĞ",    "ERZİNCAN",
              "ERZURUM",       "ESKİŞEHİR",  "GAZİANTEP", "GİRESUN",   "GÜMÜŞHANE", "HAKKARİ",
              "HATAY",         "IĞDIR",      "ISPARTA",   "İÇEL",      "İSTANBUL",  "İZMİR",
              "KAHRAMANMARAŞ", "KARABÜK",    "KARAMAN",   "KARS",      "KASTAMONU", "KAYSERİ",
              "KIRIKKALE",     "KIRKLARELİ", "KIRŞEHİR",  "KİLİS",     "KOCAELİ",   "KONYA",
              "KÜTAHYA",       "MALATYA",    "MANİSA",    "MARDİN",    "MUĞLA",     "MUŞ",
              "NEVŞEHİR",      "NİĞDE",      "ORDU",      "OSMANİYE",  "RİZE",      "SAKARYA",
              "SAMSUN",        "SİİRT",      "SİNOP",     "SİVAS",     "ŞANLIURFA", "ŞIRNAK",
              "TEKİRDAĞ",      "TOKAT",      "TRABZON",   "TUNCELİ",   "UŞAK",      "VAN",
              "YALOVA",        "YOZGAT",     "ZONGULDAK"}},
            {"ALMANYA",
             {"AACHEN", "AUGSBURG", "BERLİN", "BIELEFELD", "BONN", "BREMEN", "DORTMUND", "DUİSBURG",
              "DÜSSELDORF", "ESSEN", "FRANKFURT", "HAMBURG", "HANNOVER", "KARLSRUHE", "KÖLN",
              "MANNHEİM", "MÜNİH", "NÜRNBERG", "STUTTGART"}},
            {"ABD", {"CHİCAGO", "HOUSTON", "LOS ANGELES", "NEW YORK", "WASHİNGTON"}},
            {"HOLLANDA", {"AMSTERDAM", "DEN HAAG", "ROTTERDAM", "UTRECHT"}},
            {"FRANSA", {"LYON", "MARSİLYA", "PARİS", "STRAZBURG"}},
            {"AZERBAYCAN", {"BAKÜ", "GENCE", "NAHÇIVAN"}},
            {"KUZEY KIBRIS TÜRK CUMHURİYETİ",
             {"GAZİMAĞUSA", "GİRNE", "GÜZELYURT", "LEFKE", "LEFKOŞA"}},
        };
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& [country, cities] : utf8) {
            auto& list = out[ansi(country)];
            for (const char* city : cities) list.push_back(ansi(city));
        }
        return out;
    }();
    const std::string name = Trim(country);
    if (const auto it = lists.find(name); it != lists.end()) return it->second;
    for (const std::string& known : Countries()) {
        if (Trim(known) == name) return {name};
    }
    return {};
}

int FakeServis::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[(month - 1) % 12];
}

std::array<std::string, 6> FakeServis::DayTimes(std::string_view city, int year, int month,
                                                int day) {
    // Rough times of a city near 41° north: the day's length swings with the season, noon
    // wobbles a little, and each city is shifted by a few minutes of its own.
    int dayOfYear = day;
    for (int m = 1; m < month; ++m) dayOfYear += DaysInMonth(year, m);
    constexpr double kPi = 3.14159265358979323846;
    const double season = std::cos(2 * kPi * (dayOfYear - 172) / 365.0);
    const double wobble = std::sin(2 * kPi * (dayOfYear - 80) / 365.0);
    unsigned hash = 0;
    for (unsigned char c : city) hash = hash * 31 + c;
    const int shift = static_cast<int>(hash % 31) - 15;
    const double minutes[6] = {
        300 - 100 * season, 400 - 75 * season,   760 + 25 * season + 8 * wobble,
        960 + 75 * season,  1120 + 115 * season, 1210 + 130 * season};
    std::array<std::string, 6> times;
    for (int k = 0; k < 6; ++k) {
        const int m = static_cast<int>(std::lround(minutes[k])) + shift;
        char text[32];
        std::snprintf(text, sizeof text, "%02d %02d", m / 60, m % 60);
        times[static_cast<std::size_t>(k)] = text;
    }
    return times;
}

std::string FakeServis::CountryPage() { return CountryPageWith({}); }

std::string FakeServis::CityPage(std::string_view country) { return CityPageWith(country, {}); }

std::string FakeServis::MonthPage(std::string_view city, std::string_view country, int year,
                                  int month) {
    return MonthPageWith(city, country, year, month, {});
}

std::string FakeServis::MonthBody(std::string_view city, int year, int month) {
    std::string body;
    const int days = DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        char date[48];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
        if (day > 1) body += "\r\n";
        body += date;
        body += '\xA0';
        for (const std::string& time : DayTimes(city, year, month, day)) {
            body += "   " + time + '\xA0';
        }
    }
    return body;
}

// ---- the server ----

struct FakeServis::Answer {
    int status = 200;
    std::string body;
    bool setCookie = true;
};

FakeServis::FakeServis(int port) {
    CurrentMonth(behaviour_.year, behaviour_.month);
    Listen(port);
}

FakeServis::~FakeServis() { Stop(); }

std::string FakeServis::HostPort() const { return Host() + ":" + std::to_string(port_); }

void FakeServis::Listen(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen on 127.0.0.1:" + std::to_string(port));
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(fd);
        throw std::runtime_error("pipe");
    }
    listenFd_ = fd;
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    thread_ = std::thread([this] { Serve(); });
}

void FakeServis::Stop() {
    if (!thread_.joinable()) return;
    // The byte stays in the pipe, so every wait of the server thread sees it.
    const char byte = 1;
    (void)!::write(wakeWrite_, &byte, 1);
    thread_.join();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    listenFd_ = wakeRead_ = wakeWrite_ = -1;
}

void FakeServis::RefuseConnections() { Stop(); }

void FakeServis::AcceptConnections() {
    if (thread_.joinable()) return;
    Listen(port_);
}

void FakeServis::Serve() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) return;
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                Handle(fd);
                ::close(fd);
            }
        }
    }
}

bool FakeServis::Wait(int fd, std::chrono::milliseconds timeout) {
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {fd, POLLIN, 0}};
    const int count = fd >= 0 ? 2 : 1;
    const int rc = ::poll(fds, count, static_cast<int>(timeout.count()));
    return !(rc > 0 && fds[0].revents != 0);
}

void FakeServis::WaitUntilClosed(int fd, int timeoutMs) {
    for (;;) {
        pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {fd, POLLIN, 0}};
        const int rc = ::poll(fds, 2, timeoutMs);
        if (rc == 0) return;
        if (rc < 0) continue;
        if (fds[0].revents != 0) return;
        char buffer[4096];
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return;
    }
}

// Appends what the client sends next; false when it closes, goes quiet or the server stops.
bool FakeServis::ReceiveSome(int fd, std::string& out) {
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {fd, POLLIN, 0}};
    if (::poll(fds, 2, static_cast<int>(std::chrono::milliseconds(kReadTimeout).count())) <= 0 ||
        fds[0].revents != 0) {
        return false;
    }
    char buffer[8192];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    out.append(buffer, static_cast<std::size_t>(got));
    return true;
}

bool FakeServis::ReadRequest(int fd, ReceivedRequest& request) {
    std::string data;
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead) return false;
        if (!ReceiveSome(fd, data)) return false;
    }
    request.head = data.substr(0, headEnd + 4);
    std::string_view head(request.head);
    const auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto firstBlank = requestLine.find(' ');
    const auto secondBlank = requestLine.rfind(' ');
    if (firstBlank == std::string_view::npos || secondBlank == firstBlank) return false;
    request.method = std::string(requestLine.substr(0, firstBlank));
    request.target = std::string(requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1));
    request.version = std::string(requestLine.substr(secondBlank + 1));
    for (std::size_t at = lineEnd + 2; at < headEnd;) {
        const auto end = head.find("\r\n", at);
        request.headerLines.emplace_back(head.substr(at, end - at));
        at = end + 2;
    }
    std::size_t length = 0;
    if (const std::string value = request.Header("Content-Length"); !value.empty()) {
        length = std::strtoul(value.c_str(), nullptr, 10);
    }
    if (length > kMaxBody) return false;
    if (EqualsAscii(request.Header("Expect"), "100-continue")) {
        SendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        if (!ReceiveSome(fd, request.body)) return false;
    }
    request.body.resize(length);
    return true;
}

FakeServis::Behaviour FakeServis::Snapshot() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

FakeServis::Answer FakeServis::Route(const ReceivedRequest& request,
                                     const Behaviour& behaviour) const {
    PageOptions options;
    options.dropped = behaviour.dropped;
    options.lowerCaseTable = behaviour.lowerCaseTable;
    const auto question = request.target.find('?');
    const std::string path = request.target.substr(0, question);
    const std::string query =
        question == std::string::npos ? std::string() : request.target.substr(question + 1);
    Answer answer;
    if (EqualsAscii(path, kListPath)) {
        if (request.method == "POST") {
            const auto fields = FormFields(request.body);
            const auto it = fields.find("ulkeler");
            answer.body = CityPageWith(it == fields.end() ? std::string() : it->second, options);
        } else {
            answer.body = CountryPageWith(options);
        }
    } else if (EqualsAscii(path, kCookiePath)) {
        answer.body = Page(
            "<html><head><title>Namaz Vakitleri</title></head>\n"
            "<body onload=\"window.print()\"></body></html>\n");
    } else if (EqualsAscii(path, kMonthPath)) {
        const auto fields = FormFields(request.method == "POST" ? request.body : query);
        auto value = [&fields](const char* name) {
            const auto it = fields.find(name);
            if (it == fields.end()) return std::string();
            // The program encodes the names twice; the service's page undid the second layer.
            return LooksEncoded(it->second) ? FormDecode(it->second) : it->second;
        };
        const std::string city = value("sehirler");
        if (city.empty()) {
            answer.body = Page(
                "<html><head><title>Namaz Vakitleri</title></head>\n"
                "<body><p>Lütfen bir şehir seçiniz.</p></body></html>\n");
        } else {
            answer.body =
                MonthPageWith(city, value("ulk"), behaviour.year, behaviour.month, options);
        }
    } else {
        answer.status = 404;
        answer.body = ErrorPage(404);
        answer.setCookie = false;
    }
    if (behaviour.filter) answer.body = behaviour.filter(path, std::move(answer.body));
    return answer;
}

void FakeServis::Handle(int fd) {
    ReceivedRequest request;
    if (!ReadRequest(fd, request)) return;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const Behaviour behaviour = Snapshot();
    if (behaviour.delay.count() > 0 && !Wait(-1, behaviour.delay)) return;
    if (behaviour.fault == Fault::CloseWithoutAnswer) return;
    if (behaviour.fault == Fault::StallBeforeAnswer) {
        WaitUntilClosed(fd);
        return;
    }
    if (behaviour.redirect && request.target.find("yonlendirildi=1") == std::string::npos) {
        const char joint = request.target.find('?') == std::string::npos ? '?' : '&';
        const std::string moved = std::string("HTTP/1.1 302 Found\r\n") +
                                  "Location: " + request.target + joint + "yonlendirildi=1\r\n" +
                                  "Set-Cookie: " + kRedirectCookie + "; path=/\r\n" +
                                  "Content-Length: 0\r\nConnection: close\r\n\r\n";
        if (!SendAll(fd, moved)) return;
        ::shutdown(fd, SHUT_WR);
        WaitUntilClosed(fd, 2000);
        return;
    }

    Answer answer = Route(request, behaviour);
    if (behaviour.fault == Fault::EmptyBody) answer.body.clear();
    if (behaviour.fault == Fault::TooLarge) {
        // Blank padding inside the page: harmless to read, tiny when compressed.
        answer.body.insert(answer.body.size() / 2, kTooLarge, ' ');
    }
    std::string headers =
        answer.status == 200 ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    headers += "Date: Mon, 14 Dec 2009 10:15:00 GMT\r\n";
    headers += "Server: Microsoft-IIS/6.0\r\n";
    headers += "X-Powered-By: ASP.NET\r\n";
    headers += "Content-Type: text/html; Charset=windows-1254\r\n";
    headers += "Cache-control: private\r\n";
    if (answer.setCookie && !behaviour.cookie.empty() &&
        request.Header("Cookie").find(behaviour.cookie) == std::string::npos) {
        headers += "Set-Cookie: " + behaviour.cookie + "; path=/\r\n";
    }
    std::string payload = answer.body;
    const std::string accepted = request.Header("Accept-Encoding");
    if (behaviour.gzip && accepted.find("gzip") != std::string::npos) {
        payload = Gzip(payload);
        headers += "Content-Encoding: gzip\r\n";
    }
    if (behaviour.chunked) {
        headers += "Transfer-Encoding: chunked\r\n";
        payload = Chunked(payload);
    } else {
        headers += "Content-Length: " + std::to_string(payload.size()) + "\r\n";
    }
    headers += "Connection: close\r\n\r\n";
    if (request.method == "HEAD") payload.clear();

    if (behaviour.fault == Fault::StallMidBody) {
        SendAll(fd, headers + payload.substr(0, payload.size() / 2));
        WaitUntilClosed(fd);
        return;
    }
    if (behaviour.interimContinue &&
        !SendAll(fd, std::string("HTTP/1.1 100 Continue\r\nSet-Cookie: ") + kInterimCookie +
                         "; path=/\r\n\r\n")) {
        return;
    }
    if (!SendAll(fd, headers) || !SendAll(fd, payload)) return;
    // Let the client read to the end before the socket goes away.
    ::shutdown(fd, SHUT_WR);
    WaitUntilClosed(fd, 2000);
}

std::vector<ReceivedRequest> FakeServis::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeServis::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void FakeServis::SetFault(Fault fault) {
    std::lock_guard lock(mutex_);
    behaviour_.fault = fault;
}

void FakeServis::SetChunked(bool on) {
    std::lock_guard lock(mutex_);
    behaviour_.chunked = on;
}

void FakeServis::SetGzip(bool on) {
    std::lock_guard lock(mutex_);
    behaviour_.gzip = on;
}

void FakeServis::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    behaviour_.delay = delay;
}

void FakeServis::DropMarker(Marker marker) {
    std::lock_guard lock(mutex_);
    behaviour_.dropped.insert(marker);
}

void FakeServis::SetLowerCaseTable(bool on) {
    std::lock_guard lock(mutex_);
    behaviour_.lowerCaseTable = on;
}

void FakeServis::SetMonth(int year, int month) {
    std::lock_guard lock(mutex_);
    behaviour_.year = year;
    behaviour_.month = month;
}

void FakeServis::SetCookie(std::string cookie) {
    std::lock_guard lock(mutex_);
    behaviour_.cookie = std::move(cookie);
}

void FakeServis::SetRedirect(bool on) {
    std::lock_guard lock(mutex_);
    behaviour_.redirect = on;
}

void FakeServis::SetInterimContinue(bool on) {
    std::lock_guard lock(mutex_);
    behaviour_.interimContinue = on;
}

void FakeServis::SetPageFilter(
    std::function<std::string(std::string_view path, std::string page)> filter) {
    std::lock_guard lock(mutex_);
    behaviour_.filter = std::move(filter);
}

void FakeServis::Reset() {
    std::lock_guard lock(mutex_);
    behaviour_ = Behaviour{};
    CurrentMonth(behaviour_.year, behaviour_.month);
}

}  // namespace ms::test
