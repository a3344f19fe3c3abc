#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/VakitTablosu.h"
#include "data/Windows1254.h"
#include "data/modDateTime.h"
#include "data/modFile.h"
#include "data/modParse.h"
#include "data/modString.h"
#include "support/TempDir.h"

namespace ms {
namespace {

struct ParseCase {
    std::string text;
    std::string delimiter;
    std::vector<std::string> fields;
};

TEST(ParseString, SplitsAsTheLoaderExpects) {
    const std::string nbspCrLf = "\xA0\r\n";
    const std::vector<ParseCase> cases = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"a|b|", "|", {"a", "b"}},      // a trailing delimiter adds no empty field
        {"|a", "|", {"a"}},             // a leading delimiter is skipped once
        {"||a", "|", {"", "a"}},        // ... only once
        {"|", "|", {""}},               // the text is just the delimiter
        {"a||b", "|", {"a", "", "b"}},  // adjacent delimiters give an empty field
        {"abc", "|", {"abc"}},
        {"x" + nbspCrLf + "y" + nbspCrLf, nbspCrLf, {"x", "y"}},
        {"a\xA0   b\xA0   c", "\xA0   ", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields = {"stale", "stale", "stale", "stale"};
        const auto n = ParseString(c.text, c.delimiter, fields);
        EXPECT_EQ(n, static_cast<std::int32_t>(c.fields.size())) << c.text;
        fields.resize(static_cast<std::size_t>(n));
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}

TEST(ParseString, EmptyTextLeavesFieldsUntouched) {
    std::vector<std::string> fields = {"keep"};
    EXPECT_EQ(ParseString("", "|", fields), 0);
    EXPECT_EQ(fields, std::vector<std::string>{"keep"});
}

TEST(Dates, DmyShapeAndRollOver) {
    EXPECT_TRUE(IsDateDMY("05.12.2009"));
    EXPECT_FALSE(IsDateDMY("5.12.2009"));
    EXPECT_FALSE(IsDateDMY("05/12/2009"));
    EXPECT_EQ(ParseDateDMY("31.04.2009"), DateTime::FromCivil(2009, 5, 1));
    EXPECT_EQ(ParseDateDMY("32.01.2010"), DateTime::FromCivil(2010, 2, 1));
    EXPECT_EQ(ParseDateDMY("01.13.2009"), DateTime::FromCivil(2010, 1, 1));
    EXPECT_EQ(ParseDateDMY("00.03.2024"), DateTime::FromCivil(2024, 2, 29));
    EXPECT_EQ(ParseDateDMY("05.12.2009").SecondOfDay(), 0);
    // the shape of a date without its numbers is no date
    EXPECT_TRUE(ParseDateDMY("ab.cd.efgh").IsZero());
}

TEST(Text, ReplaceFirstOverwritesInPlace) {
    EXPECT_EQ(ReplaceFirst("05 32", " ", ":"), "05:32");
    EXPECT_EQ(ReplaceFirst("05 32 10", " ", ":"), "05:32 10");
    EXPECT_EQ(ReplaceFirst("05:32", " ", ":"), "05:32");
    EXPECT_EQ(ReplaceFirst("", " ", ":"), "");
    EXPECT_EQ(ReplaceFirst("a b", " ", "::"), "a:b");  // the text keeps its length
}

TEST(Text, EncodeUrl) {
    EXPECT_EQ(EncodeURL(ansi("İSTANBUL")), "%DDSTANBUL");
    EXPECT_EQ(EncodeURL("a b"), "a+b");
    EXPECT_EQ(EncodeURL(ansi("TÜRKİYE/x-y")), "T%DCRK%DDYE%2Fx%2Dy");
    EXPECT_EQ(EncodeURL(EncodeURL(ansi("İSTANBUL"))), "%25DDSTANBUL");
}

TEST(Text, HexNames) {
    EXPECT_EQ(HexByte(0), "00");
    EXPECT_EQ(HexByte(10), "0A");
    EXPECT_EQ(HexByte(255), "FF");
    EXPECT_EQ(StrToHex(ansi("TÜRKİYE")), "54DC524BDD5945");
    EXPECT_EQ(StrToHex(ansi("İSTANBUL")), "DD5354414E42554C");
    EXPECT_EQ(HexToStr("54DC524BDD5945"), ansi("TÜRKİYE"));
    EXPECT_EQ(HexToStr("414"), "A");
    EXPECT_EQ(HexToStr(""), "");
    EXPECT_EQ(StrToHex(""), "");
    EXPECT_EQ(HexToStr("41zz42"), "A");  // a pair that is not hex ends the name
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(HexToStr(StrToHex(all)), all);
}

TEST(Text, TurkishToAsciiChangesOnlySixLetters) {
    EXPECT_EQ(TurkishToAscii(ansi("Öğle")), ansi("Ögle"));
    EXPECT_EQ(TurkishToAscii(ansi("İmsak Güneş Akşam Yatsı ĞÇÜ")),
              ansi("Imsak Günes Aksam Yatsi GÇÜ"));
}

TEST(Windows1254, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1254(Cp1254ToUtf8(all)), all);
    EXPECT_EQ(QStringToCp1254(Cp1254ToQString(all)), all);
    EXPECT_EQ(Cp1254ToUtf8("\xDD\xFE\xF0\xFD\x80"), "İşğı€");
    EXPECT_EQ(Utf8ToCp1254("日本"), "??");
}

TEST(MonthTable, FindDayRow) {
    VakitTablosu table;
    EXPECT_TRUE(IsTableEmpty(table));
    EXPECT_EQ(FindDayRow(table, DateTime::FromCivil(2026, 12, 1)), -1);
    table.resize(3);
    table[0].Tarih = DateTime::FromCivil(2026, 12, 1);
    table[2].Tarih = DateTime::FromCivil(2026, 12, 3);
    EXPECT_FALSE(IsTableEmpty(table));
    EXPECT_EQ(FindDayRow(table, DateTime::FromCivil(2026, 12, 3)), 2);
    EXPECT_EQ(FindDayRow(table, DateTime::FromCivil(2026, 12, 2)), -1);
    // a date with a time part is not the day
    EXPECT_EQ(FindDayRow(table, DateTime::FromCivil(2026, 12, 1, 0, 0, 1)), -1);
}

TEST(Files, ReadWriteAppend) {
    test::TempDir dir;
    const std::string path = dir.File("a.txt");
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(FileExists(dir.path().string()));  // folders count
    int err = 0;
    EXPECT_EQ(ReadTextFile(path, err), "");
    EXPECT_EQ(err, ENOENT);
    EXPECT_EQ(WriteTextFile(path, "x\xFE"), 0);
    EXPECT_EQ(ReadTextFile(path, err), "x\xFE\r\n");
    EXPECT_EQ(err, 0);
    AppendTextFile(path, "y");
    EXPECT_EQ(ReadTextFile(path), "x\xFE\r\ny\r\n");
    EXPECT_EQ(WriteTextFile(path, ""), 0);
    EXPECT_EQ(ReadTextFile(path), "\r\n");
    AppendTextFile(dir.File("missing/b.txt"), "ignored");  // no throw, no file
    EXPECT_FALSE(FileExists(dir.File("missing/b.txt")));
}

TEST(Files, FailedWriteKeepsTheOldFileAndLeavesNoLitter) {
    test::TempDir dir;
    const std::string path = dir.File("keep.txt");
    ASSERT_EQ(WriteFileAtomic(path, "old content"), 0);
    EXPECT_NE(WriteFileAtomic(dir.File("no/such/folder.txt"), "x"), 0);
    // Writing over a folder fails at the rename: the folder and its neighbours stay.
    std::filesystem::create_directory(dir.File("folder"));
    std::filesystem::create_directory(dir.File("folder/inside"));
    EXPECT_NE(WriteFileAtomic(dir.File("folder"), "x"), 0);
    EXPECT_EQ(ReadTextFile(path), "old content");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 2u);  // keep.txt and folder: no temporary file left behind
    ASSERT_EQ(WriteFileAtomic(path, "new"), 0);
    EXPECT_EQ(ReadTextFile(path), "new");
}

TEST(Files, ReplacingKeepsModeAndLinks) {
    test::TempDir dir;
    const std::string path = dir.File("private.ini");
    ASSERT_EQ(WriteFileAtomic(path, "a"), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    const std::string link = dir.File("link.ini");
    std::filesystem::create_symlink(path, link);
    ASSERT_EQ(WriteFileAtomic(link, "b"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadTextFile(path), "b");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace ms
