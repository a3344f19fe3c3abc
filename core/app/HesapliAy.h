#pragma once
// The month that is always there: when the table has no row for today (no times file, an old
// month, a clock that jumped) and the chosen place is one of the built-in places, the month is
// computed on this machine, written to the times file like a downloaded one (with the mark of
// a computed month) and loaded. A downloaded month that holds today is never replaced, and one
// with days still to come (a clock set back) is not overwritten: the computed month stands in
// from memory and the downloaded one comes back once the clock reaches it. A computed month is
// replaced on the first day of the next month and when the chosen place is no longer its place.

#include <string>

#include "app/IfrmMain.h"
#include "data/VakitVerileri.h"
#include "platform/IMessageBox.h"
#include "settings/clsAppINI.h"

namespace ms {

class HesapliAy {
public:
    struct Baglam {
        VakitVerileri& vakitler;
        const clsAppINI& ayarlar;
        IfrmMain& form;
        IMessageBox& messages;
        bool dosyaYazilir = true;  // false: the month is only loaded, no file is written
    };

    explicit HesapliAy(Baglam baglam) : b_(baglam) {}

    // Whether the table must give way to a computed month for `gun`.
    bool Gerekli(DateTime gun) const;
    // Computes, writes and loads the month of `gun` (and the first day of the next, so that
    // the night after the month's last Yatsı has its İmsak) when it is needed and the chosen
    // place can be computed. True when the table was replaced.
    bool Tamamla(DateTime gun);

private:
    Baglam b_;
};

}  // namespace ms
