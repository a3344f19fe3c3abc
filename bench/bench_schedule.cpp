// How long the work of the running program takes: loading the month from its file, one tick of
// the schedule, and a whole day of 500 ms ticks.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "data/VakitVerileri.h"
#include "data/clsCrypt.h"
#include "settings/clsAppINI.h"
#include "support/TimesText.h"

namespace ms {
namespace {

class Quiet final : public IBildirimYuzeyleri, public ISesCalar, public IMessageBox {
public:
    void PopUpGoster(std::string_view) override {}
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi>) override {}
    void EzanNotuGoster(std::string_view, std::string_view) override {}
    void SetLblVakit(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    bool Mp3Play(const std::string&, const std::string&) override { return true; }
    void Mp3Stop(const std::string&) override {}
    MsgResult Show(std::string_view, std::string_view, MsgIcon, MsgButtons) override {
        return MsgResult::Ok;
    }
};

struct Program {
    Program()
        : folder(std::filesystem::temp_directory_path() / "minaresaat-bench"),
          metinler(OrtakMetinler::FromLocale(locale)),
          ayarlar(folder.string(), metinler.KisaTarihBicimi, metinler.Adlar, false),
          vakitler(form, quiet, metinler, locale, folder.string()),
          zamanlayici(vakitler, ayarlar, metinler, form, quiet, quiet) {
        std::filesystem::create_directories(folder);
        clsCrypt crypt(quiet);
        crypt.DoEncrypt(vakitler.TimesFilePath(),
                        test::MonthText(DateTime::FromCivil(2026, 12, 1), 31,
                                        {"05 30", "06 45", "12 30", "15 10", "17 40", "19 05"}));
        for (auto& s : ayarlar.EzanOkuAyari) s = "1";
    }
    std::filesystem::path folder;
    LocaleValues locale;
    OrtakMetinler metinler;
    frmMainState form;
    Quiet quiet;
    clsAppINI ayarlar;
    VakitVerileri vakitler;
    Zamanlayici zamanlayici;
};

// Decrypting the 31-day times file and building the month table from it.
void BM_VakitleriYukle(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.vakitler.VakitleriYukle());
    }
}
BENCHMARK(BM_VakitleriYukle)->Unit(benchmark::kMicrosecond);

// One tick in the afternoon: the day's comparisons, the reminder check and the countdown text.
void BM_TimerEvent(benchmark::State& state) {
    Program p;
    const DateTime start = DateTime::FromCivil(2026, 12, 12, 13, 0, 0);
    p.zamanlayici.Baslat(start);
    std::int64_t half = start.Seconds() * 2;
    for (auto _ : state) {
        p.zamanlayici.TimerEvent(DateTime::FromSeconds(half / 2));
        // stay inside the afternoon so that every tick is an ordinary one
        if (++half > (start.Seconds() + 3600) * 2) half = start.Seconds() * 2;
    }
}
BENCHMARK(BM_TimerEvent)->Unit(benchmark::kNanosecond);

// A whole day: 172,800 ticks from midnight to midnight, with all ezans and reminders.
void BM_Day(benchmark::State& state) {
    Program p;
    const DateTime day = DateTime::FromCivil(2026, 12, 12);
    for (auto _ : state) {
        p.zamanlayici.Baslat(day);
        for (std::int64_t half = day.Seconds() * 2; half < (day.Seconds() + 86400) * 2; ++half) {
            p.zamanlayici.TimerEvent(DateTime::FromSeconds(half / 2));
        }
    }
    state.counters["ticks"] = 172800;
}
BENCHMARK(BM_Day)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ms
