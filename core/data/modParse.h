#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

// Splits Text at every Delimiter into Fields (from index 0) and returns the count. A delimiter
// at the very start is skipped once; a delimiter at the end adds no empty field; an empty Text
// gives 0 and leaves Fields untouched.
std::int32_t ParseString(std::string_view text, std::string_view delimiter,
                         std::vector<std::string>& fields);

}  // namespace ms
