// The INI reader and writer on arbitrary bytes: reads, lists and one edit must neither crash nor
// break what a write promises.
//
// Input: one byte choosing the edit, then the section, key and value, each ended by 0x1F,
// then the file's bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/IniDocument.h"
#include "settings/clsINIFile.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::string_view NextField(std::string_view& in) {
    const std::size_t end = in.find('\x1F');
    if (end == std::string_view::npos) {
        const std::string_view field = in;
        in = {};
        return field;
    }
    const std::string_view field = in.substr(0, end);
    in.remove_prefix(end + 1);
    return field;
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\v\f\r";
    const std::size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// What the document should hold after writing `value`.
std::string_view Written(std::string_view value) {
    return Trim(value.substr(0, value.find_first_of(std::string_view("\0\r\n", 3))));
}

using Snapshot = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;

// The values of (up to a bounded number of) keys as reads see them.
Snapshot Values(const ms::IniDocument& doc) {
    Snapshot out;
    for (std::string_view section : doc.SectionNames()) {
        if (section.find('\0') != std::string_view::npos) continue;
        const auto keys = doc.KeyNames(section);
        Check(keys.has_value());
        for (std::string_view key : *keys) {
            if (key.find('\0') != std::string_view::npos) continue;
            const auto value = doc.Find(section, key);
            Check(value.has_value());
            out.push_back({{std::string(section), std::string(key)}, std::string(*value)});
            if (out.size() >= 200) return out;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const unsigned op = static_cast<unsigned char>(in.front()) % 4;
    in.remove_prefix(1);
    const std::string_view section = NextField(in);
    const std::string_view key = NextField(in);
    const std::string_view value = NextField(in);

    ms::IniDocument doc = ms::IniDocument::Parse(in);
    const std::string first = doc.Serialize();
    // Saving normalises line ends once; after that it is a fixed point.
    Check(ms::IniDocument::Parse(first).Serialize() == first);

    Check(ms::ProfileString(doc, section, key, value).size() < ms::kIniValueBuffer);
    const std::string keyList = ms::ProfileKeyNames(doc, section, value);
    Check(keyList.size() < ms::kIniListBuffer);
    Check(ms::ProfileSectionNames(doc).size() < ms::kIniListBuffer);
    (void)ms::clsINIFile::CLngDefault(value, 7);
    (void)ms::IniNamesEqual(section, key);

    const Snapshot before = Values(doc);
    ms::IniEdit edit = ms::IniEdit::Unchanged;
    switch (op) {
        case 0:
            edit = doc.Write(section, key, value);
            break;
        case 1:
            edit = doc.DeleteKey(section, key);
            break;
        case 2:
            edit = doc.DeleteSection(section);
            break;
        default:
            break;  // reads only
    }
    const std::string saved = doc.Serialize();
    if (edit != ms::IniEdit::Changed) Check(saved == first);
    const ms::IniDocument reread = ms::IniDocument::Parse(saved);
    Check(reread.Serialize() == saved);

    const bool plainNames =
        section.find('\0') == std::string_view::npos && key.find('\0') == std::string_view::npos;
    if (op == 0 && edit != ms::IniEdit::Rejected && plainNames) {
        const auto got = reread.Find(section, key);
        Check(got.has_value() && *got == Written(value));
        // Every other key reads as before.
        for (const auto& [name, old] : before) {
            if (ms::IniNamesEqual(name.first, section) && ms::IniNamesEqual(name.second, key)) {
                continue;
            }
            const auto now = reread.Find(name.first, name.second);
            Check(now.has_value() && *now == old);
        }
    }
    if (op == 1 && plainNames) Check(!reread.Find(section, key).has_value());
    if (op == 2 && section.find('\0') == std::string_view::npos) {
        Check(!reread.KeyNames(section).has_value());
    }
    if (op == 3) Check(saved == first);
    return 0;
}
