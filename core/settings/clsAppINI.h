#pragma once
// Every user setting of the program: loaded from MinareSaat.INI in the program folder when the
// object is made, written back whole by Update and once more when the object goes away.
//
// Besides the settings object's own members it holds the ezan and reminder settings that the
// rest of the program reads and the settings dialogs change; one object is made at start-up
// and handed to whoever needs it.

#include <array>
#include <cstdint>
#include <string>

#include "data/DateTime.h"

namespace ms {

class clsAppINI {
public:
    // programFolder: the folder of the program's files, as a file-system (UTF-8) path.
    // kisaTarihBicimi: the user's short-date pattern, used for the last-download date; when it
    // is empty "dd.MM.yyyy" stands in. writable = false reads the file and never writes it
    // (neither now, nor in Update, nor at the end), for callers that only look.
    clsAppINI(std::string programFolder, std::string kisaTarihBicimi,
              const DateNames& names = DateNames::English(), bool writable = true);
    ~clsAppINI();
    clsAppINI(const clsAppINI&) = delete;
    clsAppINI& operator=(const clsAppINI&) = delete;

    // Writes every setting to the file in one go. False when nothing could be written (the
    // file could not be saved, or the object is read-only); the file then keeps its old content.
    bool Update();

    DateTime dtSonIndirme;   // Vakit Bilgileri / Son Indirme Tarihi
    std::int16_t Sabah = 0;  // Ezan / Sabah gunesten once, minutes before Güneş
    std::string Ulke;        // hex text of the country's Windows-1254 bytes
    std::string Sehir;       // hex text of the city's Windows-1254 bytes
    std::string UlkeIndx;
    std::string SehirIndx;
    std::string Cookie;
    std::string KalanSol;
    std::string KalanUst;
    std::string KalanGoster;
    std::string KalanSeffaflik;
    std::string KalanYaziRenk;
    std::string KalanArkaRenk;
    std::string KalanArkasiniGöster;
    std::string Autostart;

    // Ezan slots 0–4: Sabah, Öğle, İkindi, Akşam, Yatsı (keys numbered 1–5).
    // Sound file: a file-system path (UTF-8 bytes), not Windows-1254 text; the file holds it as
    // DosyaYolu.h tells.
    std::array<std::string, 5> EzanYeri;
    std::array<std::string, 5> EzanOkuAyari;       // "1": play the ezan
    std::array<std::string, 5> EzanPencereGoster;  // "1": show a notice
    std::int16_t EzanPencereSekli = 0;             // 0: sliding popup, else the reminder window
    std::int32_t EzanPencereKalmaSuresi = 0;       // milliseconds the popup stays
    std::int16_t EzanPencereOtomatikKapanma = 0;   // non-zero: the popup closes by itself

    // Reminder slots 0–5 follow the six times of the day (keys numbered 1–6).
    std::array<bool, 6> Hatirlat{};
    std::array<std::int16_t, 6> DakikaOnce{};
    std::int16_t IkindiKerahetZamani = 0;  // minutes
    bool IkindiKerahetHatirlat = false;

private:
    void Load();

    std::string IniPath;
    std::string programFolder_;  // a file-system path, as EzanYeri
    std::string kisaTarihBicimi_;
    DateNames names_;
    bool writable_;
};

}  // namespace ms
