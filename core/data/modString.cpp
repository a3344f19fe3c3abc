#include "data/modString.h"

namespace ms {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string ReplaceFirst(std::string_view text, std::string_view find,
                         std::string_view replacement) {
    std::string out(text);
    if (find.empty() || replacement.empty()) return out;
    const std::size_t pos = out.find(find);
    if (pos != std::string::npos) out[pos] = replacement[0];
    return out;
}

std::string EncodeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (IsAsciiAlnum(c)) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHexDigits[c >> 4]);
            out.push_back(kHexDigits[c & 0x0F]);
        }
    }
    return out;
}

std::string HexByte(std::uint8_t value) {
    return {kHexDigits[value >> 4], kHexDigits[value & 0x0F]};
}

std::string StrToHex(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out.push_back(kHexDigits[c >> 4]);
        out.push_back(kHexDigits[c & 0x0F]);
    }
    return out;
}

std::string HexToStr(std::string_view hex) {
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) break;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

std::string TurkishToAscii(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        switch (static_cast<unsigned char>(ch)) {
            case 0xFE:
                ch = 's';
                break;  // ş
            case 0xDE:
                ch = 'S';
                break;  // Ş
            case 0xF0:
                ch = 'g';
                break;  // ğ
            case 0xD0:
                ch = 'G';
                break;  // Ğ
            case 0xFD:
                ch = 'i';
                break;  // ı
            case 0xDD:
                ch = 'I';
                break;  // İ
            default:
                break;
        }
    }
    return out;
}

}  // namespace ms
