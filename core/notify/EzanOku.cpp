#include "notify/EzanOku.h"

#include <charconv>

#include "data/Windows1254.h"
#include "data/modFile.h"
#include "data/modString.h"
#include "notify/HatirlatmaPenceresi.h"

namespace ms {

bool AyarAcik(std::string_view value) {
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    long long number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec == std::errc() && end == value.data() + value.size()) return number != 0;
    if (value.size() == 4) {
        std::string lower(value);
        for (char& c : lower) c = static_cast<char>(c | 0x20);
        return lower == "true";
    }
    return false;
}

void EzanOku(int slot, const clsAppINI& ayarlar, const OrtakMetinler& metinler, ISesCalar& ses,
             IBildirimYuzeyleri& yuzeyler) {
    if (slot < 0 || slot > 4) return;
    const auto s = static_cast<std::size_t>(slot);
    if (AyarAcik(ayarlar.EzanOkuAyari[s])) {
        const std::string alias = "MyAlias" + std::to_string(slot);
        ses.Mp3Stop(alias);
        const std::string& file = ayarlar.EzanYeri[s];  // a file-system path
        if (FileExists(file)) ses.Mp3Play(file, alias);
    }
    if (AyarAcik(ayarlar.EzanPencereGoster[s])) {
        const std::string girdi = metinler.BildirimAdlari[s + 1] + ansi(" Vakti Girdi");
        if (ayarlar.EzanPencereSekli != 0) {
            const bool turkce = metinler.DilKisaltmasi == "TRK";
            yuzeyler.EzanNotuGoster(turkce ? girdi : TurkishToAscii(girdi),
                                    HatirlatmaPenceresi::Ayet(turkce));
        } else {
            yuzeyler.PopUpGoster(girdi);  // the popup keeps its Turkish letters
        }
    }
}

}  // namespace ms
