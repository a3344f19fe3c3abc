#pragma once
// The core is made before the windows that show its notices (they read its settings); it is
// given this, which passes every notice on to the surfaces set later.

#include "notify/IBildirimYuzeyleri.h"

namespace ms::gui {

class YuzeyAktarici final : public IBildirimYuzeyleri {
public:
    IBildirimYuzeyleri* hedef = nullptr;

    void PopUpGoster(std::string_view text) override {
        if (hedef) hedef->PopUpGoster(text);
    }
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) override {
        if (hedef) hedef->HatirlatmaPenceresiAc(std::move(pencere));
    }
    void EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) override {
        if (hedef) hedef->EzanNotuGoster(hatirlatma, metin);
    }
    void SetLblVakit(std::string_view text) override {
        if (hedef) hedef->SetLblVakit(text);
    }
};

}  // namespace ms::gui
