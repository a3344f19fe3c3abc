#pragma once
// Where reminders and ezan notices appear, and the countdown. The desktop shows real windows;
// tests record what would have been shown.

#include <memory>
#include <string>
#include <string_view>

namespace ms {

class HatirlatmaPenceresi;

class IBildirimYuzeyleri {
public:
    virtual ~IBildirimYuzeyleri() = default;
    // The sliding popup with this text (Windows-1254), configured and shown.
    virtual void PopUpGoster(std::string_view text) = 0;
    // A new reminder window for this reminder; earlier ones stay open.
    virtual void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi> pencere) = 0;
    // The one shared reminder window, its repeat controls hidden, with these two texts.
    virtual void EzanNotuGoster(std::string_view hatirlatma, std::string_view metin) = 0;
    // The caption of the countdown window.
    virtual void SetLblVakit(std::string_view text) = 0;
};

// Plays sound files, one at a time per alias ("MyAlias0" … "MyAlias4").
class ISesCalar {
public:
    virtual ~ISesCalar() = default;
    // Opens the file under the alias and plays it from the beginning; true when it started.
    virtual bool Mp3Play(const std::string& file, const std::string& alias) = 0;
    // Stops and closes the alias; nothing happens for an alias that is not open.
    virtual void Mp3Stop(const std::string& alias) = 0;
};

}  // namespace ms
