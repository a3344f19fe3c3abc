#include "notify/HatirlatmaPenceresi.h"

#include "data/Windows1254.h"
#include "data/modString.h"

namespace ms {

HatirlatmaPenceresi::HatirlatmaPenceresi(HatirlatmaDurumu& durum, int n, std::string ad,
                                         bool turkce)
    : durum_(durum), n_(n), ad_(std::move(ad)), turkce_(turkce) {}

std::string HatirlatmaPenceresi::Metin(std::string text) const {
    return turkce_ ? text : TurkishToAscii(text);
}

std::string HatirlatmaPenceresi::Ayet(bool turkce) {
    std::string verse =
        ansi("Belli zamanlarda namaz kılmak, mü'minlere farz oldu. \r\n(Nisâ sûresi: 102)");
    return turkce ? verse : TurkishToAscii(verse);
}

std::string HatirlatmaPenceresi::Caption() const { return Metin(ansi("Hatırlatma")); }
std::string HatirlatmaPenceresi::TekrarCaption() const { return Metin(ansi("Tekrar Hatırlat")); }

void HatirlatmaPenceresi::KalanDakika(std::int16_t minutes) {
    txtHatirlatma = Metin(ad_ + ansi(" Vaktine ") + std::to_string(minutes) + ansi(" dak. kaldı"));
    txtText = Ayet(turkce_);
    tekrarGorunur = false;
    cmbDakika.clear();
    cmbDakikaListIndex = -1;
    const int k = (minutes - 1) / 5;  // the delays that still fall before the time itself
    if (k < 1) return;
    tekrarGorunur = true;
    for (int i = 1; i <= k; ++i) cmbDakika.push_back(std::to_string(i * 5) + " dakika sonra");
    cmbDakikaListIndex = 0;
}

void HatirlatmaPenceresi::KerahetBildir(std::int16_t minutes) {
    txtHatirlatma = Metin(ansi("Kerahet vakti girdi. ") + ad_ + ansi(" Vaktine ") +
                          std::to_string(minutes) + ansi(" dak. kaldı"));
    txtText = Ayet(turkce_);
    tekrarGorunur = false;
    cmbDakika.clear();
    cmbDakikaListIndex = -1;
}

void HatirlatmaPenceresi::cmdTekrarHatirlat_Click() {
    if (!tekrarGorunur || cmbDakikaListIndex < 0 || n_ < 0 || n_ > 5) return;
    const auto n = static_cast<std::size_t>(n_);
    durum_.HatirlatmaZamanlari[n] = dtHatirlatma.AddMinutes((cmbDakikaListIndex + 1) * 5);
    durum_.Hatirlatildi[n] = false;
}

}  // namespace ms
