#include "platform/SaatDilimi.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <ctime>

namespace ms {
namespace {

constexpr std::int64_t kUnixEpoch = 25569LL * 86400;  // 01.01.1970 in DateTime seconds

}  // namespace

SaatDilimi::SaatDilimi(std::string_view id)
    : sistem_(false), tz_(QByteArray(id.data(), static_cast<qsizetype>(id.size()))) {}

std::int64_t SaatDilimi::Fark(std::int64_t utc) const {
    if (!sistem_) {
        return tz_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc()));
    }
    const auto t = static_cast<std::time_t>(utc);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

std::int64_t SaatDilimi::UtcSaniye(DateTime wall) const {
    // The wall-clock reading as if it were UTC; the instant is that minus the offset in force
    // then. A day before and after bound the offsets that can apply.
    const std::int64_t w = wall.Seconds() - kUnixEpoch;
    const std::int64_t once = Fark(w - 86400);
    const std::int64_t sonra = Fark(w + 86400);
    if (once == sonra) return w - once;  // no change near: the usual case, every tick
    // The larger offset gives the earlier instant: the first occurrence of a repeated hour.
    for (const std::int64_t fark : {std::max(once, sonra), std::min(once, sonra)}) {
        if (Fark(w - fark) == fark) return w - fark;
    }
    return w - once;  // skipped by the clock
}

}  // namespace ms
