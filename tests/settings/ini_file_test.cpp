// clsINIFile against real files: what reaches the disk, when, and what a failure leaves.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/modFile.h"
#include "settings/clsINIFile.h"
#include "support/TempDir.h"

namespace ms {
namespace {

using namespace std::string_literals;
using test::TempDir;

clsINIFile At(const std::string& path, const std::string& section, const std::string& key) {
    clsINIFile ini;
    ini.Path(path);
    ini.Section(section);
    ini.Key(key);
    return ini;
}

ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(clsINIFile, StartsEmpty) {
    const clsINIFile ini;
    EXPECT_EQ(ini.Path(), "");
    EXPECT_EQ(ini.Section(), "");
    EXPECT_EQ(ini.Key(), "");
    EXPECT_EQ(ini.Default(), "");
    EXPECT_EQ(ini.LastReturnCode(), 0);
    EXPECT_FALSE(ini.Success());
}

TEST(clsINIFile, ReadsGiveDefaultOrValueAndCreateNothing) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    clsINIFile ini = At(path, "S", "k");
    ini.Default("FAIL");
    EXPECT_EQ(ini.Value(), "FAIL");  // no file
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ini.LastReturnCode(), 0);

    ASSERT_EQ(WriteFileAtomic(path, "[S]\r\nk=\r\nlong=" + std::string(300, 'x') + "\r\n"), 0);
    EXPECT_EQ(ini.Value(), "");  // present, empty
    ini.Key("absent");
    EXPECT_EQ(ini.Value(), "FAIL");
    ini.Key("long");
    EXPECT_EQ(ini.Value(), std::string(254, 'x'));
    ini.Section("Other");
    EXPECT_EQ(ini.Value(), "FAIL");
}

TEST(clsINIFile, WriteCreatesTheFileAndRemovesNuls) {
    TempDir dir;
    const std::string path = dir.File("new.ini");
    clsINIFile ini = At(path, "Genel", "Autostart");
    ini.Value(
        "\0"
        "1\0\0"
        "2\0"s);
    EXPECT_EQ(ini.LastReturnCode(), 1);
    EXPECT_TRUE(ini.Success());
    EXPECT_EQ(ReadTextFile(path), "[Genel]\r\nAutostart=12\r\n");
    EXPECT_EQ(ini.Value(), "12");
}

TEST(clsINIFile, NothingIsCached) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    clsINIFile ini = At(path, "S", "k");
    ini.Value("1");
    ASSERT_EQ(WriteFileAtomic(path, "[S]\nk=changed outside\nj=2\n"), 0);
    EXPECT_EQ(ini.Value(), "changed outside");
    ini.Key("n");
    ini.Value("3");  // the write starts from the file as it is now
    EXPECT_EQ(ReadTextFile(path), "[S]\r\nk=changed outside\r\nj=2\r\nn=3\r\n");
}

TEST(clsINIFile, WriteThatChangesNothingLeavesTheFileAlone) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    ASSERT_EQ(WriteFileAtomic(path, "[S]\nk=1\n"), 0);
    const ino_t before = Inode(path);
    clsINIFile ini = At(path, "s", "K");
    ini.Value("1");
    EXPECT_EQ(ini.LastReturnCode(), 1);
    ini.Key("absent");
    ini.DeleteKey();
    EXPECT_EQ(ini.LastReturnCode(), 1);
    EXPECT_EQ(Inode(path), before);  // an atomic rewrite would have made a new file
    EXPECT_EQ(ReadTextFile(path), "[S]\nk=1\n");

    // Deleting from a missing file does not create it.
    clsINIFile missing = At(dir.File("none.ini"), "S", "k");
    missing.DeleteKey();
    missing.DeleteSection();
    EXPECT_TRUE(missing.Success());
    EXPECT_FALSE(FileExists(dir.File("none.ini")));
}

TEST(clsINIFile, FailedWriteKeepsTheOldFileAndReportsZero) {
    TempDir dir;
    {
        clsINIFile ini = At(dir.File("no such folder/a.ini"), "S", "k");
        ini.Value("1");
        EXPECT_EQ(ini.LastReturnCode(), 0);
        EXPECT_FALSE(ini.Success());
        ini.DeleteKey();  // nothing to delete: nothing to fail
        EXPECT_EQ(ini.LastReturnCode(), 1);
    }
    {
        // The new file beside it gets a longer name than the folder allows, so the save
        // fails after the old file was read.
        const std::string path = dir.File(std::string(250, 'n'));
        std::ofstream(path, std::ios::binary) << "[S]\r\nk=old\r\n";
        clsINIFile ini = At(path, "S", "k");
        ini.Value("new");
        EXPECT_EQ(ini.LastReturnCode(), 0);
        EXPECT_EQ(ReadTextFile(path), "[S]\r\nk=old\r\n");
        ini.Value("old");  // no change, no save needed
        EXPECT_EQ(ini.LastReturnCode(), 1);
        ini.Value("x");
        ini.Value("old");  // a later success does report success again
        EXPECT_EQ(ini.LastReturnCode(), 1);
    }
    {
        // Something that is there but cannot be read as a file is never replaced.
        const std::string path = dir.File("folder.ini");
        std::filesystem::create_directory(path);
        clsINIFile ini = At(path, "S", "k");
        ini.Default("d");
        EXPECT_EQ(ini.Value(), "d");
        ini.Value("1");
        EXPECT_EQ(ini.LastReturnCode(), 0);
        EXPECT_TRUE(std::filesystem::is_directory(path));
    }
    {
        clsINIFile ini = At(dir.File("a.ini"), "S", "bad=key");
        ini.Value("1");
        EXPECT_EQ(ini.LastReturnCode(), 0);
        EXPECT_FALSE(FileExists(dir.File("a.ini")));
    }
}

TEST(clsINIFile, DeleteKeyAndSection) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    ASSERT_EQ(WriteFileAtomic(path, "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"), 0);
    clsINIFile ini = At(path, "A", "x");
    ini.DeleteKey();
    EXPECT_TRUE(ini.Success());
    ini.Default("gone");
    EXPECT_EQ(ini.Value(), "gone");
    EXPECT_EQ(ReadTextFile(path), "[A]\r\ny=2\r\n[B]\r\nz=3\r\n");
    ini.Section("b");
    ini.DeleteSection();
    EXPECT_TRUE(ini.Success());
    EXPECT_EQ(ReadTextFile(path), "[A]\r\ny=2\r\n");
}

TEST(clsINIFile, ListsAndEnumerations) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    ASSERT_EQ(WriteFileAtomic(path, "[A]\r\nb=1\r\na=2\r\n[]\r\n[Empty]\r\n[C]\r\nc=3\r\n"), 0);
    clsINIFile ini = At(path, "A", "");
    EXPECT_EQ(ini.INISection(), "b\0a\0"s);
    EXPECT_EQ(ini.Sections(), "A\0\0Empty\0C\0"s);

    std::vector<std::string> names = {"stale"};
    std::int32_t count = -1;
    ini.EnumerateCurrentSection(names, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));

    ini.EnumerateAllSections(names, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Empty", "C"}));

    for (const char* section : {"Empty", "Missing"}) {
        names = {"stale"};
        count = -1;
        ini.Section(section);
        ini.EnumerateCurrentSection(names, count);
        EXPECT_EQ(count, 0) << section;
        EXPECT_TRUE(names.empty()) << section;
    }

    clsINIFile none = At(dir.File("none.ini"), "A", "");
    none.EnumerateAllSections(names, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.empty());
}

TEST(clsINIFile, CLngDefault) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"12", 12},         {"abc", 7},
        {"FAIL", 7},        {"", 7},
        {" -5 ", -5},       {"2147483647", 2147483647},
        {"2147483648", 7},  {"-2147483648", INT32_MIN},
        {"-2147483649", 7}, {"1.5", 7},
        {"12abc", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(clsINIFile::CLngDefault(c.text, 7), c.expected) << c.text;
}

// The same run of reads, writes and deletes, key by key and as one batch, must leave the same
// file and see the same values.
TEST(clsINIFile, BatchLeavesWhatKeyByKeyLeaves) {
    const std::string start = "; keep\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\nz=3\r\n[Gone]\r\nq=1\r\n";
    using Step = std::function<void(clsINIFile&, std::vector<std::string>&)>;
    const std::vector<Step> steps = {
        [](clsINIFile& f, auto&) {
            f.Section("A");
            f.Key("x");
            f.Value("10");
        },
        [](clsINIFile& f, auto& seen) { seen.push_back(f.Value()); },
        [](clsINIFile& f, auto&) {
            f.Key("new");
            f.Value("n");
        },
        [](clsINIFile& f, auto&) {
            f.Section("B");
            f.Key("y");
            f.DeleteKey();
        },
        [](clsINIFile& f, auto& seen) {
            f.Default("none");
            seen.push_back(f.Value());
        },
        [](clsINIFile& f, auto&) {
            f.Section("gone");
            f.DeleteSection();
        },
        [](clsINIFile& f, auto&) {
            f.Section("C");
            f.Key("c");
            f.Value("3");
        },
        [](clsINIFile& f, auto&) {
            f.Section("A");
            f.Key("x");
            f.Value("1");
        },
        [](clsINIFile& f, auto& seen) { seen.push_back(f.Sections()); },
        [](clsINIFile& f, auto& seen) {
            f.Section("A");
            seen.push_back(f.INISection());
        },
    };
    TempDir dir;
    const std::string one = dir.File("one.ini"), batch = dir.File("batch.ini");
    ASSERT_EQ(WriteFileAtomic(one, start), 0);
    ASSERT_EQ(WriteFileAtomic(batch, start), 0);

    std::vector<std::string> seenOne, seenBatch;
    clsINIFile a;
    a.Path(one);
    for (const auto& step : steps) step(a, seenOne);

    clsINIFile b;
    b.Path(batch);
    b.BeginBatch();
    EXPECT_TRUE(b.InBatch());
    for (const auto& step : steps) step(b, seenBatch);
    EXPECT_EQ(ReadTextFile(batch), start);  // nothing reaches the file before Commit
    EXPECT_TRUE(b.Commit());
    EXPECT_FALSE(b.InBatch());
    EXPECT_EQ(b.LastReturnCode(), 1);

    EXPECT_EQ(seenBatch, seenOne);
    EXPECT_EQ(ReadTextFile(batch), ReadTextFile(one));
    EXPECT_EQ(ReadTextFile(one),
              "; keep\r\n[A]\r\nx=1\r\nnew=n\r\n\r\n[B]\r\nz=3\r\n[C]\r\nc=3\r\n");
}

TEST(clsINIFile, BatchReportsFailure) {
    TempDir dir;
    {
        clsINIFile ini = At(dir.File("no such folder/a.ini"), "S", "k");
        ini.BeginBatch();
        ini.Value("1");
        EXPECT_FALSE(ini.Commit());
        EXPECT_EQ(ini.LastReturnCode(), 0);
    }
    {
        // A rejected write fails the batch, but the good writes are saved as they would be
        // one by one.
        const std::string path = dir.File("a.ini");
        clsINIFile ini = At(path, "S", "k");
        ini.BeginBatch();
        ini.Value("1");
        ini.Key("bad=key");
        ini.Value("2");
        EXPECT_FALSE(ini.Commit());
        EXPECT_EQ(ReadTextFile(path), "[S]\r\nk=1\r\n");
    }
    {
        // A batch that changes nothing does not rewrite the file.
        const std::string path = dir.File("same.ini");
        ASSERT_EQ(WriteFileAtomic(path, "[S]\nk=1\n"), 0);
        const ino_t before = Inode(path);
        clsINIFile ini = At(path, "S", "k");
        ini.BeginBatch();
        ini.Value("1");
        EXPECT_TRUE(ini.Commit());
        EXPECT_EQ(Inode(path), before);
    }
}

}  // namespace
}  // namespace ms
