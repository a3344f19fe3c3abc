#pragma once
// The program's own INI reader and writer. A document holds every line of the file as it was
// read (comments, blank lines, lines it does not understand, sections nobody asks for), so
// that writing one key and saving again changes that key's line and nothing else.
//
// It answers and edits the way the Windows profile functions do, because the settings file
// was shaped by them: names are compared without regard to case, blanks around names and
// values do not count, a new key goes to the end of its section and a new section to the end
// of the file, and only the first section of a name is ever looked at.
//
// All texts are Windows-1254 bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

// Buffer sizes of the profile reads, in characters, the terminating NUL included.
inline constexpr std::size_t kIniValueBuffer = 255;
inline constexpr std::size_t kIniListBuffer = 8192;

// What an edit did to a document.
enum class IniEdit {
    Unchanged,  // the document already said so (nothing to save)
    Changed,    // the document was changed and must be saved
    Rejected,   // the names cannot be written as an INI line; the document is unchanged
};

class IniDocument {
public:
    // Reads lines ending in LF or CR LF; the last line needs no line end. Never fails.
    static IniDocument Parse(std::string_view bytes);

    // Every line, each ended with CR LF.
    std::string Serialize() const;

    std::size_t LineCount() const { return lines_.size(); }

    // The value of `key` in the first section called `section`, without surrounding blanks;
    // nullopt when there is no such section or no such key in it.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // The key names of the first section called `section`, in file order; nullopt when there
    // is no such section.
    std::optional<std::vector<std::string_view>> KeyNames(std::string_view section) const;

    // The names of all section headers in file order (a "[]" header gives an empty name).
    std::vector<std::string_view> SectionNames() const;

    // Sets key = value: an existing key keeps its line, a new key follows the last key line of
    // its section, a new section goes to the end of the document. The value ends at its first
    // NUL, CR or LF, so that it can never spill into lines of its own.
    IniEdit Write(std::string_view section, std::string_view key, std::string_view value);

    // Removes every line of `key` from the first section called `section`.
    IniEdit DeleteKey(std::string_view section, std::string_view key);

    // Removes every section called `section`: its header and all lines up to the next header.
    IniEdit DeleteSection(std::string_view section);

private:
    enum class Kind : std::uint8_t { Other, Section, Key };
    struct Line {
        std::string text;  // without its line end
        Kind kind = Kind::Other;
        std::size_t nameBegin = 0, nameEnd = 0;  // trimmed section or key name within text
        std::size_t valueBegin = 0;              // Key: first non-blank after the '='

        std::string_view Name() const;
        std::string_view Value() const;
    };
    static Line ParseLine(std::string text);

    // Index of the first header of that name, or npos; `end` gets the index after its last line.
    std::size_t FindSection(std::string_view name, std::size_t& end) const;
    std::size_t FindKey(std::size_t begin, std::size_t end, std::string_view name) const;

    std::vector<Line> lines_;
};

// True when two section or key names are the same name: blanks around them ignored, letters
// compared without case (ASCII and the Windows-1254 letters; I, ı, İ and i count as one).
bool IniNamesEqual(std::string_view a, std::string_view b);

// The profile functions' answers over a document, as the callers of the Windows functions
// see them (the text that came back in a buffer of the given size).

// A key's value; the default text (trailing blanks dropped, as Windows does) when the section
// or the key is missing. At most bufferSize − 1 characters.
std::string ProfileString(const IniDocument& doc, std::string_view section, std::string_view key,
                          std::string_view defaultText, std::size_t bufferSize = kIniValueBuffer);

// The key names of a section, each followed by one NUL; the default text when the section is
// missing. A list that does not fit is cut to bufferSize − 2 characters.
std::string ProfileKeyNames(const IniDocument& doc, std::string_view section,
                            std::string_view defaultText, std::size_t bufferSize = kIniListBuffer);

// The names of all sections, each followed by one NUL; cut like ProfileKeyNames.
std::string ProfileSectionNames(const IniDocument& doc, std::size_t bufferSize = kIniListBuffer);

// A whole decimal number with optional blanks around it and an optional sign; false for
// anything else (an empty text, letters, a fraction, more than 64 bits).
bool ParseIniInteger(std::string_view text, std::int64_t& out);

}  // namespace ms
