#pragma once

#include <functional>

#include "platform/IEventPump.h"

namespace ms::test {

// Counts the times the window's events would have run, and can act in the middle of them
// (a second click during a transfer, say).
class FakeEventPump final : public IEventPump {
public:
    void ProcessEvents() override {
        ++calls;
        if (during) during();
    }
    int calls = 0;
    std::function<void()> during;
};

}  // namespace ms::test
