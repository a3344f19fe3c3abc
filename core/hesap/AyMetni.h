#pragma once
// Computed days written as the body of a times file: the country, the city, the mark of a
// computed month, then one day line per day in the shape the service's table gives.

#include <string>
#include <string_view>
#include <vector>

#include "hesap/VakitHesabi.h"

namespace ms {

// `ulke` and `sehir` are Windows-1254 names.
std::string AyMetni(std::string_view ulke, std::string_view sehir,
                    const std::vector<HesapGunu>& gunler);

// "dd.mm.yyyy HH:MM HH:MM HH:MM HH:MM HH:MM HH:MM"
std::string GunSatiri(const HesapGunu& g, char ayrac = ' ');

}  // namespace ms
