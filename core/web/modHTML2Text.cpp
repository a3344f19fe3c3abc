#include "web/modHTML2Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/Windows1254.h"
#include "platform/EventPacer.h"

namespace ms {
namespace {

using Pos = std::ptrdiff_t;

constexpr char kCrLf[] = "\r\n";
constexpr char kBlankLine[] = "\r\n\r\n";
// A line is broken at the first whitespace once it holds this many characters.
constexpr int kWrapColumn = 75;
// A table row whose cells hold fewer characters than this stays on one line.
constexpr int kShortRowLimit = 65;
// How far a reference's ";" may lie after its "&".
constexpr Pos kMaxReferenceReach = 7;

constexpr unsigned char LowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// `lower` is always written in lower case; tag and reference names match it in any case.
bool EqualsCI(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (LowerAscii(static_cast<unsigned char>(text[k])) != static_cast<unsigned char>(lower[k]))
            return false;
    }
    return true;
}

bool StartsCI(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() && EqualsCI(text.substr(0, lower.size()), lower);
}

// The tag itself, alone or followed by a blank and its attributes: "td" matches "TD" and
// "td align=center" but not "tdx".
bool IsTag(std::string_view name, std::string_view lower) {
    return StartsCI(name, lower) && (name.size() == lower.size() || name[lower.size()] == ' ');
}

// RemoveSpaces(text) starts with `lower` (or equals it), without building the blankless copy.
bool BlanklessStartsCI(std::string_view text, std::string_view lower, bool whole = false) {
    std::size_t matched = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (matched == lower.size()) return !whole;
        if (LowerAscii(static_cast<unsigned char>(c)) != static_cast<unsigned char>(lower[matched]))
            return false;
        ++matched;
    }
    return matched == lower.size();
}

bool BlanklessEqualsCI(std::string_view text, std::string_view lower) {
    return BlanklessStartsCI(text, lower, true);
}

// A tag's name is what lies between "<" and ">" without blanks at either end.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// ---- references -----------------------------------------------------------------------------

struct NamedReference {
    std::string_view name;
    int code;       // -1: the reference stands for nothing
    bool hasUpper;  // written with a capital first letter it names the capital, 32 codes lower
};

constexpr std::array<NamedReference, 70> kReferenceTable{{
    {"quot", -1, false},    {"amp", '&', false},    {"lt", '<', false},     {"gt", '>', false},
    {"nbsp", 160, false},   {"iexcl", 161, false},  {"cent", 162, false},   {"pound", 163, false},
    {"curren", 164, false}, {"yen", 165, false},    {"brvbar", 166, false}, {"sect", 167, false},
    {"uml", 168, false},    {"copy", 169, false},   {"ordf", 170, false},   {"laquo", 171, false},
    {"not", 172, false},    {"shy", 173, false},    {"reg", 174, false},    {"macr", 175, false},
    {"deg", 176, false},    {"plusmn", 177, false}, {"sup2", 178, false},   {"sup3", 179, false},
    {"acute", 180, false},  {"micro", 181, false},  {"para", 182, false},   {"middot", 183, false},
    {"cedil", 184, false},  {"supl", 185, false},   {"ordm", 186, false},   {"raquo", 187, false},
    {"frac14", 188, false}, {"frac12", 189, false}, {"frac34", 190, false}, {"iquest", 191, false},
    {"agrave", 224, true},  {"aacute", 225, true},  {"acirc", 226, true},   {"atilde", 227, true},
    {"auml", 228, true},    {"aring", 229, true},   {"aelig", 230, true},   {"ccedil", 231, true},
    {"egrave", 232, true},  {"eacute", 233, true},  {"ecirc", 234, true},   {"euml", 235, true},
    {"igrave", 236, true},  {"iacute", 237, true},  {"icirc", 238, true},   {"iuml", 239, true},
    {"eth", 240, true},     {"ntilde", 241, true},  {"ograve", 242, true},  {"oacute", 243, true},
    {"ocirc", 244, true},   {"otilde", 245, true},  {"ouml", 246, true},    {"oslash", 248, true},
    {"ugrave", 249, true},  {"uacute", 250, true},  {"ucirc", 251, true},   {"uuml", 252, true},
    {"yacute", 253, true},  {"thorn", 254, true},   {"times", 215, false},  {"szlig", 223, false},
    {"divide", 247, false}, {"yuml", 255, false},
}};

constexpr std::size_t kLongestReferenceName = 6;

// Sorted once so that the many "&nbsp;" of a table page cost a handful of comparisons each.
const std::array<NamedReference, kReferenceTable.size()>& SortedReferences() {
    static const auto sorted = [] {
        auto table = kReferenceTable;
        std::sort(table.begin(), table.end(),
                  [](const NamedReference& a, const NamedReference& b) { return a.name < b.name; });
        return table;
    }();
    return sorted;
}

// Reads a decimal number the way a page author might write one ("65", "065", " 65", "+65",
// "65.9"); false for anything else. `value` gets the integer part, saturated.
bool ParseNumber(std::string_view text, std::int64_t& value) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t whole = 0;
    bool digits = false;
    std::size_t k = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
        whole = std::min(kCap, whole * 10 + (text[k] - '0'));
        digits = true;
    }
    if (k < text.size() && text[k] == '.') {
        for (++k; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) digits = true;
    }
    if (!digits || k != text.size()) return false;
    value = negative ? -whole : whole;
    return true;
}

// The Windows-1254 code a reference names, or -1 when it names nothing.
int ReferenceCode(std::string_view name) {
    // Names that matter are short; a small buffer avoids an allocation per reference.
    char buffer[32];
    std::string longName;
    char* lowered = buffer;
    if (name.size() > sizeof buffer) {
        longName.resize(name.size());
        lowered = longName.data();
    }
    bool allLower = true;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const auto c = static_cast<unsigned char>(name[k]);
        if (c >= 'A' && c <= 'Z') allLower = false;
        lowered[k] = static_cast<char>(LowerAscii(c));
    }
    std::string_view n(lowered, name.size());
    if (!n.empty() && n[0] == '#') n.remove_prefix(1);

    std::int64_t number = 0;
    if (ParseNumber(n, number)) {
        if (number < 0) return -1;
        if (number <= 255) return static_cast<int>(number);
        // Past the code page the number can only be a Unicode code point, as pages mean it.
        if (number > 0x10FFFF) return -1;
        const char c = Cp1254FromUnicode(static_cast<char32_t>(number));
        return c == '?' ? -1 : static_cast<unsigned char>(c);
    }
    if (n.size() > kLongestReferenceName) return -1;
    const auto& table = SortedReferences();
    const auto it = std::lower_bound(
        table.begin(), table.end(), n,
        [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
    if (it == table.end() || it->name != n) return -1;
    if (it->hasUpper && !allLower) return it->code - 32;
    return it->code;
}

// ---- the conversion -------------------------------------------------------------------------

// What the row scan last read, reduced to what decides its next move.
enum class ScanTag : std::uint8_t { Other, Cell, RowEnd, Table };

ScanTag ClassifyScanTag(std::string_view raw) {
    const auto name = TrimBlanks(raw);
    if (EqualsCI(name, "/tr") || EqualsCI(name, "/table")) return ScanTag::RowEnd;
    if (IsTag(name, "table")) return ScanTag::Table;
    if (IsTag(name, "td") || IsTag(name, "th")) return ScanTag::Cell;
    return ScanTag::Other;
}

class Converter {
public:
    Converter(std::string_view html, IEventPump* pump)
        : s_(html.data()), last_(static_cast<Pos>(html.size()) - 1), pacer_(pump) {
        out_.reserve(html.size() / 2 + 64);
    }

    std::string Run() {
        for (Pos i = 0; i <= last_; ++i) {
            pacer_.Step(i);
            if (s_[i] == '<' && !inComment_) {
                if (!TagStep(i)) break;
            } else if (inBody_) {
                if (!TextStep(i)) break;
            }
        }
        return std::move(out_);
    }

private:
    unsigned char At(Pos p) const { return static_cast<unsigned char>(s_[p]); }
    std::string_view View(Pos from, Pos to) const {
        return {s_ + from, static_cast<std::size_t>(to - from)};
    }

    // First `c` in [from, to], or -1.
    Pos Find(char c, Pos from, Pos to) const {
        if (from > to) return -1;
        const void* hit = std::memchr(s_ + from, c, static_cast<std::size_t>(to - from + 1));
        return hit ? static_cast<const char*>(hit) - s_ : -1;
    }

    void Emitted() { lastWasSpace_ = atLineStart_ = atBlankLine_ = false; }
    void AddColumns(std::size_t n) { column_ = static_cast<std::uint16_t>(column_ + n); }
    bool Hidden() const { return inComment_ || inScript_; }

    void BlankLine() {
        out_ += kBlankLine;
        column_ = 0;
        atBlankLine_ = true;
    }

    // One blank for a run of whitespace, and the line break once the line is long enough.
    // Whitespace counts in the column even where nothing is shown.
    void Whitespace() {
        if (lastWasSpace_) return;
        if (!Hidden()) out_ += ' ';
        lastWasSpace_ = true;
        AddColumns(1);
        if (column_ >= kWrapColumn) {
            out_ += kCrLf;
            column_ = 0;
        }
    }

    // Returns false when the input ends too soon and the conversion is over.
    bool TagStep(Pos& i) {
        const Pos start = i + 1;
        if (start > last_) return false;
        std::string_view raw;
        bool commentStart = false;
        if (start + 2 <= last_ && s_[start] == '!' && s_[start + 1] == '-' &&
            s_[start + 2] == '-') {
            // A comment's start is known after "!--"; the rest of it is not read as a tag.
            if (start + 3 >= last_) return false;
            raw = View(start, start + 3);
            i = start + 3;
            commentStart = true;
        } else if (s_[start] == '>') {
            i = start;
        } else {
            // A tag must close before the last input position.
            const Pos close = Find('>', start + 1, last_ - 1);
            if (close < 0) return false;
            raw = View(start, close);
            i = close;
        }

        if (!commentStart && i + 1 <= last_ && At(i + 1) < 32) lastWasSpace_ = true;

        // Whitespace up to the next tag is dropped; before text, one blank survives when the
        // run ends in a blank.
        Pos j = i + 1;
        if (j >= last_) return false;
        if (At(j) <= 32) {
            unsigned char passed = 0;
            do {
                passed = At(j);
                if (++j >= last_) return false;
            } while (At(j) <= 32);
            lastWasSpace_ = s_[j] == '<' || passed != ' ';
        }

        return Dispatch(TrimBlanks(raw), i);
    }

    bool Dispatch(std::string_view name, Pos& i) {
        if (!name.empty() && name[0] == '/') {
            if (BlanklessStartsCI(name, "/script")) inScript_ = false;
            if (textSeen_) {
                if (BlanklessStartsCI(name, "/ol")) {
                    inOrderedList_ = false;
                    if (!atBlankLine_) BlankLine();
                    itemNumber_ = 0;
                } else if (BlanklessStartsCI(name, "/ul")) {
                    inUnorderedList_ = false;
                    if (!atBlankLine_) BlankLine();
                }
            }
        } else if (StartsCI(name, "title")) {
            Title(i);
        } else if (StartsCI(name, "body") && !inScript_) {
            inBody_ = true;
        } else if (IsTag(name, "p") && !inScript_) {
            if (textSeen_ && !atBlankLine_ && !Hidden()) BlankLine();
        } else if (IsTag(name, "tr") && !inScript_) {
            if (!RowScan(i + 1)) return false;
            out_ += kCrLf;
            column_ = 0;
            atLineStart_ = true;
            cellSeen_ = false;
        } else if (IsTag(name, "td") || IsTag(name, "th")) {
            if (!shortRow_) {
                out_ += kCrLf;
                atLineStart_ = true;
            } else if (cellSeen_) {
                out_ += "   ";
            }
            cellSeen_ = true;
        } else if (EqualsCI(name, "br") || StartsCI(name, "table")) {
            if (textSeen_ && !atLineStart_) {
                out_ += kCrLf;
                column_ = 0;
                atLineStart_ = true;
            }
        } else if (IsTag(name, "option")) {
            out_ += "\r\n\t";
            column_ = 0;
        } else if (IsTag(name, "script")) {
            inScript_ = true;
        } else if (StartsCI(name, "!--") && inBody_) {
            inComment_ = true;
        } else if (IsTag(name, "ol")) {
            inOrderedList_ = true;
            out_ += kBlankLine;
            column_ = 0;
        } else if (IsTag(name, "ul")) {
            inUnorderedList_ = true;
            out_ += kBlankLine;
            column_ = 0;
        } else if (IsTag(name, "li")) {
            out_ += kCrLf;
            column_ = 0;
            if (inOrderedList_) {
                ++itemNumber_;
                out_ += std::to_string(itemNumber_);
                out_ += ". ";
            } else {
                out_ += '\x95';
                out_ += ' ';
            }
            AddColumns(2);
        }
        return true;
    }

    // The title is copied as written, up to the next tag, even before the body.
    void Title(Pos& i) {
        const Pos from = i + 1;
        const Pos tag = Find('<', from, last_ - 1);
        const Pos end = tag < 0 ? last_ : tag;
        out_.append(s_ + from, static_cast<std::size_t>(end - from));
        if (!Hidden()) out_ += kBlankLine;
        column_ = 0;
        atBlankLine_ = true;
        i = end - 1;
    }

    bool TextStep(Pos& i) {
        const unsigned char c = At(i);
        switch (c) {
            case '<':
                return true;
            case '-':
                if (!textSeen_) return true;
                if (inComment_) return CloseComment(i);
                out_ += '-';
                Emitted();
                return true;
            case '&':
                Reference(i);
                return true;
            case ' ':
                Whitespace();
                return true;
            default:
                break;
        }
        textSeen_ = true;
        if (c < 31) {
            Whitespace();
        } else if (c > 31 && !Hidden()) {
            out_ += static_cast<char>(c);
            AddColumns(1);
            Emitted();
        }
        return true;
    }

    // The comment ends at the first ">" that, with the "-" at i and what follows, blanks
    // ignored, completes "-->".
    bool CloseComment(Pos& i) {
        unsigned char before1 = 0;  // the last non-blank character seen from i on
        unsigned char before2 = 0;  // the one before that
        for (Pos k = i; k <= last_; ++k) {
            const unsigned char c = At(k);
            if (c == '>' && before1 == '-' && before2 == '-') {
                inComment_ = false;
                i = k;
                return true;
            }
            if (c != ' ') {
                before2 = before1;
                before1 = c;
            }
        }
        return false;
    }

    void Reference(Pos& i) {
        const Pos reach = std::min(i + kMaxReferenceReach, last_);
        Pos semicolon = -1;
        for (Pos k = i + 1; k <= reach; ++k) {
            if (s_[k] == ';') {
                semicolon = k;
                break;
            }
            if (s_[k] == '&') break;
        }
        if (semicolon < 0) {
            if (Hidden()) return;
            out_ += '&';
            AddColumns(1);
            Emitted();
            return;
        }
        const auto name = View(i + 1, semicolon);
        i = semicolon;
        if (Hidden()) return;
        const int code = ReferenceCode(name);
        if (code >= 0) {
            out_ += static_cast<char>(code);
            AddColumns(1);
        }
        Emitted();
    }

    // ---- the row scan ----
    //
    // After a TR tag the page is read ahead, without moving on, to learn whether the row's
    // cells are short enough to stay on one line. The scan ends at the row's "/TR" (or a
    // "/TABLE"), or at a new "TABLE". Tags inside a cell are skipped up to the cell's "/TD", so a
    // scan can run far past later TR tags; when scans overlap, each position is walked once and
    // the outcome from there is remembered, which keeps the whole conversion linear. The scan
    // runs only while no script is open, because a TR tag inside a script starts none.

    enum Mode : std::uint8_t { kOuter = 0, kOuterAfterCell = 1, kInCell = 2, kModes = 3 };
    // Remembered outcome from a position on: 0 unknown, 1 + characters still to count (capped
    // at kShortRowLimit, which means "not short") when the row ends, kMemoTable at a new table.
    static constexpr std::uint8_t kMemoTable = 255;

    struct Checkpoint {
        std::size_t slot;
        std::int64_t countBefore;
        int breaksBefore;
    };

    // First ">" after the "<" at `open`, or -1 when the input ends first.
    Pos ScanTagEnd(Pos open) const { return Find('>', open + 1, last_); }

    bool RowScan(Pos j) {
        if (s_[j] != '<') {
            // The scan tag still holds the tag that ended the previous scan.
            if (scanTag_ == ScanTag::RowEnd) {
                shortRow_ = true;
                return true;
            }
            if (scanTag_ == ScanTag::Table) {
                shortRow_ = false;
                return true;
            }
        }
        if (memo_.empty() && j <= scanReach_) {
            memo_.assign(static_cast<std::size_t>(last_ + 1) * kModes, 0);
        }

        std::int64_t count = 0;  // characters counted in cells
        int breaks = 0;          // P or BR tags met in cells: the row cannot be short
        int rest = 0;            // characters counted after a remembered position
        ScanTag end = ScanTag::Other;
        path_.clear();

        Mode mode = kOuter;
        Pos p = j;
        for (;;) {
            if (!memo_.empty() && p <= last_) {
                const Mode key = (mode == kOuterAfterCell && s_[p] == '<') ? kOuter : mode;
                const std::size_t slot = static_cast<std::size_t>(p) * kModes + key;
                if (const std::uint8_t known = memo_[slot]) {
                    end = known == kMemoTable ? ScanTag::Table : ScanTag::RowEnd;
                    rest = known == kMemoTable ? 0 : known - 1;
                    break;
                }
                path_.push_back({slot, count, breaks});
            }
            if (mode == kInCell) {
                if (p > last_) return false;
                if (s_[p] != '<') {
                    const Pos tag = Find('<', p, last_);
                    if (tag < 0) return false;
                    count += tag - p;
                    p = tag;
                    continue;
                }
                const Pos close = ScanTagEnd(p);
                if (close < 0) return false;
                const auto raw = View(p + 1, close);
                if (BlanklessEqualsCI(raw, "/td")) {
                    mode = kOuter;  // the scan tag is emptied
                } else if (const auto name = TrimBlanks(raw);
                           IsTag(name, "p") || IsTag(name, "br")) {
                    ++breaks;
                    mode = kOuterAfterCell;  // the scan tag still names the cell
                } else {
                    p = close + 1;
                    continue;
                }
                p = close;
                if (p == last_) return false;
                ++p;
                continue;
            }
            ScanTag tag = mode == kOuterAfterCell ? ScanTag::Cell : ScanTag::Other;
            if (s_[p] == '<') {
                const Pos close = ScanTagEnd(p);
                if (close < 0) return false;
                tag = ClassifyScanTag(View(p + 1, close));
                p = close;
            }
            if (tag == ScanTag::RowEnd || tag == ScanTag::Table) {
                end = tag;
                break;
            }
            if (tag == ScanTag::Cell) {
                mode = kInCell;
                ++p;
                continue;
            }
            if (p == last_) return false;
            ++p;
            mode = kOuter;
        }
        scanReach_ = std::max(scanReach_, p);

        scanTag_ = end;
        shortRow_ = end == ScanTag::RowEnd && breaks == 0 && count + rest < kShortRowLimit;
        for (const Checkpoint& c : path_) {
            std::uint8_t known = kMemoTable;
            if (end == ScanTag::RowEnd) {
                const std::int64_t after =
                    breaks > c.breaksBefore
                        ? kShortRowLimit
                        : std::min<std::int64_t>(kShortRowLimit, count - c.countBefore + rest);
                known = static_cast<std::uint8_t>(1 + after);
            }
            memo_[c.slot] = known;
        }
        return true;
    }

    const char* s_;
    Pos last_;  // position of the last character; -1 for an empty page
    EventPacer<> pacer_;
    std::string out_;

    bool inBody_ = false;
    bool inComment_ = false;
    bool inScript_ = false;
    bool textSeen_ = false;
    bool lastWasSpace_ = false;
    bool atLineStart_ = false;
    bool atBlankLine_ = false;
    std::uint16_t column_ = 0;  // a 16-bit count, as it always was: it wraps on endless lines
    bool shortRow_ = false;
    bool cellSeen_ = false;
    ScanTag scanTag_ = ScanTag::Other;
    bool inOrderedList_ = false;
    bool inUnorderedList_ = false;
    int itemNumber_ = 0;

    Pos scanReach_ = -1;              // furthest position any row scan has read
    std::vector<std::uint8_t> memo_;  // per position and mode, once scans overlap
    std::vector<Checkpoint> path_;
};

}  // namespace

std::string HTML2Text(std::string_view html, const std::string& outFile, IEventPump* pump) {
    std::string text = Converter(html, pump).Run();
    if (!outFile.empty()) {
        if (std::FILE* f = std::fopen(outFile.c_str(), "wb")) {
            if (std::fwrite(text.data(), 1, text.size(), f) == text.size()) {
                std::fwrite(kCrLf, 1, 2, f);
            }
            std::fclose(f);
        }
    }
    return text;
}

std::string DecodeEntity(std::string_view name) {
    const int code = ReferenceCode(name);
    return code < 0 ? std::string() : std::string(1, static_cast<char>(code));
}

std::string RemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ') result += c;
    }
    return result;
}

}  // namespace ms
