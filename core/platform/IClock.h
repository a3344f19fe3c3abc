#pragma once
// "Now" comes from here; nothing in the core reads the system clock itself.

#include "data/DateTime.h"

namespace ms {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

// Local wall-clock time of this machine, to the second.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

}  // namespace ms
