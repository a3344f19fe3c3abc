/*
 * Maps the notifier's own failure codes to their messages, converted with ansi (Windows-1254);
 * only code 4 inserts the function and library names into its text.
 */
#include "notify/NotifierError.h"

#include "data/Windows1254.h"

namespace ms {

std::string NotifierErrorText(int code, const std::string& function, const std::string& library) {
    switch (code) {
        case 1:
            return ansi("Es wird mindestens Microsoft® Windows® 95 benötigt.");
        case 2:
            return ansi("Fehler beim Windows®-Kompatibilitätstest.");
        case 3:
            return ansi("Fehler beim ermitteln der Windows®-Version.");
        case 4:
            return ansi("Der Prozedureinsprungspunkt \"") + function +
                   ansi("\" wurde in der DLL \"") + library + ansi("\" nicht gefunden.");
        case 5:
            return ansi(
                "Das Fenster kann nicht angezeigt werden, da kein Bild oder Steuerelement "
                "eingebunden wurde.");
        case 6:
            return ansi("Gerätekontext-Fehler.");
        case 7:
            return ansi("Ungültiges Handle.");
        case 8:
            return ansi("Keine Region vorhanden..");
        // Any code outside 1–8, including 0, gives an empty text.
        default:
            return {};
    }
}

}  // namespace ms
