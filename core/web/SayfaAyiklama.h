#pragma once
// Cutting the wanted pieces out of the service's answer pages: the month's times table, the
// country list and the city list. Pure functions over Windows-1254 bytes, so that any page a
// server sends can be thrown at them.

#include <string>
#include <string_view>

namespace ms {

class IEventPump;

// The month page: 0 and the times text (the table converted to text, its first 81 characters
// dropped) in `body`; else the number of the missing marker: 1 (four blanks + "VAKİT"),
// 2 ("<Table  border" after it), 3 ("</Table>" after that).
int AyTablosunuKes(std::string_view answer, std::string& body, IEventPump* pump = nullptr);

// The country page: 0 and the names, each followed by ";", in `list`; 2 when "z-index:0" is
// missing, 1 when "/SELECT" is missing after it.
int UlkeleriAyikla(std::string_view page, std::string& list);

// The city answer: 0 and the names, each followed by ";", in `list`; 1 when the marker
// "Şehir Seç" is missing, 2 when "/SELECT" is missing after it.
int SehirleriAyikla(std::string_view answer, std::string& list);

}  // namespace ms
