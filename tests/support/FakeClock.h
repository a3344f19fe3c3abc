#pragma once

#include "platform/IClock.h"

namespace ms::test {

class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime start = DateTime::FromCivil(2026, 12, 12, 12, 0, 0))
        : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void AdvanceSeconds(std::int64_t s) { now_ = now_.AddSeconds(s); }

private:
    DateTime now_;
};

}  // namespace ms::test
