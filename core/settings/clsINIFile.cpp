#include "settings/clsINIFile.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include "data/modFile.h"

namespace ms {
namespace {

void SplitNames(const std::string& list, bool skipEmpty, std::vector<std::string>& names,
                std::int32_t& count) {
    names.clear();
    count = 0;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t nul = list.find('\0', pos);
        // A list cut to fit its buffer may end inside a name that has no NUL after it.
        if (nul == std::string::npos) nul = list.size();
        if (!skipEmpty || nul > pos) names.emplace_back(list, pos, nul - pos);
        pos = nul + 1;
    }
    count = static_cast<std::int32_t>(names.size());
}

}  // namespace

clsINIFile::Loaded clsINIFile::Load(const std::string& path) {
    int err = 0;
    const std::string bytes = ReadTextFile(path, err);
    // A missing file reads as an empty one and is created by the first write. A file that is
    // there but cannot be read must not be replaced by one that holds only the new key.
    return Loaded{IniDocument::Parse(bytes), err == 0 || err == ENOENT || err == ENOTDIR};
}

template <typename Edit>
void clsINIFile::Apply(Edit edit) {
    if (batch_) {
        const IniEdit result =
            batch_->loaded.writable ? edit(batch_->loaded.doc) : IniEdit::Rejected;
        if (result == IniEdit::Rejected) batch_->failed = true;
        if (result == IniEdit::Changed) batch_->changed = true;
        lastReturnCode_ = result == IniEdit::Rejected ? 0 : 1;
        return;
    }
    Loaded loaded = Load(path_);
    if (!loaded.writable) {
        lastReturnCode_ = 0;
        return;
    }
    switch (edit(loaded.doc)) {
        case IniEdit::Rejected:
            lastReturnCode_ = 0;
            return;
        case IniEdit::Unchanged:
            lastReturnCode_ = 1;
            return;
        case IniEdit::Changed:
            lastReturnCode_ = WriteFileAtomic(path_, loaded.doc.Serialize()) == 0 ? 1 : 0;
            return;
    }
}

std::string clsINIFile::Value() const {
    if (batch_) return ProfileString(batch_->loaded.doc, section_, key_, default_);
    return ProfileString(Load(path_).doc, section_, key_, default_);
}

void clsINIFile::Value(std::string_view value) {
    std::string clean(value);
    clean.erase(std::remove(clean.begin(), clean.end(), '\0'), clean.end());
    Apply([&](IniDocument& doc) { return doc.Write(section_, key_, clean); });
}

std::string clsINIFile::INISection() const {
    if (batch_) return ProfileKeyNames(batch_->loaded.doc, section_, default_);
    return ProfileKeyNames(Load(path_).doc, section_, default_);
}

std::string clsINIFile::Sections() const {
    if (batch_) return ProfileSectionNames(batch_->loaded.doc);
    return ProfileSectionNames(Load(path_).doc);
}

void clsINIFile::DeleteKey() {
    Apply([&](IniDocument& doc) { return doc.DeleteKey(section_, key_); });
}

void clsINIFile::DeleteSection() {
    Apply([&](IniDocument& doc) { return doc.DeleteSection(section_); });
}

void clsINIFile::EnumerateCurrentSection(std::vector<std::string>& names,
                                         std::int32_t& count) const {
    SplitNames(INISection(), false, names, count);
}

void clsINIFile::EnumerateAllSections(std::vector<std::string>& names, std::int32_t& count) const {
    SplitNames(Sections(), true, names, count);
}

std::int32_t clsINIFile::CLngDefault(std::string_view text, std::int32_t fallback) {
    std::int64_t value = 0;
    if (!ParseIniInteger(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(value);
}

void clsINIFile::BeginBatch() { batch_.emplace(Batch{path_, Load(path_), false, false}); }

bool clsINIFile::Commit() {
    if (!batch_) return Success();
    Batch batch = std::move(*batch_);
    batch_.reset();
    bool ok = !batch.failed;
    if (batch.changed && WriteFileAtomic(batch.path, batch.loaded.doc.Serialize()) != 0) ok = false;
    lastReturnCode_ = ok ? 1 : 0;
    return ok;
}

}  // namespace ms
