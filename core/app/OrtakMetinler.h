#pragma once
// The texts the whole program shares, set once at start from the version and the user's locale.

#include <array>
#include <string>

#include "platform/LocaleValues.h"

namespace ms {

struct OrtakMetinler {
    std::string Surum;                       // "2.8.7"
    std::string SurumTarihi;                 // "14.04.2010"
    std::string KisaTarihBicimi;             // short-date pattern of the locale
    std::string SaatBicimi;                  // time pattern of the locale
    std::string DilKisaltmasi;               // "TRK" on a Turkish system
    std::array<std::string, 6> VakitAdlari;  // İmsak … Yatsı, transliterated off Turkish systems
    std::array<std::string, 6> BildirimAdlari;  // İmsak, Sabah, Öğle … (always Turkish letters)
    DateNames Adlar;                            // month and day names for the patterns

    static OrtakMetinler FromLocale(const LocaleValues& locale);

    // The column header over the times text, lined up with its columns.
    std::string Baslik() const;
};

}  // namespace ms
