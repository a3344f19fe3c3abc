#include "app/Indir.h"

#include <ostream>

#include "app/IfrmMain.h"
#include "app/KomutSatiri.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "app/frmMainMantigi.h"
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

}  // namespace

int IndirYaz(const IndirGirdisi& girdi, std::ostream& out, std::ostream& err) {
    StreamMessageBox messages(err);
    Sessiz sessiz;
    YazanForm form(out);
    frmMainMantigi ana({form, messages, sessiz, sessiz, nullptr, *girdi.clock}, girdi.programFolder,
                       girdi.locale, /*ayarlarYazilir=*/true, girdi.options);
    // The settings object writes the date of this download when it goes.
    return ana.cmdIndir_Click() ? 0 : 1;
}

}  // namespace ms
