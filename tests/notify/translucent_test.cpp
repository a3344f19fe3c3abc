/*
 * Tests the layered-window translucency helpers and the two countdown-window forms built on them.
 * clsTranslucentForm is driven against FakeLayeredWindows, whose styles, attrs and log record
 * every call, so each test sets a handle, mode, colour key or alpha and then checks what reached
 * the fake. Next come the free TranslucentForm function and frmSeffafMantigi, the draggable window
 * logic that stores its place in clsAppINI. The remaining tests drive frmSeffafAyarMantigi through
 * a Dialog fixture that bundles a settings file in a temp folder, a fake window, a colour picker
 * and a message box, then inspect the window's call log and the settings written.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NotifierFakes.h"
#include "data/Windows1254.h"
#include "notify/clsTranslucentForm.h"
#include "notify/frmSeffafAyarMantigi.h"
#include "notify/frmSeffafMantigi.h"
#include "support/FakeMessageBox.h"
#include "support/TempDir.h"

namespace ms {
namespace {

using test::FakeLayeredWindows;

TEST(clsTranslucentForm, BindingAWindowLayersItAndLetsThePreviousOneGo) {
    FakeLayeredWindows sys;
    // The 0x88 bits stand for styles the window already has: binding must keep them and releasing
    // must restore them.
    sys.styles[10] = 0x88;
    {
        clsTranslucentForm t(sys);
        EXPECT_TRUE(t.Supported());
        // A fresh object starts in mode 2 with full alpha and the default colour key, before any
        // window is bound.
        EXPECT_EQ(t.Mode(), 2);
        EXPECT_EQ(t.Alpha(), 255);
        EXPECT_EQ(t.ColorKey(), 0x8000000Fu);
        // Binding applies the present mode at once: the layered bit is ORed into the style and
        // alpha 255 is set.
        t.hWnd(10);
        EXPECT_EQ(sys.styles[10], 0x88 | WS_EX_LAYERED);  // other bits kept
        EXPECT_EQ(sys.attrs[10].alpha, 255);
        // Rebinding first releases window 10, putting its style back to exactly 0x88, then layers
        // window 20.
        t.hWnd(20);
        EXPECT_FALSE(sys.Layered(10));
        EXPECT_EQ(sys.styles[10], 0x88);
        EXPECT_TRUE(sys.Layered(20));
    }
    EXPECT_FALSE(sys.Layered(20));  // the end takes the layering off
}

TEST(clsTranslucentForm, ModeRules) {
    FakeLayeredWindows sys;
    clsTranslucentForm t(sys);
    t.hWnd(10);
    // The log is cleared so the next check sees only what Mode(3) sends.
    sys.log.clear();
    // 3 is outside the accepted modes 0 to 2, so the call is refused without touching the system
    // and the mode stays 2.
    t.Mode(3);
    EXPECT_TRUE(sys.log.empty());
    EXPECT_EQ(t.Mode(), 2);
    // Mode 0 takes the layering off the bound window.
    t.Mode(0);
    EXPECT_EQ(t.Mode(), 0);
    EXPECT_FALSE(sys.Layered(10));
    t.Mode(2);  // applied: off and on again, then the alpha
    EXPECT_EQ(sys.log.back(), "attr 10 alpha 255");
    EXPECT_TRUE(sys.Layered(10));
}

TEST(clsTranslucentForm, ColorKeyAndAlphaSwitchTheModeOrKeepARefusedValue) {
    FakeLayeredWindows sys;
    clsTranslucentForm t(sys);
    t.hWnd(10);
    t.Mode(1);  // the default key is the button-face system colour, looked up now
    // The key applied is the value the fake reports for that system colour, not the stored
    // default.
    EXPECT_EQ(sys.attrs[10].key, 0xF0000Fu);
    EXPECT_EQ(sys.attrs[10].flags, LWA_COLORKEY);
    // In mode 1 a new key is stored and applied at once.
    t.ColorKey(65280);
    EXPECT_EQ(t.ColorKey(), 65280u);
    // refuseKey makes the fake fail for key 255, so the object keeps 65280 both in itself and on
    // the window.
    sys.refuseKey = 255;
    t.ColorKey(255);
    EXPECT_EQ(t.ColorKey(), 65280u);
    EXPECT_EQ(sys.attrs[10].key, 65280u);

    t.Alpha(100);  // from mode 1: stored, mode 2, applied
    EXPECT_EQ(t.Mode(), 2);
    EXPECT_EQ(sys.attrs[10].alpha, 100);
    EXPECT_EQ(sys.attrs[10].flags, LWA_ALPHA);
    // A refused alpha likewise leaves the stored alpha at 100.
    sys.refuseAlpha = 50;
    t.Alpha(50);
    EXPECT_EQ(t.Alpha(), 100);
    t.ColorKey(255 + 256);  // from mode 2: stored, mode 1
    EXPECT_EQ(t.Mode(), 1);
    // 255 + 256 = 511 is passed to the window as it is.
    EXPECT_EQ(sys.attrs[10].key, 511u);
}

TEST(clsTranslucentForm, WithoutTranslucencyNothingHappens) {
    FakeLayeredWindows sys;
    // With no layered-window support, every setter below is ignored.
    sys.available = false;
    {
        clsTranslucentForm t(sys);
        EXPECT_FALSE(t.Supported());
        t.hWnd(10);
        t.Mode(1);
        t.ColorKey(65280);
        t.Alpha(3);
        // The handle stays 0, so the destructor has nothing to release and the log stays empty.
        EXPECT_EQ(t.hWnd(), 0);
        EXPECT_EQ(t.Alpha(), 255);
    }
    EXPECT_TRUE(sys.log.empty());
}

TEST(frmSeffaf, TranslucentFormSetsExactlyTheLayeredStyleAndTheAlpha) {
    FakeLayeredWindows sys;
    sys.styles[10] = 0x88;
    // Unlike clsTranslucentForm, the free function replaces the whole extended style with
    // WS_EX_LAYERED and drops the 0x88 bits.
    EXPECT_TRUE(TranslucentForm(sys, 10, 255));
    EXPECT_EQ(sys.styles[10], WS_EX_LAYERED);
    EXPECT_EQ(sys.attrs[10].alpha, 255);
    EXPECT_TRUE(TranslucentForm(sys, 10, 0));  // invisible but in place
    EXPECT_EQ(sys.attrs[10].alpha, 0);
    // Handle 0 is refused with false.
    EXPECT_FALSE(TranslucentForm(sys, 0, 10));
}

TEST(frmSeffaf, DraggingMovesTheWindowAndTheReleaseSavesThePlaceAtOnce) {
    test::TempDir dir;
    // The settings start from defaults in an empty temp folder, which Form_Load reads as left
    // 1230, top 10, text colour 65535 and background 65280.
    clsAppINI ayarlar(dir.path().string(), "dd.MM.yyyy");
    frmSeffafMantigi w(ayarlar);
    w.Form_Load();
    EXPECT_EQ(w.Left, 1230);
    EXPECT_EQ(w.Top, 10);
    EXPECT_EQ(w.YaziRengi, 65535u);
    EXPECT_EQ(w.ArkaRenk, 65280u);

    w.lblVakit_MouseDown(2, 100, 50);  // not the left button alone: no start point
    // Pressing the left button records the start point (100, 50) that the later moves measure
    // from.
    w.lblVakit_MouseDown(1, 100, 50);
    // With no button held, the move is ignored and returns false.
    EXPECT_FALSE(w.lblVakit_MouseMove(0, 400, 200));
    // With the left button held, the window moves by the distance from the start point: 250 - 100
    // = 150 across and 125 - 50 = 75 down.
    EXPECT_TRUE(w.lblVakit_MouseMove(1, 250, 125));
    // The window moved under the mouse: the next point is relative to its new place.
    EXPECT_TRUE(w.lblVakit_MouseMove(1 | 2, 250, 125));
    // Two moves of 150 and 75 add up to 300 and 150; holding extra buttons alongside the left one
    // (1 | 2) still drags.
    EXPECT_EQ(w.Left, 1230 + 300);
    EXPECT_EQ(w.Top, 10 + 150);
    // Releasing writes the new place to the settings file at once, where the second reader below
    // finds it.
    w.lblVakit_MouseUp();

    // The false last argument opens the file without writing, so this reader leaves the file as
    // the release wrote it.
    clsAppINI again(dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
    EXPECT_EQ(again.KalanSol, "1530");
    EXPECT_EQ(again.KalanUst, "160");
    // TwipsText keeps the sign and the fraction rather than rounding.
    EXPECT_EQ(frmSeffafMantigi::TwipsText(-7.5f), "-7.5");

    // A left value that is not a number makes Form_Load fall back to 1230, while the valid stored
    // text colour 255 is taken.
    ayarlar.KalanSol = "abc";
    ayarlar.KalanYaziRenk = "255";
    w.Form_Load();
    EXPECT_EQ(w.Left, 1230);
    EXPECT_EQ(w.YaziRengi, 255u);
}

// The countdown window as the dialog sees it.
struct Pencere final : ISeffafPencere {
    void Goster() override {
        shown = true;
        log.push_back("show");
    }
    void Kapat() override {
        shown = false;
        log.push_back("close");
    }
    // Records the level, then forwards it to the free TranslucentForm on this fake's own layers
    // with handle 77, so tests can check both the level asked for and the layered attributes that
    // resulted.
    bool TranslucentForm(std::uint8_t level) override {
        alpha = level;
        log.push_back("alpha " + std::to_string(level));
        return ms::TranslucentForm(layers, 77, level);
    }
    WinHandle hWnd() override { return 77; }
    std::uint32_t ArkaRenk() override { return back; }
    void ArkaRenk(std::uint32_t c) override {
        back = c;
        log.push_back("back " + std::to_string(c));
    }
    std::uint32_t YaziRengi() override { return fore; }
    void YaziRengi(std::uint32_t c) override { fore = c; }

    FakeLayeredWindows layers;
    bool shown = false;
    // -1 marks that no alpha has been set yet.
    int alpha = -1;
    // The starting background 0x7B2010 is what clearing the text-only box must restore, and 65535
    // is the text colour the colour button offers.
    std::uint32_t back = 0x7B2010, fore = 65535;
    std::vector<std::string> log;
};

struct Renkler final : IRenkSecici {
    // Records the colour offered and returns the preset answer; an empty answer acts as a
    // cancelled picker.
    std::optional<std::uint32_t> RenkSec(std::uint32_t start) override {
        offered.push_back(start);
        return answer;
    }
    std::optional<std::uint32_t> answer;
    std::vector<std::uint32_t> offered;
};

// Members are built in declaration order, so dir exists before ayarlar opens its file there, and
// the window, picker and message box exist before the dialog takes references to them; the final
// true makes the dialog behave as on a Turkish system.
struct Dialog {
    test::TempDir dir;
    clsAppINI ayarlar{dir.path().string(), "dd.MM.yyyy"};
    Pencere pencere;
    Renkler renkler;
    test::FakeMessageBox mesajlar;
    frmSeffafAyarMantigi d{ayarlar, pencere, pencere.layers, renkler, mesajlar, true};
};

TEST(frmSeffafAyar, StartUpWithStoredValuesShowsAlpha155AndThenOnlyTheText) {
    Dialog t;
    t.ayarlar.KalanGoster = "1";
    t.ayarlar.KalanSeffaflik = "100";
    t.ayarlar.KalanArkasiniGöster = "1";
    // AyarlariUygula applies the stored values in order: show, full alpha, alpha 255 - 100 = 155,
    // then the background 65280 for text-only.
    t.d.AyarlariUygula();
    EXPECT_EQ(t.pencere.log,
              (std::vector<std::string>{"show", "alpha 255", "alpha 155", "back 65280"}));
    EXPECT_EQ(t.d.txtSeffaflik(), "100");
    EXPECT_EQ(t.d.hscrlSeffaf(), 100);
    ASSERT_TRUE(t.d.YalnizYazi());
    // Text-only puts the helper in mode 1 with the background colour as the key, so only the text
    // stays visible.
    EXPECT_EQ(t.d.Cevirici()->Mode(), 1);
    EXPECT_EQ(t.d.Cevirici()->ColorKey(), 65280u);
    EXPECT_EQ(t.pencere.layers.attrs[77].flags, LWA_COLORKEY);
    EXPECT_EQ(t.pencere.layers.attrs[77].key, 65280u);
    // While text-only is on, the transparency controls are disabled but the text-only box itself
    // stays usable.
    EXPECT_FALSE(t.d.hscrlSeffafEnabled());
    EXPECT_FALSE(t.d.txtSeffaflikEnabled());
    EXPECT_TRUE(t.d.chkArkasiEnabled());
    EXPECT_TRUE(t.mesajlar.shown.empty());
}

TEST(frmSeffafAyar, StartUpWithTheDefaultsShowsAnOpaqueWindowInItsOwnColour) {
    Dialog t;  // "1", "0", "0" stored by default apart from the text-only box
    t.ayarlar.KalanArkasiniGöster = "0";
    // With text-only off, the window keeps the background set here and is shown fully opaque.
    t.pencere.back = 65280;
    t.d.AyarlariUygula();
    EXPECT_TRUE(t.pencere.shown);
    EXPECT_EQ(t.pencere.alpha, 255);
    EXPECT_EQ(t.pencere.back, 65280u);
    EXPECT_FALSE(t.d.YalnizYazi());
    EXPECT_TRUE(t.d.hscrlSeffafEnabled());
}

TEST(frmSeffafAyar, ScrollBarAndTextBoxFollowEachOther) {
    Dialog t;
    // The first box must be on for the transparency controls to act.
    t.d.chkTrans(true);
    // The scroll bar sets the text box and the alpha: 255 - 55 = 200.
    t.d.hscrlSeffaf(55);
    EXPECT_EQ(t.d.txtSeffaflik(), "55");
    EXPECT_EQ(t.pencere.alpha, 200);
    // The text box drives the scroll bar the other way, and 120 gives alpha 255 - 120 = 135.
    t.d.txtSeffaflik("120");
    EXPECT_EQ(t.d.hscrlSeffaf(), 120);
    EXPECT_EQ(t.pencere.alpha, 135);

    // 300 is beyond 255, so an information box is shown and the scroll bar and alpha keep 120 and
    // 135.
    t.d.txtSeffaflik("300");
    ASSERT_EQ(t.mesajlar.shown.size(), 1u);
    EXPECT_EQ(t.mesajlar.shown[0].prompt, "0 ila 255 arasinda bir sayi veriniz!");
    EXPECT_EQ(t.mesajlar.shown[0].title, "Alan asildi");
    EXPECT_EQ(t.mesajlar.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(t.d.hscrlSeffaf(), 120);
    EXPECT_EQ(t.pencere.alpha, 135);

    t.d.txtSeffaflik("");  // not a number: nothing changes
    EXPECT_EQ(t.d.hscrlSeffaf(), 120);
    EXPECT_EQ(t.mesajlar.shown.size(), 1u);
}

TEST(frmSeffafAyar, KeyFilterLetsThroughDigitsUpToThreeAndEditingKeys) {
    struct Case {
        int key, length, selection;
        bool passes;
    };
    // In these cases a digit passes while length minus selection stays below 3, so typing into
    // three characters passes only when some are selected; backspace (8) and tab (9) pass even at
    // three characters, while Enter (13), a letter, a minus sign and a space are refused.
    const Case cases[] = {
        {'5', 0, 0, true}, {'5', 2, 0, true},  {'5', 3, 0, false}, {'5', 3, 1, true},
        {'5', 3, 3, true}, {'a', 0, 0, false}, {'-', 0, 0, false}, {' ', 0, 0, false},
        {8, 3, 0, true},   {9, 3, 0, true},    {13, 0, 0, false},
    };
    // The streamed key, length and selection name any failing case.
    for (const auto& c : cases)
        EXPECT_EQ(frmSeffafAyarMantigi::txtSeffaflik_KeyPress(c.key, c.length, c.selection),
                  c.passes)
            << c.key << " " << c.length << " " << c.selection;
}

TEST(frmSeffafAyar, TextOnlyTurnsTheBackgroundGreenAndInvisibleAndBack) {
    Dialog t;
    t.d.chkTrans(true);
    // The transparency 40 set here must survive text-only being switched on and off.
    t.d.hscrlSeffaf(40);
    // Text-only paints the background 65280 and makes it the colour key, so the flags change from
    // alpha to key.
    t.d.chkArkasi(true);
    EXPECT_EQ(t.pencere.back, 65280u);
    EXPECT_TRUE(t.pencere.layers.Layered(77));
    EXPECT_EQ(t.pencere.layers.attrs[77].flags, LWA_COLORKEY);
    EXPECT_FALSE(t.d.hscrlSeffafEnabled());

    // Clearing text-only puts back the earlier background and re-enables the transparency
    // controls; the alpha returns as 255 - 40 = 215.
    t.d.chkArkasi(false);
    EXPECT_FALSE(t.d.YalnizYazi());
    EXPECT_EQ(t.pencere.back, 0x7B2010u);  // dark blue: 0x10, 0x20, 0x7B
    EXPECT_TRUE(t.d.hscrlSeffafEnabled());
    EXPECT_TRUE(t.d.txtSeffaflikEnabled());
    // The transparency still set comes back with the alpha.
    EXPECT_EQ(t.pencere.layers.attrs[77].flags, LWA_ALPHA);
    EXPECT_EQ(t.pencere.alpha, 215);
}

TEST(frmSeffafAyar, ClearingTheFirstBoxHidesTheWindowAndDisablesTheRest) {
    Dialog t;
    t.d.chkTrans(true);
    // Clearing the first box closes the window and disables every other control.
    t.d.chkTrans(false);
    EXPECT_FALSE(t.pencere.shown);
    EXPECT_FALSE(t.d.hscrlSeffafEnabled());
    EXPECT_FALSE(t.d.txtSeffaflikEnabled());
    EXPECT_FALSE(t.d.chkArkasiEnabled());
    // Nothing stored until "Tamam".
    EXPECT_EQ(t.ayarlar.KalanGoster, "1");
}

TEST(frmSeffafAyar, ColourButtonsOfferThePresentColourAndKeepItOnCancel) {
    Dialog t;
    t.renkler.answer = RGB(1, 2, 3);
    // The background button offers the window's present background and applies the picked colour.
    t.d.cmdArkaRenk_Click();
    EXPECT_EQ(t.renkler.offered.back(), 0x7B2010u);
    EXPECT_EQ(t.pencere.back, RGB(1, 2, 3));
    // With no answer, as after a cancel, the text colour stays 65535.
    t.renkler.answer.reset();
    t.d.cmdYaziRenk_Click();
    EXPECT_EQ(t.renkler.offered.back(), 65535u);
    EXPECT_EQ(t.pencere.fore, 65535u);
    // Every custom colour slot of the picker holds the same near-white.
    for (const std::uint32_t c : OzelRenkler()) EXPECT_EQ(c, RGB(254, 254, 254));
}

TEST(frmSeffafAyar, TamamStoresTheFiveValuesAndWritesTheFile) {
    Dialog t;
    // Tamam stores text colour, background, text-only, show and transparency; RGB(255, 0, 0) is
    // written as 255, and the text-only background as 65280.
    t.d.chkTrans(true);
    t.d.hscrlSeffaf(30);
    t.pencere.fore = RGB(255, 0, 0);
    t.d.chkArkasi(true);
    t.d.cmdTamam_Click();
    // Read back without writing, so the file holds exactly what Tamam wrote.
    clsAppINI again(t.dir.path().string(), "dd.MM.yyyy", DateNames::English(), false);
    EXPECT_EQ(again.KalanYaziRenk, "255");
    EXPECT_EQ(again.KalanArkaRenk, "65280");
    EXPECT_EQ(again.KalanArkasiniGöster, "1");
    EXPECT_EQ(again.KalanGoster, "1");
    EXPECT_EQ(again.KalanSeffaflik, "30");
}

TEST(frmSeffafAyar, CaptionsLoseTurkishLettersOffATurkishSystem) {
    Dialog t;
    // On a Turkish system the labels keep their Turkish letters.
    const auto tr = t.d.Form_Load();
    EXPECT_EQ(tr.Caption, ansi("Şeffaf Pencere Ayarları"));
    EXPECT_EQ(tr.chkArkasi, ansi("Sadece yazı görünsün:"));
    // The false argument builds the same dialog as on another system: labels lose their
    // Turkish-only letters, while the window caption and letters such as ö and ü stay.
    frmSeffafAyarMantigi en(t.ayarlar, t.pencere, t.pencere.layers, t.renkler, t.mesajlar, false);
    const auto b = en.Form_Load();
    EXPECT_EQ(b.Caption, ansi("Şeffaf Pencere Ayarları"));
    EXPECT_EQ(b.lblSeffaflikDerecesi, "Seffaflik Derecesi:");
    EXPECT_EQ(b.chkTrans, ansi("Seffaf Pencere göster:"));  // ö is not Turkish-only
    EXPECT_EQ(b.chkArkasi, ansi("Sadece yazi görünsün:"));
    EXPECT_EQ(b.cmdIptal, "Iptal");
    EXPECT_EQ(b.cmdYaziRenk, "Yazi Rengi");
}

}  // namespace
}  // namespace ms
