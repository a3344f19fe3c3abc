#pragma once
// The notifier's failures as the caller receives them: a number (the code with the base of
// object-defined errors), a source and a text (Windows-1254).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ms {

inline constexpr std::uint32_t kObjectErrorBase = 0x80040000u;

class NotifierError : public std::runtime_error {
public:
    NotifierError(std::uint32_t number, std::string source, std::string description)
        : std::runtime_error(description),
          Number(number),
          Source(std::move(source)),
          Description(std::move(description)) {}
    // Without the base: 1–8, or a system error + 256.
    std::uint32_t Code() const { return Number & ~kObjectErrorBase; }

    std::uint32_t Number;
    std::string Source;
    std::string Description;
};

// The text of one of the notifier's own codes 1–8; code 4 names the function and the library.
// Other codes have no text.
std::string NotifierErrorText(int code, const std::string& function = {},
                              const std::string& library = {});

}  // namespace ms
