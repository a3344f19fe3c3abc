// Loading the settings at start-up and saving them from a dialog must not stall the user
// interface: each is budgeted at 2 ms with a full settings file in place.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/modFile.h"
#include "settings/clsAppINI.h"

namespace {

// A program folder under the system's temporary folder holding a full settings file.
class Folder {
public:
    Folder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "minaresaat-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
        path_ = tmpl;
        // Creating the settings object once writes the full file.
        const ms::clsAppINI first(path_, "dd.MM.yyyy");
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string Ini() const { return path_ + "/MinareSaat.INI"; }

private:
    std::string path_;
};

// Start-up: reading all 47 keys from an existing file (the file is complete, so the Update
// at the end of creation has nothing to save).
void BM_CreateFromFullFile(benchmark::State& state) {
    const Folder folder;
    std::optional<ms::clsAppINI> s;
    for (auto _ : state) {
        s.emplace(folder.path(), "dd.MM.yyyy");
        benchmark::DoNotOptimize(s->Sabah);
        state.PauseTiming();
        s.reset();  // the destructor's Update is not part of start-up
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateFromFullFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A dialog's OK: one setting changed, all 47 keys written, the file saved once (with fsync).
void BM_UpdateOneChange(benchmark::State& state) {
    const Folder folder;
    ms::clsAppINI s(folder.path(), "dd.MM.yyyy");
    std::int16_t minutes = 0;
    for (auto _ : state) {
        s.DakikaOnce[2] = static_cast<std::int16_t>(10 + (minutes++ % 50));
        if (!s.Update()) state.SkipWithError("Update failed");
    }
}
BENCHMARK(BM_UpdateOneChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Update with nothing changed: the keys are compared and the file is left alone.
void BM_UpdateNoChange(benchmark::State& state) {
    const Folder folder;
    ms::clsAppINI s(folder.path(), "dd.MM.yyyy");
    for (auto _ : state) {
        if (!s.Update()) state.SkipWithError("Update failed");
    }
}
BENCHMARK(BM_UpdateNoChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The save on its own, durable (as Update does it) and, for comparison, without the fsync.
void BM_WriteFileAtomic(benchmark::State& state) {
    const Folder folder;
    const std::string bytes = ms::ReadTextFile(folder.Ini());
    for (auto _ : state) {
        if (ms::WriteFileAtomic(folder.Ini(), bytes) != 0) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriteRenameWithoutFsync(benchmark::State& state) {
    const Folder folder;
    const std::string path = folder.Ini();
    const std::string tmp = path + ".new";
    const std::string bytes = ms::ReadTextFile(path);
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
            state.SkipWithError("write failed");
        }
    }
}
BENCHMARK(BM_WriteRenameWithoutFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
