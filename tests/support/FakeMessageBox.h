#pragma once

#include <string>
#include <vector>

#include "platform/IMessageBox.h"

namespace ms::test {

// Records every message box instead of showing it; answers with `answer`.
class FakeMessageBox final : public IMessageBox {
public:
    struct Shown {
        std::string prompt;
        std::string title;
        MsgIcon icon;
        MsgButtons buttons;
    };
    MsgResult Show(std::string_view prompt, std::string_view title, MsgIcon icon,
                   MsgButtons buttons) override {
        shown.push_back({std::string(prompt), std::string(title), icon, buttons});
        return answer;
    }
    std::vector<Shown> shown;
    MsgResult answer = MsgResult::Ok;
};

}  // namespace ms::test
