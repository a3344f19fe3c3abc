#include "data/modParse.h"

namespace ms {

std::int32_t ParseString(std::string_view text, std::string_view delimiter,
                         std::vector<std::string>& fields) {
    if (text.empty()) return 0;
    std::int32_t count = 0;
    std::string_view rest = text;
    if (delimiter.empty()) {
        // Nothing to split at: the whole text is one field.
        fields.resize(1);
        fields[0] = std::string(text);
        return 1;
    }
    if (rest.substr(0, delimiter.size()) == delimiter) rest.remove_prefix(delimiter.size());
    // The leading delimiter may have been the whole text: that is one empty field.
    if (rest.empty()) {
        fields.resize(1);
        fields[0].clear();
        return 1;
    }
    for (;;) {
        fields.resize(static_cast<std::size_t>(count) + 1);
        const std::size_t pos = rest.find(delimiter);
        if (pos == std::string_view::npos) {
            fields[static_cast<std::size_t>(count)] = std::string(rest);
            return count + 1;
        }
        fields[static_cast<std::size_t>(count)] = std::string(rest.substr(0, pos));
        ++count;
        rest.remove_prefix(pos + delimiter.size());
        if (rest.empty()) return count;
    }
}

}  // namespace ms
