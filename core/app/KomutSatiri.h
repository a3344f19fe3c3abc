#pragma once
// What the command-line modes put in place of windows and sound.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "data/Windows1254.h"
#include "notify/IBildirimYuzeyleri.h"
#include "platform/IMessageBox.h"

namespace ms {

// Message boxes of a run without windows go to standard error, one line each.
class StreamMessageBox final : public IMessageBox {
public:
    explicit StreamMessageBox(std::ostream& err) : err_(err) {}
    MsgResult Show(std::string_view prompt, std::string_view title, MsgIcon, MsgButtons) override {
        err_ << Cp1254ToUtf8(title) << ": " << Cp1254ToUtf8(prompt) << '\n';
        return MsgResult::Ok;
    }

private:
    std::ostream& err_;
};

// A command-line run plays nothing and shows no window.
class Sessiz final : public IBildirimYuzeyleri, public ISesCalar {
public:
    void PopUpGoster(std::string_view) override {}
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi>) override {}
    void EzanNotuGoster(std::string_view, std::string_view) override {}
    void SetLblVakit(std::string_view) override {}
    bool Mp3Play(const std::string&, const std::string&) override { return false; }
    void Mp3Stop(const std::string&) override {}
};

}  // namespace ms
