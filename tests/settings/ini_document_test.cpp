// The INI reader and writer on bytes: what a read returns, what a write does to the text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Windows1254.h"
#include "settings/IniDocument.h"

namespace ms {
namespace {

using namespace std::string_literals;

std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

struct ReadCase {
    const char* what;
    std::string file;
    std::string section, key, defaultText;
    std::string expected;
};

TEST(IniRead, AnswersLikeTheProfileFunctions) {
    const std::vector<ReadCase> cases = {
        {"absent key gives the default", "[A]\r\nx=1\r\n", "A", "y", "dflt", "dflt"},
        {"absent section gives the default", "[A]\r\nx=1\r\n", "B", "x", "dflt", "dflt"},
        {"empty file gives the default", "", "A", "x", "dflt", "dflt"},
        {"empty value is not the default", "[A]\r\nx=\r\n", "A", "x", "dflt", ""},
        {"blanks-only value is empty", "[A]\r\nx=  \t \r\n", "A", "x", "dflt", ""},
        {"blanks around names and value", "  [  Vakit Bilgileri ]  \r\n\t Ulke \t=  54DC  \r\n",
         " Vakit Bilgileri", "Ulke  ", "", "54DC"},
        {"blanks inside a value stay", "[A]\r\nx= a  b \r\n", "A", "x", "", "a  b"},
        {"ASCII case", "[GENEL]\r\nAUTOSTART=1\r\n", "genel", "AutoStart", "0", "1"},
        {"Turkish letter case", ansi("[ÖĞÜŞÇ]\r\nÖnce=1\r\n"), ansi("öğüşç"), ansi("ÖNCE"), "",
         "1"},
        {"dotted and dotless i", ansi("[İkindi]\r\nKalan Zaman Arkasini Göster=1\r\n"),
         ansi("ıKINDI"), ansi("KALAN ZAMAN ARKASİNİ GÖSTER"), "", "1"},
        {"LF line ends", "[A]\nx=1\ny=2\n", "A", "y", "", "2"},
        {"mixed line ends, no final line end", "[A]\r\nx=1\ny=2", "A", "y", "", "2"},
        {"value holding '='", "[A]\r\nx=a=b\r\n", "A", "x", "", "a=b"},
        {"first key of a name wins", "[A]\r\nx=1\r\nx=2\r\n", "A", "x", "", "1"},
        {"only the first section of a name is searched", "[A]\r\nx=1\r\n[a]\r\ny=2\r\n", "A", "y",
         "none", "none"},
        {"comment is not a key", "[A]\r\n;x=1\r\n", "A", ";x", "none", "none"},
        {"line without '=' is not a key", "[A]\r\nx\r\n", "A", "x", "none", "none"},
        {"keys before the first section belong to none", "x=1\r\n[A]\r\n", "A", "x", "none",
         "none"},
        {"text after the closing bracket", "[A] ; note\r\nx=1\r\n", "A", "x", "", "1"},
        {"unclosed bracket is no header", "[A]\r\n[B\r\nx=1\r\n", "A", "x", "", "1"},
        {"code-page bytes pass through", "[A]\r\nx=\xDE\xF0\x80\xFF\r\n", "A", "x", "",
         "\xDE\xF0\x80\xFF"},
        {"default loses trailing blanks", "", "A", "x", " d  ", " d"},
        {"name with a NUL ends there", "[A]\r\nx=1\r\n", "A", "x\0junk"s, "", "1"},
    };
    for (const auto& c : cases) {
        const IniDocument doc = IniDocument::Parse(c.file);
        EXPECT_EQ(ProfileString(doc, c.section, c.key, c.defaultText), c.expected) << c.what;
    }
}

TEST(IniRead, LongValuesAndDefaultsAreCutTo254) {
    const std::string longValue(300, 'v');
    const IniDocument doc = IniDocument::Parse("[A]\r\nx=" + longValue + "\r\n");
    EXPECT_EQ(ProfileString(doc, "A", "x", ""), std::string(254, 'v'));
    EXPECT_EQ(ProfileString(doc, "A", "missing", std::string(300, 'd')), std::string(254, 'd'));
    const std::string exact(254, 'e');
    EXPECT_EQ(ProfileString(IniDocument::Parse("[A]\nx=" + exact), "A", "x", ""), exact);
}

TEST(IniNames, EqualityFoldsCaseAndIgnoresOuterBlanks) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"Genel", "GENEL", true},
        {" Genel\t", "genel", true},
        {"Gen el", "Genel", false},
        {ansi("Ş"), ansi("ş"), true},
        {ansi("Ğ"), ansi("ğ"), true},
        {ansi("Ü"), ansi("ü"), true},
        {ansi("Ç"), ansi("ç"), true},
        {ansi("Ö"), ansi("ö"), true},
        {ansi("İ"), "i", true},
        {ansi("ı"), "I", true},
        {ansi("Ş"), "S", false},
        {ansi("ö"), "o", false},
        {"\xD7", "\xF7", false},  // multiplication and division signs are not letters
        {"a", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniNamesEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(IniNamesEqual(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(IniWrite, CreatesSectionAndKeyInAnEmptyDocument) {
    IniDocument doc = IniDocument::Parse("");
    EXPECT_EQ(doc.Write("Genel", "Autostart", "0"), IniEdit::Changed);
    EXPECT_EQ(doc.Write("Vakit Bilgileri", "Ulke", ""), IniEdit::Changed);
    EXPECT_EQ(doc.Write("Genel", "Yeni", "x"), IniEdit::Changed);
    EXPECT_EQ(doc.Serialize(),
              Crlf({"[Genel]", "Autostart=0", "Yeni=x", "[Vakit Bilgileri]", "Ulke="}));
}

TEST(IniWrite, ChangesOnlyWhatWasWritten) {
    const std::string original = Crlf({
        "; settings of the program",
        "",
        "[Genel]",
        "  AutoStart = 0  ; not a comment, part of the value",
        "Other line without equals",
        "",
        "; about the next section",
        "[Vakit Bilgileri]",
        "Ulke=54DC524BDD5945",
        "Sehir=DD5354414E42554C",
        "",
        "[Unknown]",
        "\xDE\xFE=\xD0\xF0",
    });
    IniDocument doc = IniDocument::Parse(original);
    EXPECT_EQ(doc.Serialize(), original);

    EXPECT_EQ(doc.Write("genel", "autostart", "1"), IniEdit::Changed);
    EXPECT_EQ(doc.Write("Genel", "Added", "a"), IniEdit::Changed);
    EXPECT_EQ(doc.Write("Vakit Bilgileri", "Sehir", "41"), IniEdit::Changed);
    EXPECT_EQ(doc.Write("Vakit Bilgileri", "Cookie", "c=d"), IniEdit::Changed);
    EXPECT_EQ(doc.Write("Ezan", "Sabah gunesten once", "30"), IniEdit::Changed);
    EXPECT_EQ(doc.Serialize(), Crlf({
                                   "; settings of the program",
                                   "",
                                   "[Genel]",
                                   "  AutoStart = 1",
                                   "Added=a",
                                   "Other line without equals",
                                   "",
                                   "; about the next section",
                                   "[Vakit Bilgileri]",
                                   "Ulke=54DC524BDD5945",
                                   "Sehir=41",
                                   "Cookie=c=d",
                                   "",
                                   "[Unknown]",
                                   "\xDE\xFE=\xD0\xF0",
                                   "[Ezan]",
                                   "Sabah gunesten once=30",
                               }));
}

TEST(IniWrite, NewKeyOfAnEmptySectionFollowsItsHeader) {
    IniDocument doc = IniDocument::Parse("[A]\r\n\r\n; b\r\n[B]\r\n");
    EXPECT_EQ(doc.Write("A", "x", "1"), IniEdit::Changed);
    EXPECT_EQ(doc.Serialize(), Crlf({"[A]", "x=1", "", "; b", "[B]"}));
}

TEST(IniWrite, SameValueChangesNothing) {
    IniDocument doc = IniDocument::Parse("[A]\nx = 1 \n");
    EXPECT_EQ(doc.Write("A", "X", "1"), IniEdit::Unchanged);
    EXPECT_EQ(doc.Write("A", "x", " 1"), IniEdit::Unchanged);
    EXPECT_EQ(doc.Serialize(), "[A]\r\nx = 1 \r\n");
}

TEST(IniWrite, ValueEndsAtALineBreakOrNul) {
    struct Case {
        std::string value, stored;
    };
    const std::vector<Case> cases = {
        {"a\r\n[Evil]\r\nk=v", "a"}, {"a\nb", "a"}, {"a\rb", "a"}, {"a\0b"s, "a"},
        {"\xDE\xF0", "\xDE\xF0"},
    };
    for (const auto& c : cases) {
        IniDocument doc = IniDocument::Parse("");
        ASSERT_EQ(doc.Write("A", "x", c.value), IniEdit::Changed);
        EXPECT_EQ(doc.Serialize(), "[A]\r\nx=" + c.stored + "\r\n");
        const IniDocument again = IniDocument::Parse(doc.Serialize());
        EXPECT_EQ(again.SectionNames(), std::vector<std::string_view>{"A"});
    }
}

TEST(IniWrite, NamesThatCannotBeWrittenAreRejected) {
    struct Case {
        std::string section, key;
    };
    const std::vector<Case> cases = {
        {"A", "x=y"},  {"A", ";x"},   {"A", "[x]"},  {"A", "x\ny"},
        {"A", "x\ry"}, {"A\nB", "x"}, {"A\rB", "x"},
    };
    for (const auto& c : cases) {
        IniDocument doc = IniDocument::Parse("[A]\r\n");
        EXPECT_EQ(doc.Write(c.section, c.key, "v"), IniEdit::Rejected) << c.section << "/" << c.key;
        EXPECT_EQ(doc.Serialize(), "[A]\r\n");
    }
    // Names that do read back are accepted, odd as they are.
    IniDocument doc = IniDocument::Parse("");
    EXPECT_EQ(doc.Write("[]x]", "", "v"), IniEdit::Changed);
    EXPECT_EQ(doc.Write("", "k", "v"), IniEdit::Changed);
    const IniDocument again = IniDocument::Parse(doc.Serialize());
    EXPECT_EQ(ProfileString(again, "[]x]", "", "d"), "v");
    EXPECT_EQ(ProfileString(again, "", "k", "d"), "v");
}

TEST(IniDelete, KeyGoesWithAllItsLinesInTheFirstSection) {
    IniDocument doc = IniDocument::Parse(Crlf({"[A]", "x=1", "; c", "X = 2", "y=3", "[B]", "x=4"}));
    EXPECT_EQ(doc.DeleteKey("a", "x"), IniEdit::Changed);
    EXPECT_EQ(doc.Serialize(), Crlf({"[A]", "; c", "y=3", "[B]", "x=4"}));
    EXPECT_EQ(ProfileString(doc, "A", "x", "gone"), "gone");
    EXPECT_EQ(doc.DeleteKey("A", "x"), IniEdit::Unchanged);
    EXPECT_EQ(doc.DeleteKey("Missing", "x"), IniEdit::Unchanged);
}

TEST(IniDelete, SectionGoesWithEverythingUpToTheNextHeader) {
    IniDocument doc = IniDocument::Parse(
        Crlf({"; top", "[A]", "x=1", "", "; c", "[B]", "y=2", "[a]", "z=3", "[C]", "w=4"}));
    EXPECT_EQ(doc.DeleteSection(" A "), IniEdit::Changed);
    EXPECT_EQ(doc.Serialize(), Crlf({"; top", "[B]", "y=2", "[C]", "w=4"}));
    EXPECT_EQ(doc.DeleteSection("A"), IniEdit::Unchanged);
}

TEST(IniLists, KeyAndSectionNamesEachFollowedByNul) {
    const IniDocument doc = IniDocument::Parse(
        Crlf({"k0=v", "[A]", " x =1", "; c", "Y=", "[Empty]", "[]", "z=1", "[B]", "[A]", "w=2"}));
    EXPECT_EQ(ProfileKeyNames(doc, "a", "dflt"), "x\0Y\0"s);
    EXPECT_EQ(ProfileKeyNames(doc, "Empty", "dflt"), "");
    EXPECT_EQ(ProfileKeyNames(doc, "Missing", "dflt"), "dflt");
    EXPECT_EQ(ProfileSectionNames(doc), "A\0Empty\0\0B\0A\0"s);
    EXPECT_EQ(ProfileSectionNames(IniDocument::Parse("")), "");
}

TEST(IniLists, ListThatDoesNotFitIsCut) {
    std::string file = "[A]\r\n";
    for (int i = 0; i < 1100; ++i) file += "key" + std::to_string(1000 + i) + "=v\r\n";
    const IniDocument doc = IniDocument::Parse(file);  // 1100 names of 7 + 1 characters
    const std::string list = ProfileKeyNames(doc, "A", "");
    ASSERT_EQ(list.size(), kIniListBuffer - 2);
    EXPECT_EQ(list.substr(0, 8), "key1000\0"s);
    // Exactly filling the buffer with the closing NUL still fits.
    EXPECT_EQ(ProfileKeyNames(doc, "A", "", 8801).size(), 8800u);
    EXPECT_EQ(ProfileKeyNames(doc, "A", "", 8800).size(), 8798u);
}

TEST(IniParse, LinesSurviveAndLineEndsBecomeCrLf) {
    const std::string lfFile = "; c\n[A]\nx=1\n\n  odd line \t\n[B]\r\ny=\xFE";
    const IniDocument doc = IniDocument::Parse(lfFile);
    EXPECT_EQ(doc.LineCount(), 7u);
    EXPECT_EQ(doc.Serialize(), Crlf({"; c", "[A]", "x=1", "", "  odd line \t", "[B]", "y=\xFE"}));
    EXPECT_EQ(IniDocument::Parse(doc.Serialize()).Serialize(), doc.Serialize());
}

TEST(IniInteger, WholeDecimalNumbersOnly) {
    struct Case {
        std::string text;
        bool ok;
        std::int64_t value;
    };
    const std::vector<Case> cases = {
        {"0", true, 0},
        {"-1", true, -1},
        {" +42 ", true, 42},
        {"007", true, 7},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"12abc", false, 0},
        {"1 2", false, 0},
        {"&H10", false, 0},
    };
    for (const auto& c : cases) {
        std::int64_t v = 12345;
        EXPECT_EQ(ParseIniInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace ms
