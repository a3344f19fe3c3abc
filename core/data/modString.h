#pragma once
// Small text procedures over Windows-1254 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace ms {

// Overwrites, in place, the character at the first occurrence of Find with Replacement (one
// character: only its first is used); the text keeps its length. No occurrence: unchanged.
std::string ReplaceFirst(std::string_view text, std::string_view find,
                         std::string_view replacement);

// Form-value encoding: letters and digits stay, a blank becomes "+", every other byte "%XX".
std::string EncodeURL(std::string_view text);

// Two upper-case hexadecimal digits.
std::string HexByte(std::uint8_t value);

// "TÜRKİYE" → "54DC524BDD5945".
std::string StrToHex(std::string_view text);

// The reverse of StrToHex: pairs of hex digits from the start; a last single digit is ignored,
// and a pair that is not hexadecimal ends the text there.
std::string HexToStr(std::string_view hex);

// ş→s Ş→S ğ→g Ğ→G ı→i İ→I; every other byte is copied.
std::string TurkishToAscii(std::string_view text);

}  // namespace ms
