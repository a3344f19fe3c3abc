#pragma once
// The one gateway to INI files: point it at a file, a section and a key, then read or write
// the key's value.
//
// Plain use caches nothing: every read loads the file and every write replaces it at once
// (atomically, so a failed write leaves the previous file as it was). For a run of many keys
// a batch loads the file once, lets the reads and writes work on that copy and saves it once
// in Commit; the file then says exactly what the same reads and writes one by one would have
// left in it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniDocument.h"

namespace ms {

class clsINIFile {
public:
    const std::string& Path() const { return path_; }
    void Path(std::string path) { path_ = std::move(path); }
    const std::string& Key() const { return key_; }
    void Key(std::string key) { key_ = std::move(key); }
    const std::string& Section() const { return section_; }
    void Section(std::string section) { section_ = std::move(section); }
    // Returned by a read when the key is absent; empty when never set.
    const std::string& Default() const { return default_; }
    void Default(std::string text) { default_ = std::move(text); }

    // Result of the last write, delete or commit: non-zero success, 0 failure.
    std::int32_t LastReturnCode() const { return lastReturnCode_; }
    bool Success() const { return lastReturnCode_ != 0; }

    // Key `Key` of section `Section`: its value, at most 254 characters; `Default` when the
    // file, the section or the key is missing. Reads leave LastReturnCode alone.
    std::string Value() const;
    // Writes key `Key` = value into section `Section`, NUL characters removed; creates the
    // file, the section and the key as needed.
    void Value(std::string_view value);

    // Key names of section `Section`, each followed by one NUL; `Default` when the section is
    // missing.
    std::string INISection() const;
    // Names of all sections of the file, each followed by one NUL.
    std::string Sections() const;

    void DeleteKey();
    void DeleteSection();

    // Clears `names` and fills it with the key names of section `Section` in file order;
    // `count` is their number (element i − 1 holds name i).
    void EnumerateCurrentSection(std::vector<std::string>& names, std::int32_t& count) const;
    // The same over the section names of the file, leaving out empty names.
    void EnumerateAllSections(std::vector<std::string>& names, std::int32_t& count) const;

    // The text as a 32-bit integer, or `fallback` when it is not one (not a number, out of
    // range). Accepts a whole decimal number with an optional sign and blanks around it.
    static std::int32_t CLngDefault(std::string_view text, std::int32_t fallback);

    // Loads the file once; until Commit every read and write works on the loaded copy.
    void BeginBatch();
    // Saves the copy once if a write changed it and ends the batch. True, and LastReturnCode
    // non-zero, when every write of the batch was accepted and the save worked. Outside a
    // batch it does nothing and reports LastReturnCode.
    bool Commit();
    bool InBatch() const { return batch_.has_value(); }

private:
    // No default member initialisers in these two: std::optional of a nested class with them
    // cannot be emplaced inside its enclosing class with clang.
    struct Loaded {
        IniDocument doc;
        bool writable;  // false: the file exists but could not be read
    };
    static Loaded Load(const std::string& path);

    // Applies one edit, to the batch copy or straight to the file.
    template <typename Edit>
    void Apply(Edit edit);

    struct Batch {
        std::string path;
        Loaded loaded;
        bool changed;
        bool failed;
    };

    std::string path_;
    std::string key_;
    std::string section_;
    std::string default_;
    std::int32_t lastReturnCode_ = 0;
    std::optional<Batch> batch_;
};

}  // namespace ms
