#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "notify/HatirlatmaPenceresi.h"
#include "notify/IBildirimYuzeyleri.h"

namespace ms::test {

// Records what the schedule would have shown.
class FakeSurfaces final : public IBildirimYuzeyleri {
public:
    void PopUpGoster(std::string_view text) override { popups.emplace_back(text); }
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) override {
        windows.push_back(std::move(pencere));
    }
    void EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) override {
        notices.push_back({std::string(hatirlatma), std::string(metin)});
    }
    void SetLblVakit(std::string_view text) override {
        lblVakit = text;
        ++countdownWrites;
    }

    struct Notice {
        std::string hatirlatma, metin;
    };
    std::vector<std::string> popups;
    std::vector<std::shared_ptr<HatirlatmaPenceresi>> windows;
    std::vector<Notice> notices;
    std::string lblVakit;
    long countdownWrites = 0;
};

// Records every play and stop, with the moment the test says it is.
class FakeSound final : public ISesCalar {
public:
    struct Call {
        std::string what, file, alias;
    };
    bool Mp3Play(const std::string& file, const std::string& alias) override {
        calls.push_back({"play", file, alias});
        return true;
    }
    void Mp3Stop(const std::string& alias) override { calls.push_back({"stop", "", alias}); }
    std::vector<std::string> PlayedAliases() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.what == "play") out.push_back(c.alias);
        return out;
    }
    std::vector<Call> calls;
};

}  // namespace ms::test
