#pragma once
// What the reminder window shows and does, without the window: the reminder line, the verse,
// the choices for reminding again, and the two buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "notify/HatirlatmaDurumu.h"

namespace ms {

class HatirlatmaPenceresi {
public:
    // `n` is the time reminded of (0 İmsak … 5 Yatsı), `ad` its notice name; texts are
    // transliterated when `turkce` is false.
    HatirlatmaPenceresi(HatirlatmaDurumu& durum, int n, std::string ad, bool turkce);

    DateTime dtHatirlatma;

    // Fills the window for a reminder `minutes` before the time.
    void KalanDakika(std::int16_t minutes);
    // Fills it for the start of the afternoon kerahat time, `minutes` before Akşam: no repeat.
    void KerahetBildir(std::int16_t minutes);

    // Reminds again after the chosen delay; the caller closes the window.
    void cmdTekrarHatirlat_Click();
    // Nothing to change; the caller closes the window.
    void cmdTamam_Click() {}

    std::string Caption() const;
    std::string TekrarCaption() const;
    std::string txtHatirlatma;
    std::string txtText;
    std::vector<std::string> cmbDakika;
    int cmbDakikaListIndex = -1;
    bool tekrarGorunur = false;  // cmbDakika and cmdTekrarHatirlat visible
    int n() const { return n_; }

    // The verse under every reminder and ezan notice.
    static std::string Ayet(bool turkce);

private:
    std::string Metin(std::string text) const;

    HatirlatmaDurumu& durum_;
    int n_;
    std::string ad_;
    bool turkce_;
};

}  // namespace ms
