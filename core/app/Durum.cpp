#include "app/Durum.h"

#include <ostream>

#include "app/IfrmMain.h"
#include "app/KomutSatiri.h"
#include "app/OrtakMetinler.h"
#include "app/Zamanlayici.h"
#include "app/frmMainMantigi.h"
#include "data/VakitVerileri.h"
#include "data/Windows1254.h"
#include "data/modDateTime.h"
#include "settings/clsAppINI.h"

namespace ms {
namespace {

// CR LF line ends of the window texts become the terminal's LF.
std::string ForTerminal(std::string_view text) {
    std::string utf8 = Cp1254ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        out.push_back(utf8[i]);
    }
    return out;
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 15]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    return out + "\"";
}

}  // namespace

int DurumYaz(const DurumGirdisi& girdi, std::ostream& out, std::ostream& err) {
    StreamMessageBox messages(err);
    Sessiz sessiz;
    frmMainState form;
    // Settings read, never written: a status query must not touch the user's files.
    frmMainMantigi ana({form, messages, sessiz, sessiz, nullptr, *girdi.clock}, girdi.programFolder,
                       girdi.locale, /*ayarlarYazilir=*/false);
    const OrtakMetinler& metinler = ana.Metinler();
    VakitVerileri& vakitler = ana.Vakitler();
    Zamanlayici& zamanlayici = ana.Zaman();

    const DateTime now = girdi.clock->Now();
    bool today = zamanlayici.Baslat(now);
    if (today && !VakitleriVar(vakitler.GununSatiri)) {
        // A row whose times did not load (a damaged line) tells no more than a missing row.
        form.SetMinareSaatTxt(VakitVerileri::AktuelDegilMetni());
        today = false;
    }
    std::string siradaki, sinif = today ? "normal" : "eski";
    if (today) {
        // One tick of the schedule tells which time is next, exactly as the running program.
        zamanlayici.TimerEvent(now);
        const Zamanlayici::Siradaki next = zamanlayici.SiradakiVakit();
        siradaki = ForTerminal(metinler.VakitAdlari[static_cast<std::size_t>(next.index)] + " " +
                               zamanlayici.SayacMetni(now));
        if (!next.bilinir) {
            sinif = "bilinmiyor";
        } else if (zamanlayici.KalanSaniye(now) <= kYakinDakika * 60) {
            sinif = "yaklasiyor";  // 15:00 left is near already
        }
    }

    if (girdi.json) {
        std::string tooltip = ForTerminal(form.lblMinareSaatTxt);
        if (today) {
            const std::string pattern =
                metinler.SaatBicimi.empty() ? std::string("HH:mm:ss") : metinler.SaatBicimi;
            for (std::size_t k = 0; k < 6; ++k) {
                tooltip += "\n" + ForTerminal(metinler.VakitAdlari[k] + ": " +
                                              FormatDateTime(vakitler.GununSatiri.Vakit[k], pattern,
                                                             metinler.Adlar));
            }
        }
        out << "{\"text\": " << JsonString(today ? siradaki : "--")
            << ", \"tooltip\": " << JsonString(tooltip) << ", \"class\": " << JsonString(sinif)
            << "}\n";
    } else {
        out << ForTerminal(form.lblMinareSaatTxt) << '\n';
        if (today) out << ForTerminal(form.txtBuguen) << siradaki << '\n';
    }
    return today ? 0 : 1;
}

}  // namespace ms
