#include "data/VakitVerileri.h"

#include <vector>

#include "data/HesapIsareti.h"
#include "data/Windows1254.h"
#include "data/clsCrypt.h"
#include "data/modDateTime.h"
#include "data/modFile.h"
#include "data/modParse.h"
#include "data/modString.h"

namespace ms {
namespace {

const std::string kLineEnd = "\xA0\r\n";
const std::string kFieldSep = "\xA0   ";

// A 16-bit row index bounds the table; lines beyond it cannot be days of one month anyway.
constexpr std::size_t kMaxRows = 32767;

bool ReadNumber(std::string_view s, std::size_t& i, int maxDigits, int& value) {
    int digits = 0;
    int v = 0;
    while (i < s.size() && digits < maxDigits && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    value = v;
    return digits > 0;
}

bool ReadSeparator(std::string_view s, std::size_t& i, std::string_view separator) {
    if (!separator.empty() && s.substr(i, separator.size()) == separator) {
        i += separator.size();
        return true;
    }
    if (i < s.size() && s[i] == ':') {
        ++i;
        return true;
    }
    return false;
}

}  // namespace

bool ReadTimeOfDay(std::string_view text, std::string_view separator, int& seconds) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    int h = 0, m = 0, s = 0;
    if (!ReadNumber(text, i, 2, h) || !ReadSeparator(text, i, separator) ||
        !ReadNumber(text, i, 2, m)) {
        return false;
    }
    if (i < text.size() && ReadSeparator(text, i, separator) && !ReadNumber(text, i, 2, s)) {
        return false;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size() || h > 23 || m > 59 || s > 59) return false;
    seconds = h * 3600 + m * 60 + s;
    return true;
}

VakitVerileri::VakitVerileri(IfrmMain& form, IMessageBox& messages, const OrtakMetinler& metinler,
                             const LocaleValues& locale, std::string programFolder)
    : form_(form),
      messages_(messages),
      metinler_(metinler),
      locale_(locale),
      folder_(std::move(programFolder)) {}

std::string VakitVerileri::TimesFilePath() const { return folder_ + "/MinareSaat.cry"; }

bool VakitVerileri::VakitleriYukle() {
    const std::string path = TimesFilePath();
    if (!FileExists(path)) {
        if (AyiTamamla && AyiTamamla(GununTarihi)) return true;
        form_.SetMinareSaatTxt(
            ansi("Bilgisayariniza henüz vakit bilgileri yüklenmemis. Ulke ve Sehir seciniz ve "
                 "sonra aylik bilgileri indiriniz."));
        return false;
    }
    form_.SetBusyCursor(true);
    form_.SetMinareSaatTxt(ansi("Vakitler yükleniyor..."));
    std::string text;
    {
        clsCrypt crypt(messages_);
        text = crypt.DoDecrypt(path);
    }
    form_.SetBusyCursor(false);
    form_.SetMinareSaatTxt(ansi("Vakitler yüklendi"));
    form_.SetText3(text);
    VakitleriOku(text);
    return true;
}

void VakitVerileri::VakitleriOku(std::string_view text) {
    const std::string separator = GetUserLocaleInfoShort(locale_, LOCALE_STIME);
    std::vector<std::string> lines;
    const std::int32_t n = ParseString(text, kLineEnd, lines);
    std::string country, city;
    if (n > 0) {
        // Row 0 is reused, not kept: a row left from the previous month must not be found.
        Tablo.assign(1, VakitSatiri{});
        TabloVar = true;
        country = lines[0];
        if (n > 1) city = lines[1];
        std::vector<std::string> fields;
        for (std::int32_t i = 2; i < n; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            const std::string_view head = std::string_view(line).substr(0, 10);
            if (!IsDateDMY(head)) continue;
            const DateTime day = ParseDateDMY(head);
            // "ab.cd.efgh" has the shape of a date but is none: not a day line either.
            if (day.IsZero()) continue;
            const auto row = static_cast<std::size_t>(i - 2);
            if (row >= kMaxRows) break;
            if (Tablo.size() < row + 1) Tablo.resize(row + 1);
            VakitSatiri& satir = Tablo[row];
            satir.Tarih = day;
            // A damaged line gets zero times as a whole rather than a half-filled day.
            if (ParseString(line, kFieldSep, fields) != 7) continue;
            std::array<DateTime, 6> times{};
            bool ok = true;
            for (int k = 1; k <= 6 && ok; ++k) {
                const std::string field =
                    ReplaceFirst(fields[static_cast<std::size_t>(k)], " ", separator);
                int seconds = 0;
                ok = ReadTimeOfDay(field, separator, seconds);
                times[static_cast<std::size_t>(k - 1)] = day.AddSeconds(seconds);
            }
            if (ok) satir.Vakit = times;
        }
    }
    const int isaret = n > 2 ? HesapIsaretiOku(lines[2]) : 0;
    Ulke = country;
    Sehir = city;
    Hesaplandi = isaret != 0;
    Yaklasik = isaret == 2;
    if (Hesaplandi) {
        YuklemeMetni = country + "/" + city +
                       ansi(" icin namaz vakitleri bu bilgisayarda hesaplandı.") +
                       (Yaklasik ? ansi(" (yaklaşık)") : std::string());
    } else {
        YuklemeMetni =
            country + "/" + city + ansi(" icin namaz vakitleri bilgisayarinizdan yüklendi.");
    }
    form_.SetMinareSaatTxt(YuklemeMetni);
}

std::string VakitVerileri::AktuelDegilMetni() {
    return ansi("Bilgisayarinizdaki vakit bilgileri aktuel degil. Internet'den indiriniz");
}

bool VakitVerileri::Gundegisimi() {
    if (AyiTamamla) AyiTamamla(GununTarihi);
    GununIndex = FindDayRow(Tablo, GununTarihi);
    if (GununIndex == -1) {
        form_.SetMinareSaatTxt(AktuelDegilMetni());
        form_.SetTimer1Enabled(false);
        return false;
    }
    GununSatiri = Tablo[static_cast<std::size_t>(GununIndex)];
    // Not simply the next row: a header repeated between two days leaves an empty row there.
    const std::int16_t yarin = FindDayRow(Tablo, GununTarihi.AddDays(1));
    YarinSatiri = yarin >= 0 ? Tablo[static_cast<std::size_t>(yarin)] : VakitSatiri{};
    yarinVar_ = VakitleriVar(YarinSatiri);
    form_.SetBuguen(BugunMetni());
    if (YeniGun) YeniGun();
    return true;
}

std::string VakitVerileri::BugunMetni() const {
    const std::string& datePattern =
        metinler_.KisaTarihBicimi.empty() ? std::string("dd.MM.yyyy") : metinler_.KisaTarihBicimi;
    const std::string& timePattern =
        metinler_.SaatBicimi.empty() ? std::string("HH:mm:ss") : metinler_.SaatBicimi;
    std::string out = ansi("Bugün: ");
    out += FormatDateTime(GununSatiri.Tarih, datePattern, metinler_.Adlar);
    out += "\r\n-------------------------\r\n";
    for (std::size_t k = 0; k < 6; ++k) {
        out += metinler_.VakitAdlari[k];
        out += ": \t";
        out += FormatDateTime(GununSatiri.Vakit[k], timePattern, metinler_.Adlar);
        out += "\r\n";
    }
    return out;
}

}  // namespace ms
