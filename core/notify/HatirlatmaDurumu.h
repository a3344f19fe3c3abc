#pragma once

#include <array>

#include "data/DateTime.h"

namespace ms {

// The day's reminder moments and which of them were shown, per time İmsak … Yatsı.
struct HatirlatmaDurumu {
    std::array<DateTime, 6> HatirlatmaZamanlari{};
    std::array<bool, 6> Hatirlatildi{};
};

}  // namespace ms
