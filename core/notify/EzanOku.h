#pragma once

#include <string_view>

#include "app/OrtakMetinler.h"
#include "notify/IBildirimYuzeyleri.h"
#include "settings/clsAppINI.h"

namespace ms {

// A setting stored as "1"/"0" (or any number; "True" from a hand-edited file) read as a switch.
bool AyarAcik(std::string_view value);

// Calls the ezan of one slot (0 Sabah, 1 Öğle, 2 İkindi, 3 Akşam, 4 Yatsı): its sound, if
// switched on and the file exists, and its notice on the surface the settings choose.
void EzanOku(int slot, const clsAppINI& ayarlar, const OrtakMetinler& metinler, ISesCalar& ses,
             IBildirimYuzeyleri& yuzeyler);

}  // namespace ms
