// The monthly download as the user waits for it: the request to the service on this machine,
// the answer, the table cut out and converted, the times file encrypted and written, and the
// month table loaded again from it. The pause the download makes before sending its request is
// set to nothing here; in the program it comes on top of the time measured. Target: under
// 100 ms for a month.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "data/VakitVerileri.h"
#include "platform/IEventPump.h"
#include "settings/clsAppINI.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeServis.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "web/AylikIndirme.h"
#include "web/Servis.h"

namespace {

// The window's events cost next to nothing; what is measured is how often the download asks.
class IdlePump final : public ms::IEventPump {
public:
    void ProcessEvents() override { benchmark::DoNotOptimize(++calls); }
    long calls = 0;
};

void BM_MonthlyDownload(benchmark::State& state) {
    ms::test::FakeServis servis;
    servis.SetMonth(2026, 12);
    ms::test::TempDir dir;
    const std::string folder = dir.path().string();
    ms::test::FakeClock clock(ms::DateTime::FromCivil(2026, 12, 12, 12, 0, 0));
    ms::test::FakeMessageBox boxes;
    ms::test::FakeSound sound;
    ms::test::FakeSurfaces surfaces;
    ms::frmMainState form;
    IdlePump pump;
    const ms::LocaleValues locale;
    const ms::OrtakMetinler metinler = ms::OrtakMetinler::FromLocale(locale);
    ms::clsAppINI ayarlar(folder, metinler.KisaTarihBicimi, metinler.Adlar, /*writable=*/false);
    ms::VakitVerileri vakitler(form, boxes, metinler, locale, folder);
    ms::Zamanlayici zamanlayici(vakitler, ayarlar, metinler, form, sound, surfaces);

    ms::HttpOptions options;
    options.servis = ms::ParseServis(servis.HostPort());
    ms::AylikIndirme indirme({form, boxes, &pump, ayarlar, folder, clock,
                              [&] { return zamanlayici.Baslat(clock.Now()); }, options,
                              std::chrono::milliseconds(0)});

    for (auto _ : state) {
        if (!indirme.cmdIndir_Click() || vakitler.Tablo.size() != 31) {
            state.SkipWithError("the download did not give the month");
            break;
        }
    }
    state.counters["pump calls"] =
        benchmark::Counter(static_cast<double>(pump.calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MonthlyDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
