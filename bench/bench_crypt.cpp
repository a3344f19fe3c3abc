// The times file is decrypted at every start and after every download; decrypting and
// splitting a month should stay well under a millisecond.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modDateTime.h"
#include "data/modFile.h"
#include "data/modParse.h"
#include "platform/IMessageBox.h"

namespace {

class SilentBox final : public ms::IMessageBox {
public:
    ms::MsgResult Show(std::string_view, std::string_view, ms::MsgIcon, ms::MsgButtons) override {
        return ms::MsgResult::Ok;
    }
};

// A month in the layout the download writes: country, city, then one line per day of
// date and six times, every field ended by 0xA0 and followed by three blanks.
std::string MonthBody() {
    const std::string eol = "\xA0\r\n";
    std::string body = ms::ansi("TÜRKİYE") + eol + ms::ansi("İSTANBUL") + eol;
    const int base[6] = {6 * 60 + 41,  8 * 60 + 14,  13 * 60 + 2,
                         15 * 60 + 25, 17 * 60 + 40, 19 * 60 + 6};
    char buf[16];
    for (int day = 1; day <= 31; ++day) {
        std::snprintf(buf, sizeof buf, "%02d.12.2026", day);
        body += buf;
        for (int t = 0; t < 6; ++t) {
            const int m = base[t] + (day % 7) - 3;
            std::snprintf(buf, sizeof buf, "%02d %02d", m / 60, m % 60);
            body += "\xA0   ";
            body += buf;
        }
        body += eol;
    }
    return body + "\r\n";
}

class TimesFile {
public:
    TimesFile() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "minaresaat-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
        dir_ = tmpl;
        path_ = (dir_ / "MinareSaat.cry").string();
        SilentBox box;
        ms::clsCrypt crypt(box);
        if (!crypt.DoEncrypt(path_, MonthBody())) std::abort();
    }
    ~TimesFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::string path_;
};

// What the loader does at start: one object, one DoDecrypt of the file.
void BM_DoDecryptMonthFile(benchmark::State& state) {
    TimesFile file;
    SilentBox box;
    for (auto _ : state) {
        ms::clsCrypt crypt(box);
        std::string body = crypt.DoDecrypt(file.path());
        if (body.empty()) state.SkipWithError("decrypt failed");
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(ms::ReadTextFile(file.path()).size()));
}
BENCHMARK(BM_DoDecryptMonthFile);

// Decrypting plus splitting the body into day lines and fields, as the month table's load
// does before it reads the times.
void BM_DoDecryptAndSplitMonth(benchmark::State& state) {
    TimesFile file;
    SilentBox box;
    std::vector<std::string> lines;
    std::vector<std::string> fields;
    for (auto _ : state) {
        ms::clsCrypt crypt(box);
        const std::string body = crypt.DoDecrypt(file.path());
        const int n = ms::ParseString(body, "\xA0\r\n", lines);
        int days = 0;
        for (int i = 2; i < n; ++i) {
            if (ms::IsDateDMY(std::string_view(lines[i]).substr(0, 10)) &&
                ms::ParseString(lines[i], "\xA0   ", fields) == 7) {
                ++days;
            }
        }
        if (days != 31) state.SkipWithError("unexpected day count");
        benchmark::DoNotOptimize(days);
    }
}
BENCHMARK(BM_DoDecryptAndSplitMonth);

// The cryptography alone, without the file system.
void BM_DoDecryptBytesMonth(benchmark::State& state) {
    SilentBox box;
    std::string bytes;
    {
        ms::clsCrypt crypt(box);
        bytes = crypt.DoEncryptBytes(MonthBody());
    }
    for (auto _ : state) {
        ms::clsCrypt crypt(box);
        benchmark::DoNotOptimize(crypt.DoDecryptBytes(bytes));
    }
}
BENCHMARK(BM_DoDecryptBytesMonth);

void BM_DoEncryptBytesMonth(benchmark::State& state) {
    SilentBox box;
    const std::string body = MonthBody();
    for (auto _ : state) {
        ms::clsCrypt crypt(box);
        benchmark::DoNotOptimize(crypt.DoEncryptBytes(body));
    }
}
BENCHMARK(BM_DoEncryptBytesMonth);

}  // namespace
