#pragma once
// The main window's side of the sliding popup: configuring it for each notice (PopUpGoster),
// the hit tests on its text and close box, and its mouse events. Notices that arrive while
// the popup is out wait and follow one another, so none is lost.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "notify/Picture.h"
#include "notify/clsTaskbarNotifier.h"
#include "settings/clsAppINI.h"

namespace ms {

class IPictureLoader {
public:
    virtual ~IPictureLoader() = default;
    // A picture file of the program's own, by its name under the program folder
    // ("Resimler/Pencere2.gif"); null when it cannot be read.
    virtual std::shared_ptr<const Picture> LoadPicture(const std::string& name) = 0;
};

class PopUpKontrolu final : public clsTaskbarNotifierEvents {
public:
    // Construct before the notifier (it raises Initialize), then Bagla.
    PopUpKontrolu(IPictureLoader& pictures, const clsAppINI& ayarlar);
    void Bagla(clsTaskbarNotifier& notifier) { notifier_ = &notifier; }

    // A notice (Windows-1254): shown at once when the popup is in, else after the ones before.
    void Bildir(std::string text);
    // Configures the popup and starts it sliding out with its present text; a step that fails
    // is skipped and the next one runs.
    void PopUpGoster();
    // Forgets the notices still waiting (the program ends).
    void BekleyenleriBirak() { waiting_.clear(); }

    bool PopUpYaziUzerinde(std::int32_t X, std::int32_t Y) const;
    static bool PopUpKapatUzerinde(std::int32_t X, std::int32_t Y);

    void MouseDown(std::int16_t Button, std::int16_t Shift, std::int32_t X,
                   std::int32_t Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, std::int32_t X, std::int32_t Y) override;
    void Unload() override;

    std::int16_t PopUpFareDurumu = 0;  // 0 elsewhere, 1 on the text, 2 on the close box
    bool Disarida() const { return out_; }
    std::size_t Bekleyenler() const { return waiting_.size(); }

    static constexpr const char* kYuz = "Resimler/Pencere2.gif";
    static constexpr const char* kYaziAlani = "Resimler/Pencere2Yazi.gif";

private:
    IPictureLoader& pictures_;
    const clsAppINI& ayarlar_;
    clsTaskbarNotifier* notifier_ = nullptr;
    std::deque<std::string> waiting_;
    bool out_ = false;  // shown and not yet unloaded
};

}  // namespace ms
