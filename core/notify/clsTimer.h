#pragma once
// One periodic system timer whose ticks call its owner through iTimer with the milliseconds
// since Start. A tick that falls while the owner is still inside Fire is dropped, not queued.

#include <cstdint>
#include <memory>

#include "notify/IWindowSystem.h"
#include "notify/WinSubHook.h"

namespace ms {

class clsTimer {
public:
    explicit clsTimer(ITimerSystem& system);
    ~clsTimer();
    clsTimer(const clsTimer&) = delete;
    clsTimer& operator=(const clsTimer&) = delete;

    // Starts (or starts again) the timer with this period; elapsed time counts from now.
    void Start(std::int32_t nInterval, iTimer& Owner);
    // Stops the timer, so that an owner with nothing to animate costs no wake-ups. Safe from
    // inside Fire.
    void Stop();

    bool Running() const { return id_ != 0; }
    bool Busy() const { return busy_ != 0; }

private:
    void Entry(std::uint32_t tickTime);

    ITimerSystem& system_;
    std::int32_t busy_ = 0;
    iTimer* owner_ = nullptr;
    std::weak_ptr<const void> ownerAlive_;
    std::uint32_t startTick_ = 0;
    std::uintptr_t id_ = 0;
};

}  // namespace ms
