/*
 * Wraps one system timer for one owner. Start replaces any running timer and records the owner's
 * liveness token. Each tick then either stops the timer once the owner is gone, or calls Fire with
 * the milliseconds since Start.
 */
#include "notify/clsTimer.h"

namespace ms {

clsTimer::clsTimer(ITimerSystem& system) : system_(system) {}

clsTimer::~clsTimer() { Stop(); }

void clsTimer::Start(std::int32_t nInterval, iTimer& Owner) {
    Stop();
    owner_ = &Owner;
    ownerAlive_ = Owner.Token();
    startTick_ = system_.GetTickCount();
    id_ = system_.SetTimer(nInterval, [this](std::uint32_t t) { Entry(t); });
}

void clsTimer::Stop() {
    if (id_ == 0) return;
    system_.KillTimer(id_);
    id_ = 0;
}

void clsTimer::Entry(std::uint32_t tickTime) {
    if (owner_ == nullptr || ownerAlive_.expired()) {
        Stop();
        return;
    }
    if (busy_ != 0) return;
    busy_ = 1;
    // Unsigned subtraction keeps the elapsed time correct across a wrap of the tick counter.
    owner_->Fire(static_cast<std::int32_t>(tickTime - startTick_));
    busy_ = 0;
}

}  // namespace ms
