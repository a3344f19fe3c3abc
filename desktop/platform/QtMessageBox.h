#pragma once
// Message boxes of the core shown as real dialogs, centred over the window that is in front.

#include "platform/IMessageBox.h"

namespace ms::gui {

class QtMessageBox final : public IMessageBox {
public:
    MsgResult Show(std::string_view prompt, std::string_view title, MsgIcon icon,
                   MsgButtons buttons) override;
};

}  // namespace ms::gui
