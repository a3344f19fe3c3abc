#pragma once
// The translucent-window settings dialog without its widgets: its controls' values, the
// handlers that run when a value changes, and what "Tamam" stores. Every change is applied to
// the countdown window at once; the start-up path writes the stored values into the controls
// and lets the same handlers apply them.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "notify/ILayeredWindows.h"
#include "notify/clsTranslucentForm.h"
#include "platform/IMessageBox.h"
#include "settings/clsAppINI.h"

namespace ms {

// The countdown window as the dialog drives it. Colours are 0x00BBGGRR, or a system colour
// (high bit set).
class ISeffafPencere {
public:
    virtual ~ISeffafPencere() = default;
    virtual void Goster() = 0;  // loads it if needed and shows it
    virtual void Kapat() = 0;   // hides and unloads it
    // Whole-window alpha, 255 opaque.
    virtual bool TranslucentForm(std::uint8_t TranslucenceLevel) = 0;
    virtual WinHandle hWnd() = 0;  // loads it, hidden, if needed
    virtual std::uint32_t ArkaRenk() = 0;
    virtual void ArkaRenk(std::uint32_t colour) = 0;
    virtual std::uint32_t YaziRengi() = 0;
    virtual void YaziRengi(std::uint32_t colour) = 0;
};

// The colour chooser; nothing when the user cancels.
class IRenkSecici {
public:
    virtual ~IRenkSecici() = default;
    virtual std::optional<std::uint32_t> RenkSec(std::uint32_t baslangic) = 0;
};

// The chooser's sixteen custom colours, kept for the whole run; each starts as (254, 254, 254).
std::array<std::uint32_t, 16>& OzelRenkler();

class frmSeffafAyarMantigi {
public:
    frmSeffafAyarMantigi(clsAppINI& ayarlar, ISeffafPencere& pencere, ILayeredWindows& katman,
                         IRenkSecici& renkler, IMessageBox& mesajlar, bool turkce);

    struct Basliklar {
        std::string Caption, lblSeffaflikDerecesi, chkTrans, chkArkasi, cmdIptal, cmdYaziRenk,
            cmdArkaRenk, cmdTamam;
    };
    // Captions (Windows-1254), transliterated off a Turkish system.
    Basliklar Form_Load() const;

    // Start-up: the stored values written into the controls in their order.
    void AyarlariUygula();

    // Writing a control's value runs its handler when the value changes, as a user's change does.
    void chkTrans(bool value);
    void txtSeffaflik(std::string text);
    void hscrlSeffaf(int value);  // held to 0–255
    void chkArkasi(bool value);

    bool chkTrans() const { return chkTrans_; }
    const std::string& txtSeffaflik() const { return txt_; }
    int hscrlSeffaf() const { return hscrl_; }
    bool chkArkasi() const { return chkArkasi_; }
    bool hscrlSeffafEnabled() const { return hscrlEnabled_; }
    bool txtSeffaflikEnabled() const { return txtEnabled_; }
    bool chkArkasiEnabled() const { return chkArkasiEnabled_; }
    bool YalnizYazi() const { return cevirici_ != nullptr; }
    const clsTranslucentForm* Cevirici() const { return cevirici_.get(); }

    // Whether a key typed into txtSeffaflik goes in, given the box's text length and selection.
    static bool txtSeffaflik_KeyPress(int KeyAscii, int textLength, int selLength);

    void cmdArkaRenk_Click();
    void cmdYaziRenk_Click();
    // Stores the five values in their order and writes the settings file.
    void cmdTamam_Click();

    static constexpr std::uint32_t kLacivert = 0x7B2010;  // the window's design colour
    static constexpr std::uint32_t kYesil = 65280;

private:
    void chkTrans_Click();
    void hscrlSeffaf_Change();
    void txtSeffaflik_Change();
    void chkArkasi_Click();
    void YalnizYaziAyarla(bool on);

    clsAppINI& ayarlar_;
    ISeffafPencere& pencere_;
    ILayeredWindows& katman_;
    IRenkSecici& renkler_;
    IMessageBox& mesajlar_;
    bool turkce_;

    // Design values: both boxes clear, the text "255", the scroll bar at 0; the controls that
    // depend on the first box start disabled like it.
    bool chkTrans_ = false;
    std::string txt_ = "255";
    int hscrl_ = 0;
    bool chkArkasi_ = false;
    bool hscrlEnabled_ = false, txtEnabled_ = false, chkArkasiEnabled_ = false;
    std::unique_ptr<clsTranslucentForm> cevirici_;
};

}  // namespace ms
