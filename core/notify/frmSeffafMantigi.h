#pragma once
// The countdown window's behaviour without the window: where it opens and in which colours,
// and how the user drags it and where the place is saved. Positions in twips.

#include <cstdint>
#include <string>

#include "settings/clsAppINI.h"

namespace ms {

class frmSeffafMantigi {
public:
    explicit frmSeffafMantigi(clsAppINI& ayarlar) : ayarlar_(ayarlar) {}

    // Reads position and colours from the settings; text that is no number gives the defaults.
    void Form_Load();

    // Button: 1 left, 2 right, 4 middle; X, Y in twips relative to the control pressed.
    void Form_MouseDown(std::int16_t Button, float X, float Y);
    // True when the window moved (Left and Top changed).
    bool Form_MouseMove(std::int16_t Button, float X, float Y);
    void lblVakit_MouseDown(std::int16_t Button, float X, float Y) { Form_MouseDown(Button, X, Y); }
    bool lblVakit_MouseMove(std::int16_t Button, float X, float Y) {
        return Form_MouseMove(Button, X, Y);
    }
    // Saves the present place and writes the settings file at once.
    void lblVakit_MouseUp();

    float Left = 0, Top = 0;
    std::uint32_t YaziRengi = 0;  // lblVakit's text colour
    std::uint32_t ArkaRenk = 0;   // the window's background, behind the text

    // The decimal text of a twips value, as the settings keep it.
    static std::string TwipsText(float twips);

private:
    clsAppINI& ayarlar_;
    float startX_ = 0, startY_ = 0;
};

}  // namespace ms
