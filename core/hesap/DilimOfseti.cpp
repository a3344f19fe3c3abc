#include "hesap/DilimOfseti.h"

#include <QDateTime>
#include <algorithm>

namespace ms {
namespace {

constexpr std::int64_t kGun = 86400;

}  // namespace

void DilimOfseti::Yukle(std::int64_t utc) const {
    // A window of more than a year on either side, so that a year of days and the days of the
    // year before or after that a computation looks at stay inside one window.
    bas_ = utc - 400 * kGun;
    son_ = utc + 400 * kGun;
    gecisler_.clear();
    if (!zone_.isValid()) {
        ilkOfset_ = 0;
        return;
    }
    const QDateTime from = QDateTime::fromSecsSinceEpoch(bas_, QTimeZone::utc());
    const QDateTime to = QDateTime::fromSecsSinceEpoch(son_, QTimeZone::utc());
    ilkOfset_ = zone_.offsetFromUtc(from);
    for (const QTimeZone::OffsetData& d : zone_.transitions(from, to)) {
        gecisler_.emplace_back(d.atUtc.toSecsSinceEpoch(), d.offsetFromUtc);
    }
}

int DilimOfseti::Ofset(std::int64_t utc) const {
    if (utc < bas_ || utc >= son_) Yukle(utc);
    // The last transition at or before `utc` decides.
    auto it = std::upper_bound(gecisler_.begin(), gecisler_.end(), utc,
                               [](std::int64_t t, const auto& g) { return t < g.first; });
    return it == gecisler_.begin() ? ilkOfset_ : std::prev(it)->second;
}

}  // namespace ms
