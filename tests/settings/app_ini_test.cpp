// The settings object: which key feeds which setting, with which default and rule, and what
// the settings file looks like afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/Windows1254.h"
#include "data/modFile.h"
#include "settings/DosyaYolu.h"
#include "settings/clsAppINI.h"
#include "settings/clsINIFile.h"
#include "support/TempDir.h"

namespace ms {
namespace {

using test::TempDir;

// Ends each line with CRLF, the line ending the settings file is written with.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The file a program folder without settings gets: every key with its default, in the order
// Update writes them. `ezanFile` is the default sound file, Windows-1254.
std::vector<std::vector<std::string>> DefaultSections(const std::string& ezanFile,
                                                      const std::string& date = "01.01.2001") {
    // 47 keys in five sections; the Cookie value holds an '=' of its own.
    return {
        {"[Genel]", "Autostart=0"},
        {"[Vakit Bilgileri]", "Cookie=FFOHTGYEFAKSLKTQDPYK=CUKGQAHYPYBCDOBRFFKNTBGV",
         "Son Indirme Tarihi=" + date, "Ulke=54DC524BDD5945", "UlkeIndx=106",
         "Sehir=DD5354414E42554C", "SehirIndx=41"},
        {"[Ezan]",
         "Sabah gunesten once=30",
         "Ezan Yeri 1=" + ezanFile,
         "Ezan Oku 1=0",
         "Ezan Pencere Goster 1=1",
         "Ezan Yeri 2=" + ezanFile,
         "Ezan Oku 2=0",
         "Ezan Pencere Goster 2=1",
         "Ezan Yeri 3=" + ezanFile,
         "Ezan Oku 3=0",
         "Ezan Pencere Goster 3=1",
         "Ezan Yeri 4=" + ezanFile,
         "Ezan Oku 4=0",
         "Ezan Pencere Goster 4=1",
         "Ezan Yeri 5=" + ezanFile,
         "Ezan Oku 5=0",
         "Ezan Pencere Goster 5=1",
         "Ezan Pencere Sekli=0",
         "Ezan Pencere Kalma Suresi=3000",
         "Ezan Pencere Otomatik Kapanma=1"},
        {"[Hatirlatma]", "Hatirlat 1=1", "Dakika once 1=30", "Hatirlat 2=1", "Dakika once 2=30",
         "Hatirlat 3=1", "Dakika once 3=30", "Hatirlat 4=1", "Dakika once 4=30", "Hatirlat 5=1",
         "Dakika once 5=30", "Hatirlat 6=1", "Dakika once 6=30", "Ikindi Kerahet zamani=45",
         ansi("Ikindi Kerahetden önce hatirlat=1")},
        {"[Pencere]", "Kalan Zaman Goster=1", "Kalan Zaman Ust=10", "Kalan Zaman Sol=1230",
         "Kalan Zaman Seffaflik=0", "Kalan Zaman Arka Renk=65280", "Kalan Zaman Yazi Rengi=65535",
         ansi("Kalan Zaman Arkasini Göster=1")},
    };
}

// Joins sections from index from on; 1 skips [Genel], for a file that already has its own.
std::string Join(const std::vector<std::vector<std::string>>& sections, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < sections.size(); ++i) out += Crlf(sections[i]);
    return out;
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    // Binary mode writes the bytes as given, with no line-ending translation.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool Contains(const std::string& file, const std::string& line) {
    // A CRLF goes before the file and around the line, so only a whole line matches, the first one
    // included.
    return ("\r\n" + file).find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(clsAppINI, WithoutAFileWritesEveryKeyWithItsDefault) {
    TempDir dir;
    // A folder name with Turkish letters: the file system speaks UTF-8, the settings file
    // Windows-1254.
    const std::filesystem::path folder = dir.path() / "Minare Ölçü";
    std::filesystem::create_directory(folder);
    const std::string ini = (folder / "MinareSaat.INI").string();
    const std::string ezanFile = Utf8ToCp1254(folder.string()) + "/Ezanlar/MedineEzani.mp3";
    // The offset counts the temp folder, the separator and "Minare " (1 + 7 = 8), so the converted
    // letters follow directly.
    ASSERT_EQ(ezanFile.find("\xD6l\xE7\xFC"), dir.path().string().size() + 8);
    {
        // Constructing with no file writes every default at once.
        const clsAppINI s(folder.string(), "dd.MM.yyyy");
        const std::string expected = Join(DefaultSections(ezanFile));
        EXPECT_EQ(ReadTextFile(ini), expected);
        // 47 keys give 47 '=' signs, and the cookie value adds one more.
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '='),
                  47 + 1);  // one inside the cookie

        EXPECT_EQ(s.Autostart, "0");
        // The default date text 01.01.2001 is read with the dd.MM.yyyy pattern.
        EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2001, 1, 1));
        EXPECT_EQ(s.Sabah, 30);
        EXPECT_EQ(s.Ulke, "54DC524BDD5945");
        EXPECT_EQ(s.SehirIndx, "41");
        // in memory the path the file system takes
        for (const auto& f : s.EzanYeri) EXPECT_EQ(f, Cp1254ToUtf8(ezanFile));
        for (const auto& v : s.EzanOkuAyari) EXPECT_EQ(v, "0");
        for (const auto& v : s.EzanPencereGoster) EXPECT_EQ(v, "1");
        EXPECT_EQ(s.EzanPencereSekli, 0);
        EXPECT_EQ(s.EzanPencereKalmaSuresi, 3000);
        EXPECT_EQ(s.EzanPencereOtomatikKapanma, 1);
        for (bool h : s.Hatirlat) EXPECT_TRUE(h);
        for (auto m : s.DakikaOnce) EXPECT_EQ(m, 30);
        EXPECT_EQ(s.IkindiKerahetZamani, 45);
        EXPECT_TRUE(s.IkindiKerahetHatirlat);
        EXPECT_EQ(s.KalanArkasiniGöster, "1");
    }
    EXPECT_EQ(ReadTextFile(ini), Join(DefaultSections(ezanFile)));  // the end writes the same
}

// A file where every key holds its own value that differs from the default: each must land in
// its own member, and writing back must give the same file.
TEST(clsAppINI, EveryKeyFeedsItsOwnMember) {
    TempDir dir;
    const std::string ini = dir.File("MinareSaat.INI");
    const std::string file = Crlf({
        "[Genel]",
        "Autostart=1",
        "[Vakit Bilgileri]",
        "Cookie=C",
        "Son Indirme Tarihi=12.05.2009",
        "Ulke=55",
        "UlkeIndx=2",
        "Sehir=53",
        "SehirIndx=3",
        "[Ezan]",
        "Sabah gunesten once=25",
        "Ezan Yeri 1=y1",
        "Ezan Oku 1=o1",
        "Ezan Pencere Goster 1=g1",
        "Ezan Yeri 2=y2",
        "Ezan Oku 2=o2",
        "Ezan Pencere Goster 2=g2",
        "Ezan Yeri 3=y3",
        "Ezan Oku 3=o3",
        "Ezan Pencere Goster 3=g3",
        "Ezan Yeri 4=y4",
        "Ezan Oku 4=o4",
        "Ezan Pencere Goster 4=g4",
        "Ezan Yeri 5=y5",
        "Ezan Oku 5=o5",
        "Ezan Pencere Goster 5=g5",
        "Ezan Pencere Sekli=-1",
        "Ezan Pencere Kalma Suresi=70000",
        "Ezan Pencere Otomatik Kapanma=0",
        "[Hatirlatma]",
        "Hatirlat 1=0",
        "Dakika once 1=11",
        "Hatirlat 2=1",
        "Dakika once 2=12",
        "Hatirlat 3=0",
        "Dakika once 3=13",
        "Hatirlat 4=1",
        "Dakika once 4=14",
        "Hatirlat 5=0",
        "Dakika once 5=15",
        "Hatirlat 6=1",
        "Dakika once 6=-16",
        "Ikindi Kerahet zamani=50",
        ansi("Ikindi Kerahetden önce hatirlat=0"),
        "[Pencere]",
        "Kalan Zaman Goster=0",
        "Kalan Zaman Ust=20",
        "Kalan Zaman Sol=30",
        "Kalan Zaman Seffaflik=40",
        "Kalan Zaman Arka Renk=50",
        "Kalan Zaman Yazi Rengi=60",
        ansi("Kalan Zaman Arkasini Göster=0"),
    });
    WriteRaw(ini, file);
    // Every value differs from its default, so a key read into the wrong member, or written back
    // differently, shows.
    const clsAppINI s(dir.path().string(), "dd.MM.yyyy");
    EXPECT_EQ(s.Autostart, "1");
    EXPECT_EQ(s.Cookie, "C");
    EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2009, 5, 12));
    EXPECT_EQ(s.Ulke, "55");
    EXPECT_EQ(s.UlkeIndx, "2");
    EXPECT_EQ(s.Sehir, "53");
    EXPECT_EQ(s.SehirIndx, "3");
    EXPECT_EQ(s.Sabah, 25);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(s.EzanYeri[i], "y" + n);
        EXPECT_EQ(s.EzanOkuAyari[i], "o" + n);
        EXPECT_EQ(s.EzanPencereGoster[i], "g" + n);
    }
    // Negative and beyond-16-bit values load as given for these two keys.
    EXPECT_EQ(s.EzanPencereSekli, -1);
    EXPECT_EQ(s.EzanPencereKalmaSuresi, 70000);
    EXPECT_EQ(s.EzanPencereOtomatikKapanma, 0);
    EXPECT_EQ(s.Hatirlat, (std::array<bool, 6>{false, true, false, true, false, true}));
    // DakikaOnce holds 16-bit numbers, so -16 fits, while a ReadRulesPerKey case below shows 40000
    // falling back to 30.
    EXPECT_EQ(s.DakikaOnce, (std::array<std::int16_t, 6>{11, 12, 13, 14, 15, -16}));
    EXPECT_EQ(s.IkindiKerahetZamani, 50);
    EXPECT_FALSE(s.IkindiKerahetHatirlat);
    EXPECT_EQ(s.KalanGoster, "0");
    EXPECT_EQ(s.KalanUst, "20");
    EXPECT_EQ(s.KalanSol, "30");
    EXPECT_EQ(s.KalanSeffaflik, "40");
    EXPECT_EQ(s.KalanArkaRenk, "50");
    EXPECT_EQ(s.KalanYaziRenk, "60");
    EXPECT_EQ(s.KalanArkasiniGöster, "0");
    // Written back byte for byte, order and CRLFs included.
    EXPECT_EQ(ReadTextFile(ini), file);
}

// One line in the file, what it loads as, and the line written back.
struct LineCase {
    const char* what;
    std::string section;
    // The section name without brackets; written is the whole line expected in the file
    // afterwards.
    std::string line;
    std::function<void(const clsAppINI&)> check;
    std::string written;
};

TEST(clsAppINI, ReadRulesPerKey) {
    // Across these cases an empty value keeps the member's initial value (0, off, empty text),
    // text that is not a number takes the key's default, a date not matching the pattern exactly
    // takes 01.01.2001, and an empty date keeps the zero date, written back as 30.12.1899.
    const std::vector<LineCase> cases = {
        {"Hatirlat 3=0 is off", "Hatirlatma", "Hatirlat 3=0",
         [](const clsAppINI& s) { EXPECT_FALSE(s.Hatirlat[2]); }, "Hatirlat 3=0"},
        {"Hatirlat 3=-1 is on and written as 1", "Hatirlatma", "Hatirlat 3=-1",
         [](const clsAppINI& s) { EXPECT_TRUE(s.Hatirlat[2]); }, "Hatirlat 3=1"},
        {"Hatirlat any non-zero number is on", "Hatirlatma", "Hatirlat 3= 7 ",
         [](const clsAppINI& s) { EXPECT_TRUE(s.Hatirlat[2]); }, "Hatirlat 3= 1"},
        {"Hatirlat empty keeps the initial off", "Hatirlatma",
         "Hatirlat 1=", [](const clsAppINI& s) { EXPECT_FALSE(s.Hatirlat[0]); }, "Hatirlat 1=0"},
        {"Hatirlat text takes the default", "Hatirlatma", "Hatirlat 1=yes",
         [](const clsAppINI& s) { EXPECT_TRUE(s.Hatirlat[0]); }, "Hatirlat 1=1"},
        {"Kalma Suresi 5000 ms", "Ezan", "Ezan Pencere Kalma Suresi=5000",
         [](const clsAppINI& s) { EXPECT_EQ(s.EzanPencereKalmaSuresi, 5000); },
         "Ezan Pencere Kalma Suresi=5000"},
        {"Kalma Suresi beyond 16 bits", "Ezan", "Ezan Pencere Kalma Suresi=100000",
         [](const clsAppINI& s) { EXPECT_EQ(s.EzanPencereKalmaSuresi, 100000); },
         "Ezan Pencere Kalma Suresi=100000"},
        {"Kalma Suresi empty takes the default", "Ezan", "Ezan Pencere Kalma Suresi=",
         [](const clsAppINI& s) { EXPECT_EQ(s.EzanPencereKalmaSuresi, 3000); },
         "Ezan Pencere Kalma Suresi=3000"},
        {"Pencere Sekli empty takes the default", "Ezan", "Ezan Pencere Sekli=",
         [](const clsAppINI& s) { EXPECT_EQ(s.EzanPencereSekli, 0); }, "Ezan Pencere Sekli=0"},
        {"Otomatik Kapanma text takes the default", "Ezan", "Ezan Pencere Otomatik Kapanma=x",
         [](const clsAppINI& s) { EXPECT_EQ(s.EzanPencereOtomatikKapanma, 1); },
         "Ezan Pencere Otomatik Kapanma=1"},
        {"Sabah not a number takes the default", "Ezan", "Sabah gunesten once=abc",
         [](const clsAppINI& s) { EXPECT_EQ(s.Sabah, 30); }, "Sabah gunesten once=30"},
        {"Sabah empty keeps the initial 0", "Ezan", "Sabah gunesten once=",
         [](const clsAppINI& s) { EXPECT_EQ(s.Sabah, 0); }, "Sabah gunesten once=0"},
        {"Dakika once beyond 16 bits takes the default", "Hatirlatma", "Dakika once 2=40000",
         [](const clsAppINI& s) { EXPECT_EQ(s.DakikaOnce[1], 30); }, "Dakika once 2=30"},
        {"Dakika once lowest 16-bit number", "Hatirlatma", "Dakika once 2=-32768",
         [](const clsAppINI& s) { EXPECT_EQ(s.DakikaOnce[1], -32768); }, "Dakika once 2=-32768"},
        {"Kerahet zamani empty keeps the initial 0", "Hatirlatma",
         "Ikindi Kerahet zamani=", [](const clsAppINI& s) { EXPECT_EQ(s.IkindiKerahetZamani, 0); },
         "Ikindi Kerahet zamani=0"},
        {"Ulke empty stays empty", "Vakit Bilgileri",
         "Ulke=", [](const clsAppINI& s) { EXPECT_EQ(s.Ulke, ""); }, "Ulke="},
        {"Cookie empty stays empty", "Vakit Bilgileri",
         "Cookie=", [](const clsAppINI& s) { EXPECT_EQ(s.Cookie, ""); }, "Cookie="},
        {"Ezan Oku empty stays empty", "Ezan", "Ezan Oku 2=",
         [](const clsAppINI& s) { EXPECT_EQ(s.EzanOkuAyari[1], ""); }, "Ezan Oku 2="},
        {"Ezan Yeri 3 names slot 3", "Ezan", ansi("Ezan Yeri 3=/müzik/ezan.wav"),
         [](const clsAppINI& s) {
             EXPECT_EQ(s.EzanYeri[2], "/müzik/ezan.wav");
             EXPECT_NE(s.EzanYeri[1], s.EzanYeri[2]);
         },
         ansi("Ezan Yeri 3=/müzik/ezan.wav")},
        {"Kalan Zaman Sol empty keeps the initial empty text", "Pencere", "Kalan Zaman Sol=",
         [](const clsAppINI& s) { EXPECT_EQ(s.KalanSol, ""); }, "Kalan Zaman Sol="},
        {"date in the user's pattern", "Vakit Bilgileri", "Son Indirme Tarihi=29.02.2008",
         [](const clsAppINI& s) { EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2008, 2, 29)); },
         "Son Indirme Tarihi=29.02.2008"},
        {"date with another separator", "Vakit Bilgileri", "Son Indirme Tarihi=12/05/2009",
         [](const clsAppINI& s) { EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2001, 1, 1)); },
         "Son Indirme Tarihi=01.01.2001"},
        {"date not written as the pattern writes it", "Vakit Bilgileri",
         "Son Indirme Tarihi=1.5.2009",
         [](const clsAppINI& s) { EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2001, 1, 1)); },
         "Son Indirme Tarihi=01.01.2001"},
        {"impossible date", "Vakit Bilgileri", "Son Indirme Tarihi=30.02.2009",
         [](const clsAppINI& s) { EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2001, 1, 1)); },
         "Son Indirme Tarihi=01.01.2001"},
        {"empty date keeps the zero date", "Vakit Bilgileri",
         "Son Indirme Tarihi=", [](const clsAppINI& s) { EXPECT_TRUE(s.dtSonIndirme.IsZero()); },
         "Son Indirme Tarihi=30.12.1899"},
        {"names are found whatever their case", "hatirlatma",
         ansi("ikindi kerahetden ÖNCE HATIRLAT=0"),
         [](const clsAppINI& s) { EXPECT_FALSE(s.IkindiKerahetHatirlat); },
         ansi("ikindi kerahetden ÖNCE HATIRLAT=0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string ini = dir.File("MinareSaat.INI");
        // Each case gets a fresh folder with one section and one line, with LF endings; loading
        // fills in the rest with defaults.
        WriteRaw(ini, "[" + c.section + "]\n" + c.line + "\n");
        {
            const clsAppINI s(dir.path().string(), "dd.MM.yyyy");
            c.check(s);
            const std::string file = ReadTextFile(ini);
            EXPECT_TRUE(Contains(file, c.written)) << file;
            // Every file then holds 47 key lines and 5 section headers, 52 lines, whatever the
            // case's line was.
            EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 47 + 5);
        }
    }
}

TEST(clsAppINI, DatePatternOfTheUser) {
    TempDir dir;
    const std::string ini = dir.File("MinareSaat.INI");
    {
        // Without a file, the default date is written in the given pattern: 1/1/2001.
        const clsAppINI s(dir.path().string(), "M/d/yyyy");
        EXPECT_TRUE(Contains(ReadTextFile(ini), "Son Indirme Tarihi=1/1/2001"));
    }
    WriteRaw(ini, "[Vakit Bilgileri]\r\nSon Indirme Tarihi=5/12/2009\r\n");
    {
        const clsAppINI s(dir.path().string(), "M/d/yyyy");
        // Under M/d/yyyy, 5/12/2009 is 12 May 2009.
        EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2009, 5, 12));
    }
    {
        // The same text read with a day-first pattern is not taken as 5 December.
        const clsAppINI s(dir.path().string(), "dd.MM.yyyy");
        EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2001, 1, 1));
    }
    {
        // No pattern yet: day.month.year stands in.
        const clsAppINI s(dir.path().string(), "");
        EXPECT_EQ(s.dtSonIndirme, DateTime::FromCivil(2001, 1, 1));
        // With an empty pattern, the default date is also written back as day.month.year.
        EXPECT_TRUE(Contains(ReadTextFile(ini), "Son Indirme Tarihi=01.01.2001"));
    }
}

TEST(clsAppINI, CommentsAndUnknownSectionsSurvive) {
    TempDir dir;
    const std::string ini = dir.File("MinareSaat.INI");
    // A hand-written comment, blank lines and a section the program does not know.
    const std::string mine = Crlf({
        "; written by hand",
        "[Genel]",
        "Autostart=1",
        "",
        "[Kendi]",
        "; not the program's",
        "x = y",
        "",
    });
    WriteRaw(ini, mine);
    {
        clsAppINI s(dir.path().string(), "dd.MM.yyyy");
        const std::string ezanFile = Utf8ToCp1254(dir.path().string()) + "/Ezanlar/MedineEzani.mp3";
        // The hand-written text stays exactly as it was, and the missing sections are appended
        // after it from [Vakit Bilgileri] on, because [Genel] already exists.
        EXPECT_EQ(ReadTextFile(ini), mine + Join(DefaultSections(ezanFile), 1));
        s.KalanSol = "99";
        s.Hatirlat[5] = false;
        // Update writes the changed members in place and returns true.
        EXPECT_TRUE(s.Update());
        const std::string after = ReadTextFile(ini);
        // The hand-written part is still unchanged at the start of the file.
        EXPECT_EQ(after.substr(0, mine.size()), mine);
        EXPECT_TRUE(Contains(after, "Kalan Zaman Sol=99"));
        EXPECT_TRUE(Contains(after, "Hatirlat 6=0"));
        s.KalanUst = "77";
    }
    // The end writes what changed since the last Update.
    EXPECT_TRUE(Contains(ReadTextFile(ini), "Kalan Zaman Ust=77"));
}

TEST(clsAppINI, ReadOnlyWritesNothing) {
    TempDir dir;
    const std::string ini = dir.File("MinareSaat.INI");
    {
        // The false last argument opens the settings read-only: defaults still load, but Update
        // returns false.
        clsAppINI s(dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
        EXPECT_EQ(s.Sabah, 30);
        s.Sabah = 10;
        EXPECT_FALSE(s.Update());
    }
    EXPECT_FALSE(FileExists(ini));
    // No file and no other entry is created.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    const std::string partial = "[Ezan]\nSabah gunesten once=20\n";
    WriteRaw(ini, partial);
    {
        clsAppINI s(dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
        EXPECT_EQ(s.Sabah, 20);
        s.Sabah = 10;
    }
    // The existing file stays byte for byte; the changed member is never written.
    EXPECT_EQ(ReadTextFile(ini), partial);
}

TEST(clsAppINI, FailedWriteIsReportedAndLeavesNothing) {
    TempDir dir;
    const std::string folder = (dir.path() / "missing").string();
    // The folder does not exist, yet the object still loads its defaults.
    clsAppINI s(folder, "dd.MM.yyyy");
    EXPECT_EQ(s.Sabah, 30);  // the defaults still hold
    EXPECT_FALSE(s.Update());
    // The failed write does not create the folder.
    EXPECT_FALSE(FileExists(folder));

    clsINIFile f;
    f.Path(folder + "/MinareSaat.INI");
    f.Section("Genel");
    f.Key("Autostart");
    f.Value("1");
    // A clsINIFile write into the missing folder reports 0 as its last return code.
    EXPECT_EQ(f.LastReturnCode(), 0);
}

TEST(clsAppINI, UpdateWithNothingChangedKeepsTheFile) {
    TempDir dir;
    const std::string ini = dir.File("MinareSaat.INI");
    clsAppINI s(dir.path().string(), "dd.MM.yyyy");
    const std::string before = ReadTextFile(ini);
    // With nothing changed, Update still returns true and the file stays byte for byte.
    EXPECT_TRUE(s.Update());
    EXPECT_EQ(ReadTextFile(ini), before);
}

// Paths in the settings file: Windows-1254 where the code page holds them, as always; any
// other path as its own bytes behind the UTF-8 mark, so that it comes back unchanged.
TEST(DosyaYolu, KeepsEveryPathAndPlainOnesReadable) {
    struct Case {
        const char* name;
        std::string path;  // in memory
        std::string ini;   // in the file
    };
    // The UTF-8 byte order mark.
    const std::string mark = "\xEF\xBB\xBF";
    // Plain ASCII goes in unchanged and Turkish text goes in as Windows-1254; any other path,
    // invalid UTF-8 included, keeps its own bytes behind the mark, and an empty path stays empty.
    const std::vector<Case> cases = {
        {"ASCII", "/home/ali/ezan.mp3", "/home/ali/ezan.mp3"},
        {"Turkish letters", "/müzik/Öğle ezanı.mp3", ansi("/müzik/Öğle ezanı.mp3")},
        {"Cyrillic", "/музыка/ezan.mp3", mark + "/музыка/ezan.mp3"},
        {"CJK and Greek", "/音楽/Ωρα.wav", mark + "/音楽/Ωρα.wav"},
        {"bytes that are no UTF-8", "/m\xFCzik/e.mp3", mark + "/m\xFCzik/e.mp3"},
        {"begins like the mark", "\xC3\xAF\xC2\xBB\xC2\xBF.mp3",
         mark + "\xC3\xAF\xC2\xBB\xC2\xBF.mp3"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        // Each case is checked both ways, so writing and reading must undo each other.
        EXPECT_EQ(DosyaYoluIniye(c.path), c.ini) << c.name;
        EXPECT_EQ(DosyaYoluIniden(c.ini), c.path) << c.name;
    }
}

TEST(clsAppINI, SoundFilesInFoldersTheCodePageCannotName) {
    TempDir dir;
    // Windows-1254 cannot hold this Cyrillic folder name.
    const std::filesystem::path folder = dir.path() / "Минаре";
    std::filesystem::create_directory(folder);
    const std::string ini = (folder / "MinareSaat.INI").string();
    const std::string chosen = (dir.path() / "音楽" / "ezan.wav").string();
    {
        clsAppINI s(folder.string(), "dd.MM.yyyy");
        // The default sound path is built from that folder.
        EXPECT_EQ(s.EzanYeri[0], folder.string() + "/Ezanlar/MedineEzani.mp3");
        s.EzanYeri[3] = chosen;
        s.EzanYeri[4] = "/müzik/ezan.wav";
    }
    const std::string file = ReadTextFile(ini);
    // The default path and the chosen CJK path are therefore stored behind the mark, while the
    // Turkish-only path goes in as Windows-1254.
    EXPECT_TRUE(
        Contains(file, "Ezan Yeri 1=\xEF\xBB\xBF" + folder.string() + "/Ezanlar/MedineEzani.mp3"))
        << file;
    EXPECT_TRUE(Contains(file, "Ezan Yeri 4=\xEF\xBB\xBF" + chosen)) << file;
    EXPECT_TRUE(Contains(file, ansi("Ezan Yeri 5=/müzik/ezan.wav"))) << file;
    // Reading the file again gives all three paths back as they were set.
    const clsAppINI again(folder.string(), "dd.MM.yyyy");
    EXPECT_EQ(again.EzanYeri[0], folder.string() + "/Ezanlar/MedineEzani.mp3");
    EXPECT_EQ(again.EzanYeri[3], chosen);
    EXPECT_EQ(again.EzanYeri[4], "/müzik/ezan.wav");
}

}  // namespace
}  // namespace ms
