#include "app/Indir.h"

#include <ostream>

#include "app/IfrmMain.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "data/VakitVerileri.h"
#include "data/Windows1254.h"
#include "settings/clsAppINI.h"
#include "web/AylikIndirme.h"

namespace ms {
namespace {

// Prints every new status line; the other controls are kept.
class YazanForm final : public frmMainState {
public:
    explicit YazanForm(std::ostream& out) : out_(out) {}
    void SetMinareSaatTxt(std::string_view text) override {
        if (text != lblMinareSaatTxt) out_ << Cp1254ToUtf8(text) << '\n' << std::flush;
        frmMainState::SetMinareSaatTxt(text);
    }

private:
    std::ostream& out_;
};

class StreamMessageBox final : public IMessageBox {
public:
    explicit StreamMessageBox(std::ostream& err) : err_(err) {}
    MsgResult Show(std::string_view prompt, std::string_view title, MsgIcon, MsgButtons) override {
        err_ << Cp1254ToUtf8(title) << ": " << Cp1254ToUtf8(prompt) << '\n';
        return MsgResult::Ok;
    }

private:
    std::ostream& err_;
};

class Sessiz final : public IBildirimYuzeyleri, public ISesCalar {
public:
    void PopUpGoster(std::string_view) override {}
    void HatirlatmaPenceresiAc(std::shared_ptr<HatirlatmaPenceresi>) override {}
    void EzanNotuGoster(std::string_view, std::string_view) override {}
    void SetLblVakit(std::string_view) override {}
    bool Mp3Play(const std::string&, const std::string&) override { return false; }
    void Mp3Stop(const std::string&) override {}
};

}  // namespace

int IndirYaz(const IndirGirdisi& girdi, std::ostream& out, std::ostream& err) {
    StreamMessageBox messages(err);
    Sessiz sessiz;
    YazanForm form(out);
    const OrtakMetinler metinler = OrtakMetinler::FromLocale(girdi.locale);
    clsAppINI ayarlar(girdi.programFolder, metinler.KisaTarihBicimi, metinler.Adlar);
    VakitVerileri vakitler(form, messages, metinler, girdi.locale, girdi.programFolder);
    Zamanlayici zamanlayici(vakitler, ayarlar, metinler, form, sessiz, sessiz);
    AylikIndirme indirme({form, messages, nullptr, ayarlar, girdi.programFolder, *girdi.clock,
                          [&] { return zamanlayici.Baslat(girdi.clock->Now()); }, girdi.options});
    const bool ok = indirme.cmdIndir_Click();
    // The settings object writes the date of this download when it goes.
    return ok ? 0 : 1;
}

}  // namespace ms
