#include "settings/clsAppINI.h"

#include <limits>
#include <string_view>

#include "data/Windows1254.h"
#include "data/modDateTime.h"
#include "settings/DosyaYolu.h"
#include "settings/clsINIFile.h"

namespace ms {
namespace {

constexpr std::string_view kGenel = "Genel";
constexpr std::string_view kVakitBilgileri = "Vakit Bilgileri";
constexpr std::string_view kEzan = "Ezan";
constexpr std::string_view kHatirlatma = "Hatirlatma";
constexpr std::string_view kPencere = "Pencere";

constexpr std::string_view kDefaultCookie = "FFOHTGYEFAKSLKTQDPYK=CUKGQAHYPYBCDOBRFFKNTBGV";
constexpr std::string_view kDefaultUlke = "54DC524BDD5945";     // TÜRKİYE
constexpr std::string_view kDefaultSehir = "DD5354414E42554C";  // İSTANBUL
constexpr std::string_view kFallbackDatePattern = "dd.MM.yyyy";
constexpr std::int16_t kDefaultSabah = 30;
constexpr std::int16_t kDefaultPencereSekli = 0;
constexpr std::int32_t kDefaultKalmaSuresi = 3000;
constexpr std::int16_t kDefaultOtomatikKapanma = 1;
constexpr bool kDefaultHatirlat = true;
constexpr std::int16_t kDefaultDakikaOnce = 30;
constexpr std::int16_t kDefaultKerahetZamani = 45;
constexpr bool kDefaultKerahetHatirlat = true;

// The keys with Turkish letters, in the file's code page.
const std::string& KerahetHatirlatKey() {
    static const std::string key = ansi("Ikindi Kerahetden önce hatirlat");
    return key;
}
const std::string& ArkasiniGosterKey() {
    static const std::string key = ansi("Kalan Zaman Arkasini Göster");
    return key;
}

std::string Numbered(std::string_view stem, int slot) {
    std::string key(stem);
    key += std::to_string(slot);
    return key;
}

// Integer and Boolean keys that hold something other than a number (a hand-edited file)
// fall back to the key's default rather than to some arbitrary value.
std::int16_t ToInt16(std::string_view text, std::int16_t fallback) {
    std::int64_t v = 0;
    if (!ParseIniInteger(text, v) || v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max()) {
        return fallback;
    }
    return static_cast<std::int16_t>(v);
}

bool ToBool(std::string_view text, bool fallback) {
    std::int64_t v = 0;
    return ParseIniInteger(text, v) ? v != 0 : fallback;
}

const char* BoolText(bool value) { return value ? "1" : "0"; }

// Keeps the member's value when the file gave nothing.
void IfNotEmpty(std::string& member, std::string text) {
    if (!text.empty()) member = std::move(text);
}

// Walks the keys of one clsINIFile, switching the section only when it changes.
class KeyCursor {
public:
    explicit KeyCursor(clsINIFile& ini) : ini_(ini) {}

    std::string Read(std::string_view section, std::string key, std::string_view defaultText) {
        Point(section, std::move(key));
        ini_.Default(std::string(defaultText));
        return ini_.Value();
    }
    void Write(std::string_view section, std::string key, std::string_view value) {
        Point(section, std::move(key));
        ini_.Value(value);
    }

private:
    void Point(std::string_view section, std::string key) {
        if (ini_.Section() != section) ini_.Section(std::string(section));
        ini_.Key(std::move(key));
    }
    clsINIFile& ini_;
};

}  // namespace

clsAppINI::clsAppINI(std::string programFolder, std::string kisaTarihBicimi, const DateNames& names,
                     bool writable)
    : kisaTarihBicimi_(std::move(kisaTarihBicimi)), names_(names), writable_(writable) {
    while (!programFolder.empty() && programFolder.back() == '/') programFolder.pop_back();
    IniPath = programFolder + "/MinareSaat.INI";
    programFolder_ = programFolder;
    if (kisaTarihBicimi_.empty()) kisaTarihBicimi_ = kFallbackDatePattern;
    Load();
    // Writes out a missing file or missing keys with their values at once.
    Update();
}

clsAppINI::~clsAppINI() { Update(); }

void clsAppINI::Load() {
    clsINIFile ini;
    ini.Path(IniPath);
    ini.BeginBatch();
    KeyCursor k(ini);

    Autostart = k.Read(kGenel, "Autostart", "0");

    Cookie = k.Read(kVakitBilgileri, "Cookie", kDefaultCookie);
    IfNotEmpty(Ulke, k.Read(kVakitBilgileri, "Ulke", kDefaultUlke));
    IfNotEmpty(UlkeIndx, k.Read(kVakitBilgileri, "UlkeIndx", "106"));
    IfNotEmpty(Sehir, k.Read(kVakitBilgileri, "Sehir", kDefaultSehir));
    IfNotEmpty(SehirIndx, k.Read(kVakitBilgileri, "SehirIndx", "41"));

    const DateTime firstDownloadDay = DateTime::FromCivil(2001, 1, 1);
    const std::string date = k.Read(kVakitBilgileri, "Son Indirme Tarihi",
                                    FormatDateTime(firstDownloadDay, kisaTarihBicimi_, names_));
    if (!date.empty()) {
        // Only a date that the user's pattern writes exactly so is taken; a date saved under
        // another pattern might read with day and month swapped.
        DateTime parsed;
        if (IsDateInFormat(date, kisaTarihBicimi_, names_) &&
            ParseDateTime(date, kisaTarihBicimi_, parsed, names_)) {
            dtSonIndirme = parsed;
        } else {
            dtSonIndirme = firstDownloadDay;
        }
    }

    if (const std::string t = k.Read(kEzan, "Sabah gunesten once", "30"); !t.empty()) {
        Sabah = ToInt16(t, kDefaultSabah);
    }
    const std::string defaultEzan = DosyaYoluIniye(programFolder_ + "/Ezanlar/MedineEzani.mp3");
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (std::string t = k.Read(kEzan, Numbered("Ezan Yeri ", n), defaultEzan); !t.empty()) {
            EzanYeri[i] = DosyaYoluIniden(t);
        }
        EzanOkuAyari[i] = k.Read(kEzan, Numbered("Ezan Oku ", n), "0");
        EzanPencereGoster[i] = k.Read(kEzan, Numbered("Ezan Pencere Goster ", n), "1");
    }
    EzanPencereSekli = ToInt16(k.Read(kEzan, "Ezan Pencere Sekli", "0"), kDefaultPencereSekli);
    EzanPencereKalmaSuresi = clsINIFile::CLngDefault(
        k.Read(kEzan, "Ezan Pencere Kalma Suresi", "3000"), kDefaultKalmaSuresi);
    EzanPencereOtomatikKapanma =
        ToInt16(k.Read(kEzan, "Ezan Pencere Otomatik Kapanma", "1"), kDefaultOtomatikKapanma);

    for (int n = 1; n <= 6; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (const std::string t = k.Read(kHatirlatma, Numbered("Hatirlat ", n), "1"); !t.empty()) {
            Hatirlat[i] = ToBool(t, kDefaultHatirlat);
        }
        if (const std::string t = k.Read(kHatirlatma, Numbered("Dakika once ", n), "30");
            !t.empty()) {
            DakikaOnce[i] = ToInt16(t, kDefaultDakikaOnce);
        }
    }
    if (const std::string t = k.Read(kHatirlatma, "Ikindi Kerahet zamani", "45"); !t.empty()) {
        IkindiKerahetZamani = ToInt16(t, kDefaultKerahetZamani);
    }
    if (const std::string t = k.Read(kHatirlatma, KerahetHatirlatKey(), "1"); !t.empty()) {
        IkindiKerahetHatirlat = ToBool(t, kDefaultKerahetHatirlat);
    }

    IfNotEmpty(KalanGoster, k.Read(kPencere, "Kalan Zaman Goster", "1"));
    IfNotEmpty(KalanUst, k.Read(kPencere, "Kalan Zaman Ust", "10"));
    IfNotEmpty(KalanSol, k.Read(kPencere, "Kalan Zaman Sol", "1230"));
    IfNotEmpty(KalanSeffaflik, k.Read(kPencere, "Kalan Zaman Seffaflik", "0"));
    IfNotEmpty(KalanArkaRenk, k.Read(kPencere, "Kalan Zaman Arka Renk", "65280"));
    IfNotEmpty(KalanYaziRenk, k.Read(kPencere, "Kalan Zaman Yazi Rengi", "65535"));
    IfNotEmpty(KalanArkasiniGöster, k.Read(kPencere, ArkasiniGosterKey(), "1"));

    ini.Commit();  // nothing was written: ends the batch without touching the file
}

bool clsAppINI::Update() {
    if (!writable_) return false;
    clsINIFile ini;
    ini.Path(IniPath);
    ini.BeginBatch();
    KeyCursor k(ini);

    k.Write(kGenel, "Autostart", Autostart);

    k.Write(kVakitBilgileri, "Cookie", Cookie);
    k.Write(kVakitBilgileri, "Son Indirme Tarihi",
            FormatDateTime(dtSonIndirme, kisaTarihBicimi_, names_));
    k.Write(kVakitBilgileri, "Ulke", Ulke);
    k.Write(kVakitBilgileri, "UlkeIndx", UlkeIndx);
    k.Write(kVakitBilgileri, "Sehir", Sehir);
    k.Write(kVakitBilgileri, "SehirIndx", SehirIndx);

    k.Write(kEzan, "Sabah gunesten once", std::to_string(Sabah));
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        k.Write(kEzan, Numbered("Ezan Yeri ", n), DosyaYoluIniye(EzanYeri[i]));
        k.Write(kEzan, Numbered("Ezan Oku ", n), EzanOkuAyari[i]);
        k.Write(kEzan, Numbered("Ezan Pencere Goster ", n), EzanPencereGoster[i]);
    }
    k.Write(kEzan, "Ezan Pencere Sekli", std::to_string(EzanPencereSekli));
    k.Write(kEzan, "Ezan Pencere Kalma Suresi", std::to_string(EzanPencereKalmaSuresi));
    k.Write(kEzan, "Ezan Pencere Otomatik Kapanma", std::to_string(EzanPencereOtomatikKapanma));

    for (int n = 1; n <= 6; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        k.Write(kHatirlatma, Numbered("Hatirlat ", n), BoolText(Hatirlat[i]));
        k.Write(kHatirlatma, Numbered("Dakika once ", n), std::to_string(DakikaOnce[i]));
    }
    k.Write(kHatirlatma, "Ikindi Kerahet zamani", std::to_string(IkindiKerahetZamani));
    k.Write(kHatirlatma, KerahetHatirlatKey(), BoolText(IkindiKerahetHatirlat));

    k.Write(kPencere, "Kalan Zaman Goster", KalanGoster);
    k.Write(kPencere, "Kalan Zaman Ust", KalanUst);
    k.Write(kPencere, "Kalan Zaman Sol", KalanSol);
    k.Write(kPencere, "Kalan Zaman Seffaflik", KalanSeffaflik);
    k.Write(kPencere, "Kalan Zaman Arka Renk", KalanArkaRenk);
    k.Write(kPencere, "Kalan Zaman Yazi Rengi", KalanYaziRenk);
    k.Write(kPencere, ArkasiniGosterKey(), KalanArkasiniGöster);

    return ini.Commit();
}

}  // namespace ms
