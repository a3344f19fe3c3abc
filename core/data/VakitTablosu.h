#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/DateTime.h"

namespace ms {

// One day of the month: its date (zero time) and its six times İmsak, Güneş, Öğle, İkindi,
// Akşam, Yatsı, each the day plus the time of day. A row never filled holds zero dates.
struct VakitSatiri {
    DateTime Tarih;
    std::array<DateTime, 6> Vakit{};
    bool operator==(const VakitSatiri&) const = default;
};

// The month table; row k belongs to line k + 2 of the times text.
using VakitTablosu = std::vector<VakitSatiri>;

// A row whose date is known and whose times were read. A damaged day line keeps its date but
// zero times: such a day is as unknown as a day the table lacks.
inline bool VakitleriVar(const VakitSatiri& row) {
    return !row.Tarih.IsZero() && !row.Vakit[0].IsZero();
}

bool IsTableEmpty(const VakitTablosu& table);
// Index of the first row whose date equals Day exactly; -1 when none.
std::int16_t FindDayRow(const VakitTablosu& table, DateTime day);

}  // namespace ms
