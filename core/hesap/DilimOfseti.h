#pragma once
// A place's time zone as the computation asks for it: the offset from UTC in effect at a UTC
// moment, summer time included. The zone's transitions of two years around the first moment
// asked for are fetched at once and looked up, so that a month or a year asks Qt only once.

#include <QTimeZone>
#include <cstdint>
#include <utility>
#include <vector>

namespace ms {

class DilimOfseti {
public:
    DilimOfseti() = default;
    explicit DilimOfseti(QTimeZone zone) : zone_(std::move(zone)) {}

    bool Gecerli() const { return zone_.isValid(); }
    const QTimeZone& Zone() const { return zone_; }
    // Seconds east of UTC at `utc` (seconds since 1970-01-01 00:00 UTC).
    int Ofset(std::int64_t utc) const;

private:
    void Yukle(std::int64_t utc) const;

    QTimeZone zone_;
    // Two years of the zone, around the moment that loaded them.
    mutable std::int64_t bas_ = 1, son_ = 0;
    mutable int ilkOfset_ = 0;
    mutable std::vector<std::pair<std::int64_t, int>> gecisler_;
};

}  // namespace ms
