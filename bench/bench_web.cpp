// The monthly download converts the service's answer page to text on the window's thread; a
// megabyte of table page should take well under 20 ms (at least 50 MB/s), and letting the
// window's events run now and then must not cost more than a tenth of that.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "data/Windows1254.h"
#include "platform/IEventPump.h"
#include "web/modHTML2Text.h"

namespace {

// One answer page of the service: head with a script and comments, a form, the marker text and
// the month table with a cell per date and time, each ended by &nbsp;.
std::string MonthPage() {
    std::string page = ms::ansi(
        "<HTML>\r\n<HEAD>\r\n<TITLE>T.C. Diyanet İşleri Başkanlığı - Namaz Vakitleri</TITLE>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1254\">\r\n"
        "<link href=\"stil.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"
        "<script language=\"JavaScript\" type=\"text/JavaScript\">\r\n<!--\r\n"
        "function MM_jumpMenu(targ,selObj,restore){ //v3.0\r\n"
        "  eval(targ+\".location='\"+selObj.options[selObj.selectedIndex].value+\"'\");\r\n"
        "  if (restore) selObj.selectedIndex=0;\r\n  var n = 10 - 2; if (n < 3) n = 3;\r\n}\r\n"
        "//-->\r\n</script>\r\n</HEAD>\r\n"
        "<BODY bgcolor=\"#FFFFFF\" leftmargin=\"0\" topmargin=\"0\">\r\n"
        "<!-- üst menü başlangıcı -->\r\n"
        "<table width=\"760\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
        "align=\"center\">\r\n"
        "<tr><td class=\"baslik\"><b>TÜRKİYE - İSTANBUL</b> için aylık namaz vakitleri</td></tr>"
        "\r\n</table>\r\n<!-- üst menü sonu -->\r\n"
        "<p align=\"center\"><font face=\"Verdana\" size=\"2\">    VAKİT HESAPLAMA SONUÇLARI"
        "</font></p>\r\n"
        "<Table  border=1 cellspacing=0 cellpadding=2 bordercolor=\"#C0C0C0\" width=\"600\">\r\n"
        "<tr bgcolor=\"#E0E0E0\"><td align=\"center\"><b>Tarih</b></td><td><b>İmsak</b></td>"
        "<td><b>Güneş</b></td><td><b>Öğle</b></td><td><b>İkindi</b></td><td><b>Akşam</b></td>"
        "<td><b>Yatsı</b></td></tr>\r\n");
    const int base[6] = {5 * 60 + 49,  7 * 60 + 21,  12 * 60 + 2,
                         14 * 60 + 26, 16 * 60 + 37, 18 * 60 + 4};
    char buf[160];
    for (int day = 1; day <= 31; ++day) {
        std::snprintf(buf, sizeof buf,
                      "<tr>\r\n<td align=\"center\" bgcolor=\"#FFFFFF\">%02d.12.2009&nbsp;</td>",
                      day);
        page += buf;
        for (int t = 0; t < 6; ++t) {
            const int m = base[t] + day / 3;
            std::snprintf(buf, sizeof buf, "<td align=\"center\">%02d %02d&nbsp;</td>", m / 60,
                          m % 60);
            page += buf;
        }
        page += "</tr>\r\n";
    }
    page += ms::ansi(
        "</Table>\r\n<!-- alt bilgi -->\r\n<p><font size=\"1\">Vakitler &quot;Diyanet&quot; "
        "hesaplamasıdır &amp; yerel saatle verilmiştir.</font></p>\r\n</BODY>\r\n</HTML>\r\n");
    return page;
}

const std::string& Megabyte() {
    static const std::string page = [] {
        const std::string one = MonthPage();
        std::string all;
        while (all.size() < (1u << 20)) all += one;
        return all;
    }();
    return page;
}

class NoOpPump final : public ms::IEventPump {
public:
    void ProcessEvents() override { ++calls; }
    long calls = 0;
};

void BM_HTML2Text(benchmark::State& state) {
    const std::string& page = Megabyte();
    for (auto _ : state) benchmark::DoNotOptimize(ms::HTML2Text(page));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_HTML2Text)->Unit(benchmark::kMillisecond);

void BM_HTML2TextWithEventPump(benchmark::State& state) {
    const std::string& page = Megabyte();
    NoOpPump pump;
    for (auto _ : state) benchmark::DoNotOptimize(ms::HTML2Text(page, {}, &pump));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    state.counters["pumps/iter"] = benchmark::Counter(static_cast<double>(pump.calls) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HTML2TextWithEventPump)->Unit(benchmark::kMillisecond);

// Rows nested in one long cell: every row scan reads to the same far end. Remembering the
// scans keeps this linear; it shows the worst shape a hostile page can take.
void BM_HTML2TextOverlappingRows(benchmark::State& state) {
    std::string page = "<html><body><table><tr><td>";
    while (page.size() < (1u << 20)) page += "<tr>\r\n<td>05 49&nbsp;</td><tr><td>x<br>";
    page += "</td></tr></table></body></html>";
    for (auto _ : state) benchmark::DoNotOptimize(ms::HTML2Text(page));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_HTML2TextOverlappingRows)->Unit(benchmark::kMillisecond);

}  // namespace
