#pragma once
// A long operation of the core (the HTML conversion of a whole page, for one) runs on the
// window's thread. The shell passes one of these so that the core can let pending window events
// run now and then; the core decides how often, and never does it once per character.

namespace ms {

class IEventPump {
public:
    virtual ~IEventPump() = default;
    virtual void ProcessEvents() = 0;
};

}  // namespace ms
