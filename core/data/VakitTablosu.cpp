#include "data/VakitTablosu.h"

namespace ms {

bool IsTableEmpty(const VakitTablosu& table) { return table.empty(); }

std::int16_t FindDayRow(const VakitTablosu& table, DateTime day) {
    // The index is 16-bit; a month never comes near that, a damaged file must not wrap it.
    const std::size_t limit = std::min<std::size_t>(table.size(), INT16_MAX);
    for (std::size_t i = 0; i < limit; ++i) {
        if (table[i].Tarih == day) return static_cast<std::int16_t>(i);
    }
    return -1;
}

}  // namespace ms
