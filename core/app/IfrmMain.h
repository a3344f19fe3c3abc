#pragma once
// The controls of the main window that the core writes. The desktop shell implements this with
// real widgets; the command line and the tests keep the values.

#include <string>
#include <string_view>

namespace ms {

class IfrmMain {
public:
    virtual ~IfrmMain() = default;
    // Texts are Windows-1254 bytes.
    virtual void SetMinareSaatTxt(std::string_view text) = 0;  // lblMinareSaatTxt, the status line
    virtual void SetText3(std::string_view text) = 0;          // Text3, the times text as loaded
    virtual void SetBuguen(std::string_view text) = 0;         // txtBuguen, today's times
    virtual void SetTimer1Enabled(bool enabled) = 0;           // Timer1, the 500 ms tick
    virtual void SetBusyCursor(bool busy) = 0;                 // the hourglass during long work
    // On while the tick is off because the month table has no row for today's date (a clock
    // that was wrong at boot or for a while, a month that ran out): the shell then calls
    // frmMainMantigi::GunuDenetle about every frmMainMantigi::kGunDenetimiAraligiMs, which
    // starts the tick again once today is in the table. Off again when the tick runs, or when
    // only a download can help. A shell without such a timer keeps the old behaviour.
    virtual void SetGunDenetimi(bool enabled) { (void)enabled; }
};

// Keeps what was written; for the command line and for tests.
class frmMainState : public IfrmMain {
public:
    void SetMinareSaatTxt(std::string_view text) override { lblMinareSaatTxt = text; }
    void SetText3(std::string_view text) override { Text3 = text; }
    void SetBuguen(std::string_view text) override { txtBuguen = text; }
    void SetTimer1Enabled(bool enabled) override { Timer1Enabled = enabled; }
    void SetBusyCursor(bool busy) override { busyCursor = busy; }
    void SetGunDenetimi(bool enabled) override { GunDenetimi = enabled; }

    std::string lblMinareSaatTxt;
    std::string Text3;
    std::string txtBuguen;
    bool Timer1Enabled = false;
    bool busyCursor = false;
    bool GunDenetimi = false;
};

}  // namespace ms
