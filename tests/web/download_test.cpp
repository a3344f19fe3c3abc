// The monthly download against the loopback service: the request it sends, the times file it
// writes and reloads, its status texts, and every way it can fail without losing the month the
// user already had.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/IfrmMain.h"
#include "app/Indir.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "data/VakitVerileri.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modString.h"
#include "platform/IEventPump.h"
#include "settings/clsAppINI.h"
#include "support/FakeClock.h"
#include "support/FakeEventPump.h"
#include "support/FakeMessageBox.h"
#include "support/FakeServis.h"
#include "support/FakeSurfaces.h"
#include "support/TempDir.h"
#include "support/TimesText.h"
#include "web/AylikIndirme.h"
#include "web/Servis.h"

namespace ms {
namespace {

using test::FakeServis;
using test::Fault;
using test::Marker;

constexpr int kYear = 2026;
constexpr int kMonth = 12;
const std::string kHost = "127.0.0.1";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RecordingForm final : public frmMainState {
public:
    void SetMinareSaatTxt(std::string_view text) override {
        statuses.emplace_back(text);
        frmMainState::SetMinareSaatTxt(text);
    }
    void SetBusyCursor(bool busy) override {
        cursor.push_back(busy);
        frmMainState::SetBusyCursor(busy);
    }
    void Clear() {
        statuses.clear();
        cursor.clear();
        lblMinareSaatTxt.clear();
        Text3.clear();
        txtBuguen.clear();
        Timer1Enabled = false;
        busyCursor = false;
    }
    std::vector<std::string> statuses;
    std::vector<bool> cursor;
};

using HookPump = test::FakeEventPump;

// Files may grow to `bytes` at most while this lives; a longer write fails with EFBIG. The one
// way to make a write fail for any user, root included, without touching the file kept.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

HttpOptions OptionsFor(const FakeServis& servis) {
    HttpOptions options;
    options.connectTimeout = std::chrono::milliseconds(2000);
    options.totalTimeout = std::chrono::milliseconds(5000);
    options.cookieWait = std::chrono::milliseconds(2);
    options.servis = ParseServis(servis.HostPort());
    return options;
}

const std::string kIndirildi = ansi(
    "TÜRKİYE/İSTANBUL icin bir aylik namaz vakitleri Diyanetin Internet sayfasindan "
    "indirildi.");
const std::string kYuklenemedi = kHost + ansi("'den vakitler yüklenemedi! (1)");
std::string Hata(int n) {
    return ansi("Yüklenen bilgilerde hata cikti. (") + std::to_string(n) + ")";
}

// One program folder with the schedule behind the download, as the main window has it.
class Download : public ::testing::Test {
protected:
    void SetUp() override {
        servis.SetMonth(kYear, kMonth);
        Make(dir.path().string());
    }

    void Make(const std::string& folder) {
        z.reset();
        vakitler.reset();
        ayarlar.reset();
        form.Clear();
        ayarlar = std::make_unique<clsAppINI>(folder, metinler.KisaTarihBicimi, metinler.Adlar,
                                              /*writable=*/false);
        vakitler = std::make_unique<VakitVerileri>(form, boxes, metinler, locale, folder);
        z = std::make_unique<Zamanlayici>(*vakitler, *ayarlar, metinler, form, sound, surfaces);
        indirme = std::make_unique<AylikIndirme>(
            AylikIndirme::Baglam{form, boxes, &pump, *ayarlar, folder, clock,
                                 [this] {
                                     ++baslatCalls;
                                     statusesBeforeBaslat = form.statuses.size();
                                     text3BeforeBaslat = form.Text3;
                                     return z->Baslat(clock.Now());
                                 },
                                 options, std::chrono::milliseconds(3)});
    }

    std::string TimesFile() const { return dir.File("MinareSaat.cry"); }

    // A month the user downloaded earlier, in another city.
    std::string WriteOldTimesFile() {
        clsCrypt crypt(boxes);
        const std::string text =
            test::MonthText(DateTime::FromCivil(kYear, kMonth, 1), 31, ansi("TÜRKİYE"), "ANKARA");
        EXPECT_TRUE(crypt.DoEncrypt(TimesFile(), text));
        return ReadBytes(TimesFile());
    }

    FakeServis servis;
    test::TempDir dir;
    test::FakeClock clock{DateTime::FromCivil(kYear, kMonth, 12, 12, 0, 0)};
    test::FakeMessageBox boxes;
    test::FakeSound sound;
    test::FakeSurfaces surfaces;
    RecordingForm form;
    HookPump pump;
    LocaleValues locale;
    OrtakMetinler metinler = OrtakMetinler::FromLocale(locale);
    HttpOptions options = OptionsFor(servis);
    std::unique_ptr<clsAppINI> ayarlar;
    std::unique_ptr<VakitVerileri> vakitler;
    std::unique_ptr<Zamanlayici> z;
    std::unique_ptr<AylikIndirme> indirme;
    int baslatCalls = 0;
    std::size_t statusesBeforeBaslat = 0;
    std::string text3BeforeBaslat;
};

TEST_F(Download, FetchesTheMonthStoresItAndRestartsTheScheduleWithIt) {
    const DateTime lastBefore = ayarlar->dtSonIndirme;
    ASSERT_NE(lastBefore, DateTime::FromCivil(kYear, kMonth, 12));

    EXPECT_TRUE(indirme->cmdIndir_Click());

    const auto requests = servis.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, std::string(FakeServis::kMonthPath) +
                                      "?sehirler=%25DDSTANBUL&R1=AYLIK&ulk=T%25DCRK%25DDYE"
                                      "&buton=Hesapla");

    const std::string body = FakeServis::MonthBody(ansi("İSTANBUL"), kYear, kMonth);
    {
        clsCrypt crypt(boxes);
        EXPECT_EQ(crypt.DoDecrypt(TimesFile()),
                  ansi("TÜRKİYE") + "\xA0\r\n" + ansi("İSTANBUL") + "\xA0\r\n" + body + "\r\n");
    }
    const std::string page =
        FakeServis::MonthPage(ansi("İSTANBUL"), ansi("TÜRKİYE"), kYear, kMonth);
    EXPECT_EQ(ReadBytes(dir.File("strText1.txt")), page + "\r\n");

    // The table the schedule now runs on is the service's month, day by day.
    const int days = FakeServis::DaysInMonth(kYear, kMonth);
    ASSERT_EQ(vakitler->Tablo.size(), static_cast<std::size_t>(days));
    for (int d = 1; d <= days; ++d) {
        const VakitSatiri& row = vakitler->Tablo[static_cast<std::size_t>(d - 1)];
        const DateTime day = DateTime::FromCivil(kYear, kMonth, d);
        EXPECT_EQ(row.Tarih, day) << d;
        const auto times = FakeServis::DayTimes(ansi("İSTANBUL"), kYear, kMonth, d);
        for (std::size_t k = 0; k < 6; ++k) {
            const int minutes =
                std::stoi(times[k].substr(0, 2)) * 60 + std::stoi(times[k].substr(3));
            EXPECT_EQ(row.Vakit[k], day.AddSeconds(minutes * 60)) << d << " " << k;
        }
    }
    EXPECT_EQ(vakitler->GununIndex, 11);
    EXPECT_TRUE(form.Timer1Enabled);
    EXPECT_EQ(ayarlar->dtSonIndirme, DateTime::FromCivil(kYear, kMonth, 12));

    EXPECT_EQ(baslatCalls, 1);
    EXPECT_EQ(text3BeforeBaslat, body) << "Text3 shows the times text before the reload";
    const std::vector<std::string> expected = {
        kHost + " ile baglanti kuruluyor... ",
        kHost + ansi("'den vakitler yüklendi. "),
        ansi("Vakit bilgileri inceleniyor. Lütfen bekleyiniz... "),
        ansi("Vakit bilgileri kaydediliyor... "),
        kIndirildi,
    };
    ASSERT_EQ(statusesBeforeBaslat, expected.size());
    EXPECT_EQ(std::vector<std::string>(form.statuses.begin(),
                                       form.statuses.begin() + static_cast<long>(expected.size())),
              expected);
    ASSERT_FALSE(form.cursor.empty());
    EXPECT_TRUE(form.cursor.front());
    EXPECT_FALSE(form.cursor.back());
    EXPECT_FALSE(form.busyCursor);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Download, TheChosenPlaceAndAMonthOfAnyLengthGoThrough) {
    struct Case {
        std::string country, city;
        int year, month;
        std::string query;
    };
    const std::vector<Case> cases = {
        // 28 and 29 days
        {ansi("TÜRKİYE"), ansi("İSTANBUL"), 2026, 2,
         "sehirler=%25DDSTANBUL&R1=AYLIK&ulk=T%25DCRK%25DDYE&buton=Hesapla"},
        {ansi("TÜRKİYE"), ansi("İSTANBUL"), 2028, 2,
         "sehirler=%25DDSTANBUL&R1=AYLIK&ulk=T%25DCRK%25DDYE&buton=Hesapla"},
        // 30 days
        {ansi("ALMANYA"), ansi("KÖLN"), 2026, 4,
         "sehirler=K%25D6LN&R1=AYLIK&ulk=ALMANYA&buton=Hesapla"},
        // The blank becomes "+" and then "%2B".
        {ansi("BOSNA HERSEK"), ansi("SARAYBOSNA"), 2026, 1,
         "sehirler=SARAYBOSNA&R1=AYLIK&ulk=BOSNA%2BHERSEK&buton=Hesapla"},
    };
    for (const Case& c : cases) {
        servis.SetMonth(c.year, c.month);
        clock.Set(DateTime::FromCivil(c.year, c.month, 3, 8, 0, 0));
        ayarlar->Ulke = StrToHex(c.country);
        ayarlar->Sehir = StrToHex(c.city);
        servis.ClearRequests();
        EXPECT_TRUE(indirme->cmdIndir_Click()) << Cp1254ToUtf8(c.city);
        const auto requests = servis.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].target, std::string(FakeServis::kMonthPath) + "?" + c.query);
        const int days = FakeServis::DaysInMonth(c.year, c.month);
        EXPECT_EQ(vakitler->Tablo.size(), static_cast<std::size_t>(days));
        clsCrypt crypt(boxes);
        EXPECT_EQ(crypt.DoDecrypt(TimesFile()), c.country + "\xA0\r\n" + c.city + "\xA0\r\n" +
                                                    FakeServis::MonthBody(c.city, c.year, c.month) +
                                                    "\r\n");
        ASSERT_GE(statusesBeforeBaslat, 1u);
        EXPECT_EQ(form.statuses[statusesBeforeBaslat - 1],
                  c.country + "/" + c.city +
                      ansi(" icin bir aylik namaz vakitleri Diyanetin Internet sayfasindan "
                           "indirildi."));
        EXPECT_EQ(ayarlar->dtSonIndirme, DateTime::FromCivil(c.year, c.month, 3));
    }
}

TEST_F(Download, AFailedDownloadKeepsTheMonthTheUserHadByteForByte) {
    const std::string kSaving = ansi("Vakit bilgileri kaydediliyor... ");
    std::optional<FileSizeLimit> limit;
    auto replace = [this](std::string from, std::string to) {
        servis.SetPageFilter([from, to](std::string_view, std::string page) {
            const auto at = page.find(from);
            if (at != std::string::npos) page.replace(at, from.size(), to);
            return page;
        });
    };
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string status;
        bool answered;   // a page came, so its copy was written
        bool converted;  // the table was found and Text3 shows its text
    };
    const std::vector<Case> cases = {
        // The session cannot even be prepared.
        {"no host", [&] { options.servis.host.clear(); }, " ile baglanti kurulamadi. ", false,
         false},
        // The connection is only made when the request goes out, so a refusal is an empty answer.
        {"refused", [&] { servis.RefuseConnections(); }, kYuklenemedi, false, false},
        {"closed", [&] { servis.SetFault(Fault::CloseWithoutAnswer); }, kYuklenemedi, false, false},
        {"empty", [&] { servis.SetFault(Fault::EmptyBody); }, kYuklenemedi, false, false},
        {"stalled",
         [&] {
             servis.SetFault(Fault::StallBeforeAnswer);
             options.totalTimeout = std::chrono::milliseconds(400);
         },
         kYuklenemedi, false, false},
        {"too large", [&] { servis.SetFault(Fault::TooLarge); }, kYuklenemedi, false, false},
        {"marker one blank", [&] { servis.DropMarker(Marker::MonthVakit); }, Hata(1), true, false},
        {"marker three blanks", [&] { replace(ansi("    VAKİT"), ansi("   VAKİT")); }, Hata(1),
         true, false},
        {"marker dotless", [&] { replace(ansi("    VAKİT"), "    VAKIT"); }, Hata(1), true, false},
        {"table lower case", [&] { servis.SetLowerCaseTable(true); }, Hata(2), true, false},
        {"table one blank", [&] { servis.DropMarker(Marker::MonthTable); }, Hata(2), true, false},
        // The page's head has a "</Table>" of its own, but before the times table.
        {"table end missing", [&] { servis.DropMarker(Marker::MonthTableEnd); }, Hata(3), true,
         false},
        {"write fails",
         [&] {
             pump.during = [&] {
                 if (form.lblMinareSaatTxt == kSaving && !limit) limit.emplace(64);
             };
         },
         Hata(4), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        servis.AcceptConnections();
        servis.Reset();
        servis.SetMonth(kYear, kMonth);
        options = OptionsFor(servis);
        pump.during = nullptr;
        std::filesystem::remove(dir.File("strText1.txt"));
        const std::string old = WriteOldTimesFile();
        c.setup();
        Make(dir.path().string());
        const DateTime lastBefore = ayarlar->dtSonIndirme;

        const auto started = std::chrono::steady_clock::now();
        const bool ok = indirme->cmdIndir_Click();
        const auto took = std::chrono::steady_clock::now() - started;
        limit.reset();

        EXPECT_FALSE(ok);
        EXPECT_EQ(form.lblMinareSaatTxt, c.status) << Cp1254ToUtf8(form.lblMinareSaatTxt);
        EXPECT_TRUE(ReadBytes(TimesFile()) == old) << "the times file changed";
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            files.push_back(entry.path().filename().string());
        }
        std::sort(files.begin(), files.end());
        const std::vector<std::string> expectedFiles =
            c.answered ? std::vector<std::string>{"MinareSaat.cry", "strText1.txt"}
                       : std::vector<std::string>{"MinareSaat.cry"};
        EXPECT_EQ(files, expectedFiles);
        EXPECT_EQ(baslatCalls, 0);
        EXPECT_EQ(ayarlar->dtSonIndirme, lastBefore);
        EXPECT_FALSE(form.busyCursor);
        EXPECT_EQ(form.Text3, c.converted ? FakeServis::MonthBody(ansi("İSTANBUL"), kYear, kMonth)
                                          : std::string());
        EXPECT_TRUE(boxes.shown.empty());
        // Not a speed target: a transfer the time-out did not end would hang the program. The
        // margin is wide so that a loaded machine cannot fail it.
        EXPECT_LT(took, options.totalTimeout + std::chrono::seconds(20));
    }
}

TEST_F(Download, AProgramFolderThatIsGoneGivesErrorFourAndCreatesNothing) {
    const std::string gone = (dir.path() / "gone").string();
    Make(gone);
    EXPECT_FALSE(indirme->cmdIndir_Click());
    EXPECT_EQ(form.lblMinareSaatTxt, Hata(4));
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(baslatCalls, 0);
    EXPECT_FALSE(form.busyCursor);
}

TEST_F(Download, AnAnswerWithTheMarkersButNoDayRowsStillGivesATimesFile) {
    servis.SetPageFilter([](std::string_view, std::string page) {
        const auto first = page.find("<tr>\r\n<td align=\"center\" bgcolor=\"#F0F0F0\">");
        const auto end = page.find("</Table>", first);
        if (first != std::string::npos && end != std::string::npos) {
            page.replace(first, end - first, "<tr><td>nothing here</td></tr>\r\n");
        }
        return page;
    });
    EXPECT_FALSE(indirme->cmdIndir_Click()) << "no row for today";
    EXPECT_EQ(baslatCalls, 1);
    ASSERT_GE(statusesBeforeBaslat, 1u);
    EXPECT_EQ(form.statuses[statusesBeforeBaslat - 1], kIndirildi);
    clsCrypt crypt(boxes);
    const std::string text = crypt.DoDecrypt(TimesFile());
    EXPECT_EQ(text.find(ansi("TÜRKİYE") + "\xA0\r\n" + ansi("İSTANBUL") + "\xA0\r\n"), 0u);
    EXPECT_EQ(text.find(".12.2026"), std::string::npos);
    EXPECT_FALSE(form.Timer1Enabled);
}

TEST_F(Download, ASecondClickDuringTheTransferDoesNothing) {
    servis.SetDelay(std::chrono::milliseconds(300));
    std::optional<bool> nested;
    pump.during = [&] {
        if (!nested && servis.Requests().size() == 1) nested = indirme->cmdIndir_Click();
    };
    EXPECT_TRUE(indirme->cmdIndir_Click());
    ASSERT_TRUE(nested.has_value()) << "the pump never ran while the request waited";
    EXPECT_FALSE(*nested);
    EXPECT_EQ(servis.Requests().size(), 1u);
    EXPECT_EQ(baslatCalls, 1);
    EXPECT_FALSE(indirme->Calisiyor());
    // And once it is over, the button works again.
    EXPECT_TRUE(indirme->cmdIndir_Click());
    EXPECT_EQ(servis.Requests().size(), 2u);
}

TEST_F(Download, WindowEventsKeepRunningWhileASlowAnswerIsAwaited) {
    servis.SetDelay(std::chrono::milliseconds(1000));
    int whileWaiting = 0;
    pump.during = [&] {
        if (servis.Requests().size() == 1 && form.Text3.empty() && baslatCalls == 0 &&
            form.lblMinareSaatTxt == kHost + " ile baglanti kuruluyor... ") {
            ++whileWaiting;
        }
    };
    EXPECT_TRUE(indirme->cmdIndir_Click());
    // The 500 ms tick needs a turn at least twice a second; a second's wait gives many.
    EXPECT_GE(whileWaiting, 10);
}

// ---- minaresaat --indir ----

class IndirCommand : public ::testing::Test {
protected:
    void SetUp() override { servis.SetMonth(kYear, kMonth); }

    int Run() {
        out.str("");
        err.str("");
        IndirGirdisi girdi;
        girdi.programFolder = dir.path().string();
        girdi.clock = &clock;
        girdi.options = OptionsFor(servis);
        return IndirYaz(girdi, out, err);
    }
    DateTime SavedLastDownload() const {
        clsAppINI ayarlar(dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
        return ayarlar.dtSonIndirme;
    }

    FakeServis servis;
    test::TempDir dir;
    test::FakeClock clock{DateTime::FromCivil(kYear, kMonth, 12, 9, 30, 0)};
    std::ostringstream out, err;
};

TEST_F(IndirCommand, PrintsEveryStatusAndSavesTheDateOfTheDownload) {
    EXPECT_EQ(Run(), 0);
    const std::string printed = out.str();
    const std::string expected =
        "127.0.0.1 ile baglanti kuruluyor... \n"
        "127.0.0.1'den vakitler yüklendi. \n"
        "Vakit bilgileri inceleniyor. Lütfen bekleyiniz... \n"
        "Vakit bilgileri kaydediliyor... \n"
        "TÜRKİYE/İSTANBUL icin bir aylik namaz vakitleri Diyanetin Internet sayfasindan "
        "indirildi.\n";
    EXPECT_EQ(printed.substr(0, expected.size()), expected) << printed;
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::exists(dir.File("MinareSaat.cry")));
    EXPECT_EQ(SavedLastDownload(), DateTime::FromCivil(kYear, kMonth, 12));
}

TEST_F(IndirCommand, ARefusedConnectionExitsWithOneAndKeepsTheOldDate) {
    {
        clsAppINI ayarlar(dir.path().string(), "dd.MM.yyyy");
        ayarlar.dtSonIndirme = DateTime::FromCivil(kYear, 11, 2);
    }
    servis.RefuseConnections();
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(out.str().find("127.0.0.1'den vakitler yüklenemedi! (1)\n"), std::string::npos)
        << out.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists(dir.File("MinareSaat.cry")));
    EXPECT_EQ(SavedLastDownload(), DateTime::FromCivil(kYear, 11, 2));
}

TEST_F(IndirCommand, AMonthThatHasNotTodayIsWrittenButExitsWithOne) {
    servis.SetMonth(kYear, kMonth - 1);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.File("MinareSaat.cry")));
    EXPECT_NE(out.str().find("indirildi."), std::string::npos);
}

}  // namespace
}  // namespace ms
