#pragma once
// Lets the window's pending events run while the core works on a long step (a download): the
// window repaints and its progress shows. The caller keeps its own guard against a second click.

#include "platform/IEventPump.h"

namespace ms::gui {

class QtEventPump final : public IEventPump {
public:
    void ProcessEvents() override;
};

}  // namespace ms::gui
