#include "web/SayfaAyiklama.h"

#include "web/modHTML2Text.h"

namespace ms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Positions here are 0-based; the cuts keep the offsets the service's pages were measured with.
// A cut that would start before the text or run backwards is empty instead of an error.
std::string_view Cut(std::string_view s, std::ptrdiff_t start, std::ptrdiff_t length) {
    if (length <= 0 || start < 0 || static_cast<std::size_t>(start) >= s.size()) return {};
    return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

}  // namespace

int AyTablosunuKes(std::string_view answer, std::string& body, IEventPump* pump) {
    body.clear();
    const std::size_t p1 = answer.find("    VAK\xDDT");
    if (p1 == npos) return 1;
    const std::size_t p2 = answer.find("<Table  border", p1);
    if (p2 == npos) return 2;
    const std::size_t p3 = answer.find("</Table>", p2);
    if (p3 == npos || p3 <= p2) return 3;
    const std::string_view table = answer.substr(p2, p3 - p2 + 8);
    std::string html;
    html.reserve(table.size() + 26);
    html += "<HTML><BODY>";
    html += table;
    html += "</BODY></HTML>";
    const std::string text = HTML2Text(html, {}, pump);
    if (text.size() > 81) body = text.substr(81);
    return 0;
}

int UlkeleriAyikla(std::string_view page, std::string& list) {
    list.clear();
    const std::size_t p1 = page.find("z-index:0");
    if (p1 == npos) return 2;
    const std::size_t p2 = page.find("/SELECT", p1);
    if (p2 == npos) return 1;
    // The p2 − p1 − 16 characters from p1 + 13. Counted from 1, the marker's position and the
    // cut's start are both one higher, so the same sum gives the 0-based start here.
    const std::string_view block =
        Cut(page, static_cast<std::ptrdiff_t>(p1) + 13, static_cast<std::ptrdiff_t>(p2 - p1) - 16);
    std::size_t a = block.find('>');
    while (a != npos) {
        const std::size_t b = block.find('<', a);
        if (b == npos) break;
        list.append(block.substr(a + 1, b - a - 1));
        list.push_back(';');
        // the end of the tag that closes the name, then the end of the next opening tag
        const std::size_t c = block.find('>', b);
        if (c == npos) break;
        a = block.find('>', c + 1);
    }
    return 0;
}

int SehirleriAyikla(std::string_view answer, std::string& list) {
    list.clear();
    const std::size_t p1 = answer.find(
        "\xDE"
        "ehir Se\xE7");
    if (p1 == npos) return 1;
    const std::size_t p2 = answer.find("/SELECT", p1);
    if (p2 == npos) return 2;
    // The p2 − p1 − 18 characters from p1 + 15 (the same sum in either counting, as above),
    // and a closing "<". The cut ends right before the line end in front of "</SELECT>"; one
    // character earlier would lose the last letter of the last city.
    std::string block(Cut(answer, static_cast<std::ptrdiff_t>(p1) + 15,
                          static_cast<std::ptrdiff_t>(p2 - p1) - 18));
    block.push_back('<');
    std::size_t a = block.find('>');
    while (a != npos) {
        const std::size_t b = block.find('<', a);
        if (b == npos) break;
        list.append(block, a + 1, b - a - 1);
        list.push_back(';');
        a = block.find('>', b);
    }
    return 0;
}

}  // namespace ms
