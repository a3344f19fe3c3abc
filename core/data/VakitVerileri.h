#pragma once
// The month table and the rows of the running day: loads the times file into the table
// (`VakitleriYukle`) and takes today's and tomorrow's rows (`Gundegisimi`).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "data/VakitTablosu.h"
#include "platform/IMessageBox.h"
#include "platform/LocaleValues.h"

namespace ms {

class VakitVerileri {
public:
    VakitVerileri(IfrmMain& form, IMessageBox& messages, const OrtakMetinler& metinler,
                  const LocaleValues& locale, std::string programFolder);

    // Loads "MinareSaat.cry" of the program folder; false when there is no such file.
    bool VakitleriYukle();
    // Fills the table from the plain times text (what VakitleriYukle does after decrypting).
    void VakitleriOku(std::string_view text);
    // Takes the rows of GununTarihi; false when the table has no row for it.
    bool Gundegisimi();

    // Called by Gundegisimi once the new day's rows are in place, so that the schedule can
    // clear the day's flags and compute the day's reminder moments.
    std::function<void()> YeniGun;
    // Asked for the day when there is no times file and at every change of day, before the
    // day's row is looked for: may put a month computed on this machine in place of the table
    // (through VakitleriOku). True when it did.
    std::function<bool(DateTime gun)> AyiTamamla;

    std::string TimesFilePath() const;
    // True when the table holds the day after GununTarihi with its times.
    bool YarinVar() const { return yarinVar_; }
    // The status line of a day the table has no usable row for.
    static std::string AktuelDegilMetni();

    VakitTablosu Tablo;
    std::string YuklemeMetni;  // the status line the last load left
    bool TabloVar = false;     // false until the first load built the table
    std::string Ulke, Sehir;   // the names at the head of the loaded text
    bool Hesaplandi = false;   // the month was computed on this machine, not downloaded
    bool Yaklasik = false;     // … and some of its times are approximate
    DateTime GununTarihi;
    std::int16_t GununIndex = -1;
    VakitSatiri GununSatiri;
    // The row dated the day after GununTarihi, wherever it stands in the table (lines that are
    // not days may stand between the two); empty when the table has none.
    VakitSatiri YarinSatiri;

private:
    std::string BugunMetni() const;

    IfrmMain& form_;
    IMessageBox& messages_;
    const OrtakMetinler& metinler_;
    const LocaleValues& locale_;
    std::string folder_;
    bool yarinVar_ = false;
};

// Reads "5:32", "05:32" or "05:32:10" (with `separator` or a colon) as seconds after midnight.
bool ReadTimeOfDay(std::string_view text, std::string_view separator, int& seconds);

}  // namespace ms
