// Feeds arbitrary bytes to the three cuts of the service's answer pages as if a server had sent
// them: the first byte picks the month table, the country list or the city list, the rest is
// the page. Each result is checked against a plain version written with the 1-based positions
// and searches of the page layout, so that an offset slip shows up as well as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/SayfaAyiklama.h"
#include "web/modHTML2Text.h"

namespace {

// Position of `what` in `s` at or after 1-based `start`; 0 when there is none.
std::size_t InStr(std::size_t start, std::string_view s, std::string_view what) {
    if (start < 1 || start > s.size() + 1) return 0;
    const std::size_t at = s.find(what, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

// `length` characters from 1-based `start`; nothing for a start past the end or a length that
// is not positive.
std::string Mid(std::string_view s, long long start, long long length) {
    if (start < 1 || length <= 0 || static_cast<std::size_t>(start) > s.size()) return {};
    return std::string(
        s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

int Countries(std::string_view page, std::string& list) {
    list.clear();
    const std::size_t p1 = InStr(1, page, "z-index:0");
    if (p1 == 0) return 2;
    const std::size_t p2 = InStr(p1, page, "/SELECT");
    if (p2 == 0) return 1;
    const std::string block = Mid(page, static_cast<long long>(p1) + 13,
                                  static_cast<long long>(p2) - static_cast<long long>(p1) - 16);
    std::size_t a = InStr(1, block, ">");
    while (a != 0) {
        const std::size_t b = InStr(a, block, "<");
        if (b == 0) break;
        list += Mid(block, static_cast<long long>(a) + 1, static_cast<long long>(b - a) - 1);
        list += ';';
        const std::size_t c = InStr(b, block, ">");
        if (c == 0) break;
        a = InStr(c + 1, block, ">");
    }
    return 0;
}

int Cities(std::string_view answer, std::string& list) {
    list.clear();
    const std::size_t p1 = InStr(1, answer,
                                 "\xDE"
                                 "ehir Se\xE7");
    if (p1 == 0) return 1;
    const std::size_t p2 = InStr(p1, answer, "/SELECT");
    if (p2 == 0) return 2;
    const std::string block = Mid(answer, static_cast<long long>(p1) + 15,
                                  static_cast<long long>(p2) - static_cast<long long>(p1) - 18) +
                              "<";
    std::size_t a = InStr(1, block, ">");
    while (a != 0) {
        const std::size_t b = InStr(a, block, "<");
        if (b == 0) break;
        list += Mid(block, static_cast<long long>(a) + 1, static_cast<long long>(b - a) - 1);
        list += ';';
        a = InStr(b, block, ">");
    }
    return 0;
}

int Month(std::string_view answer, std::string& table) {
    table.clear();
    const std::size_t p1 = InStr(1, answer, "    VAK\xDDT");
    if (p1 == 0) return 1;
    const std::size_t p2 = InStr(p1, answer, "<Table  border");
    if (p2 == 0) return 2;
    const std::size_t p3 = InStr(p2, answer, "</Table>");
    if (p3 == 0 || p3 <= p2) return 3;
    table = Mid(answer, static_cast<long long>(p2), static_cast<long long>(p3 - p2) + 8);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view page(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string got, expected;
    switch (data[0] % 3) {
        case 0: {
            const int code = ms::AyTablosunuKes(page, got);
            std::string table;
            if (code != Month(page, table)) std::abort();
            if (code != 0) {
                if (!got.empty()) std::abort();
                break;
            }
            // The conversion is checked by its own target; here only that the right piece of
            // the page went in and the heading came off.
            const std::string text = ms::HTML2Text("<HTML><BODY>" + table + "</BODY></HTML>");
            expected = text.size() > 81 ? text.substr(81) : std::string();
            if (got != expected) std::abort();
            break;
        }
        case 1:
            if (ms::UlkeleriAyikla(page, got) != Countries(page, expected)) std::abort();
            if (got != expected) std::abort();
            break;
        default:
            if (ms::SehirleriAyikla(page, got) != Cities(page, expected)) std::abort();
            if (got != expected) std::abort();
            break;
    }
    // A list is empty or every name in it ends with ";".
    if (data[0] % 3 != 0 && !got.empty() && got.back() != ';') std::abort();
    return 0;
}
