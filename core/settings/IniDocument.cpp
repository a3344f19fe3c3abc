#include "settings/IniDocument.h"

#include <algorithm>
#include <array>
#include <limits>

namespace ms {
namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";
constexpr std::string_view kValueEnds{"\0\r\n", 3};

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

std::string_view Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

std::string_view TrimRight(std::string_view s) {
    const std::size_t e = s.find_last_not_of(kBlanks);
    return e == std::string_view::npos ? std::string_view{} : s.substr(0, e + 1);
}

// A name as the profile functions see it: a C string (it ends at a NUL) without the blanks
// around it.
std::string_view CName(std::string_view s) {
    const std::size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return Trim(s);
}

// One byte per letter: upper case to lower case for ASCII and for the Windows-1254 letters
// that have both cases. The dotted and dotless i of both cases all become 'i', because a
// Turkish and a non-Turkish system disagree on which pairs belong together and a user may
// have typed either.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7)
            t[c] = static_cast<unsigned char>(c + 32);  // 0xD7 is the multiplication sign
    }
    t[0x8A] = 0x9A;  // Š š
    t[0x8C] = 0x9C;  // Œ œ
    t[0x9F] = 0xFF;  // Ÿ ÿ
    t[0xDD] = 'i';   // İ
    t[0xFD] = 'i';   // ı
    return t;
}
constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

bool FoldEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (kFold[static_cast<unsigned char>(a[i])] != kFold[static_cast<unsigned char>(b[i])]) {
            return false;
        }
    }
    return true;
}

// A section name that a header line "[name]" reads back as the same name.
bool WritableSectionName(std::string_view name) {
    return name.find_first_of("\r\n") == std::string_view::npos;
}

// A key name that a line "name=value" reads back as the same key: no '=' inside, no line
// break, and not looking like a comment or a header.
bool WritableKeyName(std::string_view name) {
    if (name.find_first_of("=\r\n") != std::string_view::npos) return false;
    return name.empty() || (name.front() != ';' && name.front() != '[');
}

std::string Cut(std::string_view text, std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    return std::string(text.substr(0, bufferSize - 1));
}

// A list of names, each followed by NUL, as a list read returns it into a buffer of that
// size: when the list and its closing second NUL do not fit, Windows hands back
// bufferSize − 2 characters.
std::string JoinNames(const std::vector<std::string_view>& names, std::size_t bufferSize) {
    std::string out;
    for (std::string_view n : names) {
        out.append(n);
        out.push_back('\0');
    }
    if (out.size() + 1 > bufferSize) out.resize(bufferSize >= 2 ? bufferSize - 2 : 0);
    return out;
}

}  // namespace

std::string_view IniDocument::Line::Name() const {
    return std::string_view(text).substr(nameBegin, nameEnd - nameBegin);
}

std::string_view IniDocument::Line::Value() const {
    return TrimRight(std::string_view(text).substr(valueBegin));
}

IniDocument::Line IniDocument::ParseLine(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string_view t = line.text;
    const std::size_t b = t.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return line;  // blank line
    if (t[b] == '[') {
        const std::size_t close = t.rfind(']');
        if (close == std::string_view::npos || close <= b) return line;
        // Text after the last ']' is ignored, as the profile functions do.
        const std::string_view inner = t.substr(b + 1, close - b - 1);
        const std::string_view name = Trim(inner);
        line.kind = Kind::Section;
        line.nameBegin = name.empty() ? b + 1 : static_cast<std::size_t>(name.data() - t.data());
        line.nameEnd = line.nameBegin + name.size();
        return line;
    }
    if (t[b] == ';') return line;  // comment
    const std::size_t eq = t.find('=', b);
    if (eq == std::string_view::npos) return line;  // not a key line; kept as it is
    const std::string_view name = TrimRight(t.substr(b, eq - b));
    line.kind = Kind::Key;
    line.nameBegin = b;
    line.nameEnd = b + name.size();
    std::size_t v = eq + 1;
    while (v < t.size() && IsBlank(t[v])) ++v;
    line.valueBegin = v;
    return line;
}

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument doc;
    doc.lines_.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t lf = bytes.find('\n', pos);
        const std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
        if (lf == std::string_view::npos) lf = bytes.size();
        std::size_t end = lf;
        if (end > pos && bytes[end - 1] == '\r') --end;
        doc.lines_.push_back(ParseLine(std::string(bytes.substr(pos, end - pos))));
        pos = next;
    }
    return doc;
}

std::string IniDocument::Serialize() const {
    std::size_t size = 0;
    for (const Line& l : lines_) size += l.text.size() + 2;
    std::string out;
    out.reserve(size);
    for (const Line& l : lines_) {
        out.append(l.text);
        out.append("\r\n");
    }
    return out;
}

std::size_t IniDocument::FindSection(std::string_view name, std::size_t& end) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !FoldEqual(lines_[i].Name(), name)) continue;
        end = i + 1;
        while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
        return i;
    }
    end = lines_.size();
    return std::string::npos;
}

std::size_t IniDocument::FindKey(std::size_t begin, std::size_t end, std::string_view name) const {
    for (std::size_t i = begin; i < end; ++i) {
        if (lines_[i].kind == Kind::Key && FoldEqual(lines_[i].Name(), name)) return i;
    }
    return std::string::npos;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
    std::size_t end = 0;
    const std::size_t h = FindSection(CName(section), end);
    if (h == std::string::npos) return std::nullopt;
    const std::size_t k = FindKey(h + 1, end, CName(key));
    if (k == std::string::npos) return std::nullopt;
    return lines_[k].Value();
}

std::optional<std::vector<std::string_view>> IniDocument::KeyNames(std::string_view section) const {
    std::size_t end = 0;
    const std::size_t h = FindSection(CName(section), end);
    if (h == std::string::npos) return std::nullopt;
    std::vector<std::string_view> names;
    for (std::size_t i = h + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].Name());
    }
    return names;
}

std::vector<std::string_view> IniDocument::SectionNames() const {
    std::vector<std::string_view> names;
    for (const Line& l : lines_) {
        if (l.kind == Kind::Section) names.push_back(l.Name());
    }
    return names;
}

IniEdit IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view s = CName(section);
    const std::string_view k = CName(key);
    value = value.substr(0, value.find_first_of(kValueEnds));
    if (!WritableSectionName(s) || !WritableKeyName(k)) return IniEdit::Rejected;

    std::string keyLine;
    keyLine.reserve(k.size() + 1 + value.size());
    keyLine.append(k).append("=").append(value);

    std::size_t end = 0;
    const std::size_t h = FindSection(s, end);
    if (h == std::string::npos) {
        std::string header;
        header.reserve(s.size() + 2);
        header.append("[").append(s).append("]");
        lines_.push_back(ParseLine(std::move(header)));
        lines_.push_back(ParseLine(std::move(keyLine)));
        return IniEdit::Changed;
    }
    const std::size_t i = FindKey(h + 1, end, k);
    if (i != std::string::npos) {
        Line& line = lines_[i];
        if (line.Value() == Trim(value)) return IniEdit::Unchanged;
        // Keep the line's own spelling of the name and its blanks around the '='.
        std::string text = line.text.substr(0, line.valueBegin);
        text.append(value);
        line = ParseLine(std::move(text));
        return IniEdit::Changed;
    }
    // After the section's last key, so that blank lines and comments that lead into the next
    // section stay with it.
    std::size_t at = h + 1;
    for (std::size_t j = h + 1; j < end; ++j) {
        if (lines_[j].kind == Kind::Key) at = j + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), ParseLine(std::move(keyLine)));
    return IniEdit::Changed;
}

IniEdit IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    const std::string_view k = CName(key);
    std::size_t end = 0;
    const std::size_t h = FindSection(CName(section), end);
    if (h == std::string::npos) return IniEdit::Unchanged;
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(h + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(end);
    const auto kept = std::remove_if(
        first, last, [&](const Line& l) { return l.kind == Kind::Key && FoldEqual(l.Name(), k); });
    if (kept == last) return IniEdit::Unchanged;
    lines_.erase(kept, last);
    return IniEdit::Changed;
}

IniEdit IniDocument::DeleteSection(std::string_view section) {
    const std::string_view s = CName(section);
    bool inside = false;
    const auto kept = std::remove_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        if (l.kind == Kind::Section) inside = FoldEqual(l.Name(), s);
        return inside;
    });
    if (kept == lines_.end()) return IniEdit::Unchanged;
    lines_.erase(kept, lines_.end());
    return IniEdit::Changed;
}

bool IniNamesEqual(std::string_view a, std::string_view b) { return FoldEqual(Trim(a), Trim(b)); }

std::string ProfileString(const IniDocument& doc, std::string_view section, std::string_view key,
                          std::string_view defaultText, std::size_t bufferSize) {
    if (const auto value = doc.Find(section, key)) return Cut(*value, bufferSize);
    return Cut(TrimRight(defaultText), bufferSize);
}

std::string ProfileKeyNames(const IniDocument& doc, std::string_view section,
                            std::string_view defaultText, std::size_t bufferSize) {
    if (const auto names = doc.KeyNames(section)) return JoinNames(*names, bufferSize);
    return Cut(TrimRight(defaultText), bufferSize);
}

std::string ProfileSectionNames(const IniDocument& doc, std::size_t bufferSize) {
    return JoinNames(doc.SectionNames(), bufferSize);
}

bool ParseIniInteger(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    constexpr std::uint64_t kMaxMagnitude =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (kMaxMagnitude - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude == kMaxMagnitude) return false;
    out =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

}  // namespace ms
