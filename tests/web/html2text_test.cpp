#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Html2TextReference.h"
#include "data/Windows1254.h"
#include "platform/EventPacer.h"
#include "platform/IEventPump.h"
#include "support/TempDir.h"
#include "web/modHTML2Text.h"

namespace ms {
namespace {

const std::string kNbsp = "\xA0";

// The page as the monthly download hands it over: a fragment wrapped in a body. The closing
// tags keep the fragment's own last characters away from the end of the input.
std::string Body(const std::string& fragment) {
    return "<HTML><BODY>" + fragment + "</BODY></HTML>";
}

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += s;
    return r;
}

// Shows control characters and Windows-1254 bytes readably in failure messages.
std::string Show(const std::string& s) {
    std::ostringstream o;
    for (unsigned char c : s) {
        if (c == '\r')
            o << "\\r";
        else if (c == '\n')
            o << "\\n";
        else if (c == '\t')
            o << "\\t";
        else if (c < 32 || c >= 127)
            o << "\\x" << std::hex << int(c) << std::dec;
        else
            o << c;
    }
    return o.str();
}

#define EXPECT_TEXT(actual, expected) EXPECT_EQ(Show(actual), Show(expected))

TEST(HTML2Text, WorkedExampleOfTwoDayRows) {
    const std::string page =
        "<HTML><BODY><Table  border=1><tr><td>01.12.2009&nbsp;</td><td>05 49&nbsp;</td></tr>"
        "\r\n<tr>\r\n<td>02.12.2009&nbsp;</td><td>05 50&nbsp;</td></tr></Table></BODY></HTML>";
    const std::string expected = "\r\n01.12.2009" + kNbsp + "   05 49" + kNbsp + "\r\n02.12.2009" +
                                 kNbsp + "   05 50" + kNbsp;
    EXPECT_TEXT(HTML2Text(page), expected);
}

struct Case {
    const char* what;
    std::string html;
    std::string text;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_TEXT(HTML2Text(c.html), c.text) << c.what;
    }
}

TEST(HTML2Text, BodyAndTitle) {
    ExpectAll({
        {"nothing before the body", "<html>outside<body>inside</body></html>", "inside"},
        {"the title even before the body, then a blank line",
         "<html><head><title>Namaz Vakitleri</title></head><body>x</body></html>",
         "Namaz Vakitleri\r\n\r\nx"},
        {"the title keeps its line breaks and blanks",
         "<html><title>a\r\n  b</title><body>x</body></html>", "a\r\n  b\r\n\r\nx"},
        {"the title tag with attributes", "<html><TITLE lang=tr>T</TITLE><body>x</body></html>",
         "T\r\n\r\nx"},
        {"a title that runs to the end stops before the last character", "<html><title>abcdef",
         "abcde\r\n\r\n"},
        {"no body at all", "<html><p>text</p></html>", ""},
        {"a body tag with attributes", "<html><body bgcolor=white>x</body></html>", "x"},
    });
}

TEST(HTML2Text, References) {
    ExpectAll({
        {"amp", Body("x &amp; y"), "x & y"},
        {"upper-case name", Body("&AMP;"), "&"},
        {"capital letter name", Body("&Uuml;"), "\xDC"},
        {"small letter name", Body("&uuml;"), "\xFC"},
        {"Turkish letters by their old names", Body("&Yacute;&THORN;&eth;"), "\xDD\xDE\xF0"},
        {"quot gives nothing", Body("&quot;x&quot;"), "x"},
        {"numeric", Body("&#65;"), "A"},
        {"numeric past the code page, a Turkish letter", Body("&#350;&#305;"), "\xDE\xFD"},
        {"no semicolon", Body("a&b"), "a&b"},
        {"semicolon after another ampersand", Body("a&b&amp;"), "a&b&"},
        {"semicolon seven after the ampersand", Body("x&frac12;x&abcdef;x"), "x\xBDxx"},
        {"semicolon eight after the ampersand", Body("x&abcdefg;x"), "x&abcdefg;x"},
        {"a reference to nothing still ends a blank run", Body("a &quot; b"), "a  b"},
        {"nbsp is not whitespace", Body("a&nbsp; &nbsp;b"), "a" + kNbsp + " " + kNbsp + "b"},
        {"ampersand at the very end of the body", Body("x&"), "x&"},
    });
}

TEST(HTML2Text, Whitespace) {
    ExpectAll({
        {"a run between words becomes one blank", Body("a \t\r\n  b"), "a b"},
        {"whitespace between two tags is dropped", Body("<b>x</b> \r\n <i>y</i>"), "xy"},
        {"a blank after a tag survives before text", Body("<b>x</b> y"), "x y"},
        {"a line break after a tag is swallowed before text", Body("<b>x</b>\r\ny"), "xy"},
        {"a run after a tag that ends in a blank gives one blank", Body("<b>x</b>\r\n y"), "x y"},
        {"leading blank of the body", Body(" x"), " x"},
        {"control characters count as whitespace",
         Body("a\x01\x02"
              "b"),
         "a b"},
        {"code 31 is neither text nor whitespace",
         Body("a\x1f"
              "b"),
         "ab"},
        {"other bytes are copied",
         Body("\xDE"
              "ehir \x80"),
         "\xDE"
         "ehir \x80"},
    });
}

TEST(HTML2Text, LongLinesBreakAfterColumn75) {
    // Fifteen words of four letters and a blank reach column 75 with the fifteenth blank.
    const std::string line = Repeat("abcd ", 15);
    EXPECT_TEXT(HTML2Text(Body(line + "efgh ijkl")), line + "\r\nefgh ijkl");

    // A word is never split, however long.
    const std::string word(120, 'w');
    EXPECT_TEXT(HTML2Text(Body(word + " x")), word + " \r\nx");

    // Whitespace inside a script counts in the column and its line break is output; the
    // script's dashes are output but take no column.
    EXPECT_TEXT(HTML2Text(Body(Repeat("ab ", 24) + "<script> q - r - s</script>x")),
                Repeat("ab ", 24) + "--\r\nx");

    // A line break that the table emits starts the count again.
    EXPECT_TEXT(HTML2Text(Body(Repeat("abcd ", 10) + "<br>" + Repeat("abcd ", 10) + "x")),
                Repeat("abcd ", 10) + "\r\n" + Repeat("abcd ", 10) + "x");
}

TEST(HTML2Text, CommentsAndScripts) {
    ExpectAll({
        {"comment dropped with its end", Body("a<!-- hidden - text -->b"), "ab"},
        {"blanks around a comment", Body("a <!-- x --> b"), "a b"},
        {"comment end written with blanks", Body("a<!-- x - - >b"), "ab"},
        {"tags inside a comment are not read", Body("a<!-- <p> <br> -->b"), "ab"},
        {"a comment before any text is not closed by its own end", Body("<!-- -->after<p>x"), ""},
        {"such a comment closes at a later end once text was seen", Body("<!-- -->after-->shown"),
         "shown"},
        {"a comment that never ends hides the rest", Body("a<!-- x - y"), "a"},
        {"script dropped, its dashes kept", Body("a<script>var b = 1 - 2;</script>c"), "a-c"},
        {"script tag with attributes", Body("a<SCRIPT type=x>q</ script >b"), "ab"},
        {"a dash before any text is dropped", Body("- x-y"), " x-y"},
    });
}

TEST(HTML2Text, ParagraphsBreaksAndOptions) {
    ExpectAll({
        {"paragraph after text", Body("a<p>b"), "a\r\n\r\nb"},
        {"paragraph before text", Body("<p>a"), "a"},
        {"one blank line for two paragraphs", Body("a<p><P class=x>b"), "a\r\n\r\nb"},
        {"break", Body("a<br>b"), "a\r\nb"},
        {"a second break at a line start does nothing", Body("a<br><BR>b"), "a\r\nb"},
        {"break with a slash is no break", Body("a<br />b"), "ab"},
        {"options", Body("<select><option>a<option value=2>b</select>"), "\r\n\ta\r\n\tb"},
    });
}

TEST(HTML2Text, Lists) {
    ExpectAll({
        {"ordered", Body("<ol><li>one<li>two</ol>after"),
         "\r\n\r\n\r\n1. one\r\n2. two\r\n\r\nafter"},
        {"numbering starts again after the list ends", Body("x<ol><li>a</ol><ol><li>b</ol>"),
         "x\r\n\r\n\r\n1. a\r\n\r\n\r\n\r\n\r\n1. b\r\n\r\n"},
        {"unordered", Body("<ul><li>a<li>b</ul>c"), "\r\n\r\n\r\n\x95 a\r\n\x95 b\r\n\r\nc"},
    });
}

TEST(HTML2Text, TableRows) {
    const std::string x32(32, 'x');
    const std::string x33(33, 'x');
    const std::string x70(70, 'x');
    ExpectAll({
        {"cells of a short row on one line", Body("<table><tr><td>a</td><td>b</td></tr></table>"),
         "\r\na   b"},
        {"64 characters: still short",
         Body("<table><tr><td>" + x32 + "</td><td>" + x32 + "</td></tr></table>"),
         "\r\n" + x32 + "   " + x32},
        {"65 characters: every cell on its own line",
         Body("<table><tr><td>" + x32 + "</td><td>" + x33 + "</td></tr></table>"),
         "\r\n\r\n" + x32 + "\r\n" + x33},
        {"a reference counts its raw characters",
         Body("<table><tr><td>" + Repeat("&nbsp;", 10) + "abcd</td></tr></table>"),
         "\r\n" + Repeat(kNbsp, 10) + "abcd"},
        {"a reference counts its raw characters, one more",
         Body("<table><tr><td>" + Repeat("&nbsp;", 10) + "abcde</td></tr></table>"),
         "\r\n\r\n" + Repeat(kNbsp, 10) + "abcde"},
        {"a break in a cell makes the row long", Body("<tr><td>a<br>b</td><td>c</td></tr>"),
         "\r\n\r\na\r\nb\r\nc"},
        {"a paragraph in a cell makes the row long", Body("<tr><td>a<p class=q>b</td></tr>"),
         "\r\n\r\na\r\n\r\nb"},
        {"header cells", Body("<tr><th>a</td><TH align=left>b</td></tr>"), "\r\na   b"},
        {"only /TD ends a cell for the scan: /TH lets it read to the end, which ends all",
         Body("x<tr><th>a</th><th>b</th></tr>"), "x"},
        {"after a row that ended with /TR a row without a tag first is short at once",
         Body("<tr><td>a</td></tr>\r\n<tr>\r\n<td>" + x70 + "</td><td>y</td></tr>"),
         "\r\na\r\n" + x70 + "   y"},
        {"a row followed by a tag is counted afresh",
         Body("<tr><td>a</td></tr><tr><td>" + x70 + "</td><td>y</td></tr>"),
         "\r\na\r\n\r\n" + x70 + "\r\ny"},
        {"after a scan that ended at a new table the row is long at once",
         Body("<tr>x<table><tr>\r\n<td>a</td><td>b</td></tr></table></tr>"),
         "\r\nx\r\n\r\n\r\na\r\nb"},
        {"cells outside any row each start a line", Body("<td>a<td>b"), "\r\na\r\nb"},
        {"a row without an end finishes the conversion", Body("x<tr><td>a"), "x"},
    });
}

TEST(HTML2Text, InputEndingEarly) {
    ExpectAll({
        {"inside a tag", "<body>abc<td", "abc"},
        {"a tag ending at the last position", "<body>abc<b>", "abc"},
        {"a tag ending one before the last", "<body>abc<b>x", "abc"},
        {"a tag ending two before the last", "<body>abc<b>xy", "abcxy"},
        {"whitespace after a tag up to the end", "<body>abc<b>  \r\n x", "abc"},
        {"a lone opening bracket at the end", "<body>abc<", "abc"},
        {"an empty page", "", ""},
        {"a comment start near the end", "<body>a<!--xy", "a"},
    });
}

TEST(HTML2Text, WritesTheTextToAFileWhenAsked) {
    test::TempDir dir;
    const std::string file = dir.File("out.txt");
    {
        std::ofstream old(file, std::ios::binary);
        old << "a much longer old content that must disappear";
    }
    const std::string text = HTML2Text(Body("a<br>b"), file);
    EXPECT_TEXT(text, "a\r\nb");
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TEXT(written, "a\r\nb\r\n");

    // A file that cannot be written changes nothing about the result.
    EXPECT_TEXT(HTML2Text(Body("a<br>b"), dir.File("missing/folder/out.txt")), "a\r\nb");
}

TEST(DecodeEntity, Names) {
    struct Row {
        const char* name;
        std::string decoded;
    };
    const std::vector<Row> rows = {
        {"quot", ""},       {"amp", "&"},
        {"Lt", "<"},        {"GT", ">"},
        {"nbsp", "\xA0"},   {"NBSP", "\xA0"},
        {"iexcl", "\xA1"},  {"shy", "\xAD"},
        {"supl", "\xB9"},   {"sup1", ""},
        {"iquest", "\xBF"}, {"frac34", "\xBE"},
        {"agrave", "\xE0"}, {"Agrave", "\xC0"},
        {"AGRAVE", "\xC0"}, {"aGrave", "\xC0"},
        {"eth", "\xF0"},    {"ETH", "\xD0"},
        {"thorn", "\xFE"},  {"Thorn", "\xDE"},
        {"yacute", "\xFD"}, {"Yacute", "\xDD"},
        {"oslash", "\xF8"}, {"Oslash", "\xD8"},
        {"times", "\xD7"},  {"TIMES", "\xD7"},
        {"szlig", "\xDF"},  {"divide", "\xF7"},
        {"yuml", "\xFF"},   {"Yuml", "\xFF"},
        {"bogus", ""},      {"", ""},
        {"#65", "A"},       {"65", "A"},
        {"#065", "A"},      {"#65.9", "A"},
        {"#255", "\xFF"},   {"#128", "\x80"},
        {"#256", ""},       {"#8364", "\x80"},
        {"#304", "\xDD"},   {"#x41", ""},
        {"#-1", ""},        {"#", ""},
        {"#1114112", ""},   {"#99999999999999999999", ""},
    };
    for (const Row& r : rows) {
        EXPECT_TEXT(DecodeEntity(r.name), r.decoded) << r.name;
    }
    EXPECT_EQ(DecodeEntity("#0"), std::string(1, '\0'));
}

TEST(RemoveSpaces, DropsOnlyBlanks) {
    EXPECT_EQ(RemoveSpaces(" a b  c "), "abc");
    EXPECT_EQ(RemoveSpaces("   "), "");
    EXPECT_EQ(RemoveSpaces(""), "");
    EXPECT_EQ(RemoveSpaces("a\tb\r\n"), "a\tb\r\n");
}

class CountingPump final : public IEventPump {
public:
    void ProcessEvents() override { ++calls; }
    int calls = 0;
};

TEST(HTML2Text, LetsEventsRunDuringALongPageButNeverPerCharacter) {
    const std::string page = Body(Repeat("<tr><td>05 49&nbsp;</td><td>x y</td></tr>\r\n", 2000));
    const std::string plain = HTML2Text(page);

    CountingPump pump;
    EXPECT_EQ(HTML2Text(page, {}, &pump), plain);
    EXPECT_GE(pump.calls, 1);
    EXPECT_LE(pump.calls, static_cast<int>(page.size() / EventPacer<>::kStride) + 1);

    CountingPump idle;
    HTML2Text(Body("short page"), {}, &idle);
    EXPECT_EQ(idle.calls, 0);
}

struct FakeSteadyClock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<FakeSteadyClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        ++reads;
        return current;
    }
    static inline time_point current{std::chrono::hours(1)};
    static inline int reads = 0;
};

TEST(EventPacer, PumpsAfterTheIntervalAndReadsTheClockOnlyEveryStride) {
    using Pacer = EventPacer<FakeSteadyClock>;
    using std::chrono::milliseconds;
    CountingPump pump;
    Pacer pacer(&pump);
    FakeSteadyClock::reads = 0;

    // Every step below the first check costs no clock reading and no pump.
    for (std::int64_t p = 0; p < Pacer::kStride; ++p) pacer.Step(p);
    EXPECT_EQ(FakeSteadyClock::reads, 0);
    EXPECT_EQ(pump.calls, 0);

    pacer.Step(Pacer::kStride);  // the first check runs the events at once
    EXPECT_EQ(pump.calls, 1);

    FakeSteadyClock::current += milliseconds(4);
    pacer.Step(2 * Pacer::kStride);  // too soon after the last run
    EXPECT_EQ(pump.calls, 1);
    pacer.Step(2 * Pacer::kStride + 1);  // no check between strides, whatever the time
    FakeSteadyClock::current += milliseconds(1);
    pacer.Step(2 * Pacer::kStride + 2);
    EXPECT_EQ(pump.calls, 1);

    pacer.Step(10 * Pacer::kStride);  // a jump over many strides is one check
    EXPECT_EQ(pump.calls, 2);
    const int readsSoFar = FakeSteadyClock::reads;
    pacer.Step(11 * Pacer::kStride - 1);
    EXPECT_EQ(FakeSteadyClock::reads, readsSoFar);

    Pacer none(nullptr);
    none.Step(1'000'000);  // without a pump nothing happens at all
    EXPECT_EQ(FakeSteadyClock::reads, readsSoFar);
}

// A realistic answer: the rows of a month as the service writes them. The first row is long
// by count, every later one is short because its TR is followed by a line break.
TEST(HTML2Text, MonthTableGivesOneLinePerDay) {
    std::string table =
        "<Table  border=1 cellpadding=2>\r\n<tr><td>TAR&#304;H</td><td>&#304;MSAK"
        "</td><td>G&Uuml;NE&#350;</td><td>&Ouml;&#286;LE</td></tr>\r\n";
    for (int day = 1; day <= 3; ++day) {
        table += "<tr>\r\n<td align=center>0" + std::to_string(day) +
                 ".12.2009&nbsp;</td><td>05 4" + std::to_string(day) + "&nbsp;</td><td>07 1" +
                 std::to_string(day) + "&nbsp;</td><td>12 0" + std::to_string(day) +
                 "&nbsp;</td></tr>\r\n";
    }
    table += "</Table>";
    const std::string text = HTML2Text("<HTML><BODY>" + table + "</BODY></HTML>");
    const std::string expected = "\r\n" + ansi("TARİH") + "   " + ansi("İMSAK") + "   " +
                                 ansi("GÜNEŞ") + "   " + ansi("ÖĞLE") + "\r\n01.12.2009" + kNbsp +
                                 "   05 41" + kNbsp + "   07 11" + kNbsp + "   12 01" + kNbsp +
                                 "\r\n02.12.2009" + kNbsp + "   05 42" + kNbsp + "   07 12" +
                                 kNbsp + "   12 02" + kNbsp + "\r\n03.12.2009" + kNbsp +
                                 "   05 43" + kNbsp + "   07 13" + kNbsp + "   12 03" + kNbsp;
    EXPECT_TEXT(text, expected);
}

// The conversion remembers row scans where they overlap and copies runs of text at once; a
// plain character-by-character version must give the same bytes on any input.
TEST(HTML2Text, SameAsThePlainVersionOnMixedPages) {
    const std::vector<std::string> pieces = {
        "<tr>",     "</tr>",    "<td>",      "</td>",    "<TD class=c>",
        "< / td >", "<th>",     "<table>",   "</table>", "<Table  border=1>",
        "<p>",      "<br>",     "<BR x>",    "<!--",     "-->",
        "- ->",     "<script>", "</script>", "<title>",  "</title>",
        "<body>",   "<ol>",     "</ol>",     "<ul>",     "</ul>",
        "<li>",     "<option>", "&nbsp;",    "&amp",     "&#65;",
        "&Uuml;",   "&quot;",   "&;",        " ",        "  ",
        "\r\n",     "\t",       "x",         "abc",      "05 49",
        "-",        "<",        ">",         ";",        "&",
        "\x1f",     "\xDE",     "y z",
    };
    std::mt19937 rng(20091201);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 120);
    for (int round = 0; round < 3000; ++round) {
        std::string html = round % 2 ? "<html><body>" : "";
        for (int n = length(rng); n > 0; --n) html += pieces[pick(rng)];
        if (round % 3) html += "</body></html>";
        ASSERT_EQ(Show(HTML2Text(html)), Show(test::ReferenceHtml2Text(html).Run()))
            << "input: " << Show(html);
    }
}

// Pages made mostly of row and cell tags with few row ends, so that row scans run across many
// later TR tags, meet breaks in cells and end near the 65-character limit.
TEST(HTML2Text, SameAsThePlainVersionOnPagesOfOverlappingRows) {
    const std::vector<std::string> tags = {"<tr>",    "<tr>",  "<tr>", "<td>",  "<td>",
                                           "</td>",   "</td>", "<br>", "<p>",   "</tr>",
                                           "<table>", "\r\n",  "<b>",  "&nbsp;"};
    std::mt19937 rng(5491);
    std::uniform_int_distribution<std::size_t> pickTag(0, tags.size() - 1);
    std::uniform_int_distribution<int> textLength(0, 40);
    std::uniform_int_distribution<int> pieces(10, 200);
    std::uniform_int_distribution<int> coin(0, 2);
    for (int round = 0; round < 2000; ++round) {
        std::string html = "<html><body>";
        for (int n = pieces(rng); n > 0; --n) {
            if (coin(rng) == 0) {
                html += std::string(static_cast<std::size_t>(textLength(rng)), 'x');
            } else {
                html += tags[pickTag(rng)];
            }
        }
        html += "</tr></table></body></html>";
        ASSERT_EQ(Show(HTML2Text(html)), Show(test::ReferenceHtml2Text(html).Run()))
            << "input: " << Show(html);
    }
}

// Rows nested in a cell make row scans overlap; the remembered outcomes must match a fresh scan.
TEST(HTML2Text, OverlappingRowScansMatchThePlainVersion) {
    const std::vector<std::string> pages = {
        Body("<table><tr><td>a<table><tr><td>b</td></tr><tr><td>c</td></tr></table></td>"
             "<td>d</td></tr></table>"),
        Body("<tr><td>" + Repeat("<tr>x<td>y", 40) + "</td></tr>"),
        Body("<tr><td>a<br>" + Repeat("<tr>\r\n<td>b<br>c", 30) + "</td></tr>"),
        Body(Repeat("<tr><td>" + std::string(20, 'q'), 10) + Repeat("</td>", 10) + "</tr>"),
        Body(Repeat("<tr>", 50) + "<td>a</td></tr>" + Repeat("<tr>", 50) + "</table>"),
    };
    for (const std::string& html : pages) {
        EXPECT_EQ(Show(HTML2Text(html)), Show(test::ReferenceHtml2Text(html).Run())) << Show(html);
    }
}

}  // namespace
}  // namespace ms
